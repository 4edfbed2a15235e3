#include "platform/text_arena.h"

#include <algorithm>
#include <cstring>

namespace vela {
namespace {

// Small enough that a list of a few names costs little, large enough that a table of 40,000
// rows takes a few dozen blocks.
constexpr std::size_t kFirstBlock = 1024;
constexpr std::size_t kLargestBlock = 256 * 1024;

}  // namespace

std::string_view TextArena::Keep(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > left_) {
        // Each block as large as all before it, within bounds; a longer text gets its own.
        const std::size_t size =
            std::max(text.size(), std::clamp(kept_, kFirstBlock, kLargestBlock));
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        next_ = blocks_.back().get();
        left_ = size;
    }
    std::memcpy(next_, text.data(), text.size());
    const std::string_view kept(next_, text.size());
    next_ += text.size();
    left_ -= text.size();
    kept_ += text.size();
    return kept;
}

void TextArena::Clear() {
    blocks_.clear();
    next_ = nullptr;
    left_ = 0;
    kept_ = 0;
}

}  // namespace vela
