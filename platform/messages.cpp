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

void StdoutMessageSink::Show(std::string_view caption, std::string_view text) {
    std::string line = "message [";
    line.append(caption);
    line += "] ";
    line.append(text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace vela
