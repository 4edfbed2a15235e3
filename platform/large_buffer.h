// Memory for many megabytes read at once (the project's blocks). Fresh memory is handed to a
// process a page at a time, on first touch, and under virtualization each of those page faults
// costs more than copying the page: a 20 MB project took five times the CPU of reading its file.
// A large buffer is taken in huge pages where the system offers them and made present in one
// step before it is filled.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vela {

// Asks for huge pages under the whole huge pages within `size` bytes from `data`, memory not
// touched yet (a large string's reserved room): it then comes a huge page at a fault instead of
// a small one. Only a hint; nothing happens where the range holds no whole huge page.
void AdviseHugePages(void* data, std::size_t size);

class LargeBuffer {
  public:
    LargeBuffer() = default;
    // `size` bytes, not zeroed. Throws std::bad_alloc when the memory is not there.
    explicit LargeBuffer(std::size_t size);
    ~LargeBuffer();
    LargeBuffer(LargeBuffer&& other) noexcept;
    LargeBuffer& operator=(LargeBuffer&& other) noexcept;
    LargeBuffer(const LargeBuffer&) = delete;
    LargeBuffer& operator=(const LargeBuffer&) = delete;

    std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

  private:
    void Release();

    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t mapped_ = 0;  // bytes mapped for it; 0 when it came from the heap
};

}  // namespace vela
