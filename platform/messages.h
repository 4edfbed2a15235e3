// Message boxes: a caption, a text and an OK button.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vela {

// Caption of the program's own messages: the program file's name.
inline constexpr std::string_view kAppCaption = "vela";

// A failure message: the text, then the cause on the next line when there is one.
std::string WithCause(std::string_view text, std::string_view cause);

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // Shows the message and returns when the user has pressed OK.
    virtual void Show(std::string_view caption, std::string_view text) = 0;
};

// Keeps every message, for tests.
class RecordingMessageSink : public MessageSink {
  public:
    void Show(std::string_view caption, std::string_view text) override {
        messages.emplace_back(std::string(caption), std::string(text));
    }
    std::vector<std::pair<std::string, std::string>> messages;
};

// Prints each message as one line "message [CAPTION] TEXT" and answers it with OK.
class StdoutMessageSink : public MessageSink {
  public:
    void Show(std::string_view caption, std::string_view text) override;
};

}  // namespace vela
