// Many small texts kept in a few large blocks: one allocation per block instead of one per text,
// and no per-text header. The views it hands out stay valid until the arena is cleared or
// destroyed; moving the arena keeps them valid, as the blocks do not move.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace vela {

class TextArena {
  public:
    TextArena() = default;
    TextArena(TextArena&&) noexcept = default;
    TextArena& operator=(TextArena&&) noexcept = default;
    // A copy would hand out views into the original; the owners copy texts one by one instead.
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;

    // A copy of `text` that lives as long as the arena; an empty text takes no room.
    std::string_view Keep(std::string_view text);
    void Clear();

  private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t kept_ = 0;  // bytes handed out so far, which sizes the next block
};

}  // namespace vela
