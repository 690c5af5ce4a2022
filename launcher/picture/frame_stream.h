// One-frame GIF streams and the memory they live in. Portable: no Windows headers.
//
// The GIF reader cuts each frame of an animation out as a block of memory that the picture
// control hands to its platform picture loader. Where that memory comes from depends on the
// loader (on Windows it must be a fixed global block), so the reader takes it from a
// FrameStreamAllocator that the caller chooses.
#pragma once

#include <cstdint>
#include <utility>

namespace pathmoor {

// Source of the blocks that one-frame streams are written into. An allocator must outlive
// every FrameStream it made. Implementations are stateless or thread-safe; the reader calls
// them on the thread that runs the load.
class FrameStreamAllocator {
 public:
  virtual ~FrameStreamAllocator() = default;
  // A writable block of `size` bytes (size > 0), or null when it cannot be had. Never throws.
  virtual std::uint8_t* Allocate(std::uint32_t size) noexcept = 0;
  // Frees a block that Allocate returned.
  virtual void Free(std::uint8_t* block) noexcept = 0;
};

// Blocks from the C heap: the allocator of the portable tests, tools and benchmarks.
class HeapFrameAllocator final : public FrameStreamAllocator {
 public:
  std::uint8_t* Allocate(std::uint32_t size) noexcept override;
  void Free(std::uint8_t* block) noexcept override;
};

// Owns one one-frame stream: the block, its length and the allocator that frees it. Movable,
// not copyable; empty (null bytes, length 0) when default-made, moved from or released.
// Used by one thread at a time.
class FrameStream {
 public:
  FrameStream() noexcept = default;
  FrameStream(FrameStreamAllocator& allocator, std::uint8_t* bytes, std::uint32_t length) noexcept
      : allocator_(&allocator), bytes_(bytes), length_(length) {}
  FrameStream(const FrameStream&) = delete;
  FrameStream& operator=(const FrameStream&) = delete;
  FrameStream(FrameStream&& other) noexcept
      : allocator_(std::exchange(other.allocator_, nullptr)),
        bytes_(std::exchange(other.bytes_, nullptr)),
        length_(std::exchange(other.length_, 0)) {}
  FrameStream& operator=(FrameStream&& other) noexcept {
    if (this != &other) {
      reset();
      allocator_ = std::exchange(other.allocator_, nullptr);
      bytes_ = std::exchange(other.bytes_, nullptr);
      length_ = std::exchange(other.length_, 0);
    }
    return *this;
  }
  ~FrameStream() { reset(); }

  const std::uint8_t* data() const noexcept { return bytes_; }
  std::uint32_t size() const noexcept { return length_; }
  explicit operator bool() const noexcept { return bytes_ != nullptr; }

  // Gives the block up to a new owner (such as a platform stream that frees it on release).
  [[nodiscard]] std::uint8_t* release() noexcept {
    allocator_ = nullptr;
    length_ = 0;
    return std::exchange(bytes_, nullptr);
  }
  void reset() noexcept {
    if (bytes_ != nullptr) allocator_->Free(bytes_);
    allocator_ = nullptr;
    bytes_ = nullptr;
    length_ = 0;
  }

 private:
  FrameStreamAllocator* allocator_ = nullptr;
  std::uint8_t* bytes_ = nullptr;
  std::uint32_t length_ = 0;
};

}  // namespace pathmoor
