#include "editor/qt/qt_message_sink.h"

#include <QMessageBox>

#include "editor/qt/utf8.h"

namespace vela {

void ShowMessageBox(QWidget* owner, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QWidget* QtMessageSink::Owner() const {
    // Start-up messages come before the window is shown; those stand on their own.
    return owner_ && owner_->isVisible() ? owner_.data() : nullptr;
}

void QtMessageSink::Show(std::string_view caption, std::string_view text) {
    ShowMessageBox(Owner(), ToQString(caption), ToQString(text));
}

bool QtMessageSink::Ask(std::string_view caption, std::string_view text) {
    QMessageBox box(QMessageBox::Question, ToQString(caption), ToQString(text),
                    QMessageBox::Yes | QMessageBox::No, Owner());
    box.setTextFormat(Qt::PlainText);
    // A slip of the Enter key must not answer a question that may cost work.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace vela
