/*
 * Formats script-mode lines and prints them to standard output, flushing after each so that a line
 * appears before the program goes on. Ask returns the answer AnswerNextQuestion stored, then
 * resets it to Yes, so a set answer lasts for one question only.
 */
#include "platform/messages.h"

#include <cstdio>
#include <string>

namespace vela {

std::string WithCause(std::string_view text, std::string_view cause) {
    std::string message(text);
    if (!cause.empty()) {
        message += '\n';
        message.append(cause);
    }
    return message;
}

std::string ScriptLine(std::string_view kind, std::string_view caption, std::string_view text) {
    std::string line(kind);
    line += " [";
    line.append(caption);
    line += "] ";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR directly before an LF is dropped, so CR LF gives one \n; a lone CR is copied as it
        // is.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n') {
            line += "\\n";
        } else {
            line += text[i];
        }
    }
    line += '\n';
    return line;
}

namespace {
void Print(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}
}  // namespace

void StdoutMessageSink::Show(std::string_view caption, std::string_view text) {
    Print(ScriptLine("message", caption, text));
}

bool StdoutMessageSink::Ask(std::string_view caption, std::string_view text) {
    Print(ScriptLine("question", caption, text));
    const bool answer = nextAnswer_;
    nextAnswer_ = true;
    return answer;
}

}  // namespace vela
