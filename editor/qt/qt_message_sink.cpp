#include "editor/qt/qt_message_sink.h"

#include <QMessageBox>

#include "editor/qt/utf8.h"

namespace vela {

void ShowMessageBox(QWidget* owner, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtMessageSink::Show(std::string_view caption, std::string_view text) {
    // Start-up messages come before the window is shown; those stand on their own.
    QWidget* owner = owner_ && owner_->isVisible() ? owner_.data() : nullptr;
    ShowMessageBox(owner, ToQString(caption), ToQString(text));
}

}  // namespace vela
