#include "platform/large_buffer.h"

#include <sys/mman.h>

#include <new>
#include <utility>

namespace vela {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Below this the heap serves as well, and a huge page would be mostly empty.
constexpr std::size_t kFromTheSystem = kHugePage / 2;

std::size_t RoundUp(std::size_t n, std::size_t to) {
    return (n + to - 1) / to * to;
}

}  // namespace

void AdviseHugePages(void* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
    const auto begin = RoundUp(reinterpret_cast<std::uintptr_t>(data), kHugePage);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) / kHugePage * kHugePage;
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

LargeBuffer::LargeBuffer(std::size_t size) : size_(size) {
    if (size < kFromTheSystem) {
        data_ = new std::uint8_t[size];
        return;
    }
    // Whole huge pages: a last one cut short would be taken a small page at a time.
    const std::size_t length = RoundUp(size, kHugePage);
    // Mapped with room to start on a huge-page boundary; the slack either side is given back.
    const std::size_t reserved = length + kHugePage;
    void* p = ::mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    auto* base = static_cast<std::uint8_t*>(p);
    auto* aligned =
        reinterpret_cast<std::uint8_t*>(RoundUp(reinterpret_cast<std::uintptr_t>(base), kHugePage));
    if (aligned > base) ::munmap(base, static_cast<std::size_t>(aligned - base));
    if (std::uint8_t* end = aligned + length; end < base + reserved)
        ::munmap(end, static_cast<std::size_t>(base + reserved - end));
    data_ = aligned;
    mapped_ = length;
    // Both are hints: without them the pages come on first touch, as from the heap.
#ifdef MADV_HUGEPAGE
    ::madvise(data_, mapped_, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
    ::madvise(data_, mapped_, MADV_POPULATE_WRITE);
#endif
}

LargeBuffer::~LargeBuffer() {
    Release();
}

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0)) {}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, 0);
    }
    return *this;
}

void LargeBuffer::Release() {
    if (mapped_ != 0)
        ::munmap(data_, mapped_);
    else
        delete[] data_;
    data_ = nullptr;
    size_ = 0;
    mapped_ = 0;
}

}  // namespace vela
