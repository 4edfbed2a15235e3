// Message boxes on screen: the caption, the text and a single OK button, modal; questions with
// Yes and No.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/messages.h"

namespace vela {

// Shows a modal box with one OK button and returns when it is pressed. The text is plain: a
// record name is never taken for markup.
void ShowMessageBox(QWidget* owner, const QString& caption, const QString& text);

class QtMessageSink : public MessageSink {
  public:
    explicit QtMessageSink(QWidget* owner = nullptr) : owner_(owner) {}
    // The window the boxes are centred on while it is shown.
    void setOwner(QWidget* owner) { owner_ = owner; }
    void Show(std::string_view caption, std::string_view text) override;
    bool Ask(std::string_view caption, std::string_view text) override;

  private:
    QWidget* Owner() const;
    QPointer<QWidget> owner_;
};

}  // namespace vela
