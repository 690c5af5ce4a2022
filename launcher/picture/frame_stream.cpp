#include "picture/frame_stream.h"

#include <cstdlib>

namespace pathmoor {

// malloc rather than new[]: a failed allocation must come back as null, not as an exception
// through the reader.
std::uint8_t* HeapFrameAllocator::Allocate(std::uint32_t size) noexcept {
  return static_cast<std::uint8_t*>(std::malloc(size));
}

void HeapFrameAllocator::Free(std::uint8_t* block) noexcept { std::free(block); }

}  // namespace pathmoor
