// Message boxes: a caption, a text and an OK button; questions with Yes and No.
#pragma once

#include <deque>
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
    // Asks a question with the buttons Yes and No; true for Yes.
    virtual bool Ask(std::string_view caption, std::string_view text) = 0;
    // A script's answer to the next question; boxes on screen ask the user instead.
    virtual void AnswerNextQuestion(bool /*yes*/) {}
};

// Keeps every message and question, for tests. Questions take the queued answers, then Yes.
class RecordingMessageSink : public MessageSink {
  public:
    void Show(std::string_view caption, std::string_view text) override {
        messages.emplace_back(std::string(caption), std::string(text));
    }
    bool Ask(std::string_view caption, std::string_view text) override {
        questions.emplace_back(std::string(caption), std::string(text));
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void AnswerNextQuestion(bool yes) override { answers.assign(1, yes); }
    std::vector<std::pair<std::string, std::string>> messages;
    std::vector<std::pair<std::string, std::string>> questions;
    std::deque<bool> answers;
};

// Script mode: prints each message as one line "message [CAPTION] TEXT" and answers it with OK;
// a question prints as "question [CAPTION] TEXT" and takes the answer set for it (Yes unless
// AnswerNextQuestion said otherwise). A line break inside a text prints as the two characters \n.
class StdoutMessageSink : public MessageSink {
  public:
    void Show(std::string_view caption, std::string_view text) override;
    bool Ask(std::string_view caption, std::string_view text) override;
    // The answer of the next question only; later ones are Yes again.
    void AnswerNextQuestion(bool yes) override { nextAnswer_ = yes; }

  private:
    bool nextAnswer_ = true;
};

// One line for a script's output: "KIND [CAPTION] TEXT" with every line break (CR LF or LF) of
// the text written as the two characters \n.
std::string ScriptLine(std::string_view kind, std::string_view caption, std::string_view text);

}  // namespace vela
