#include "picture/global_frame_allocator.h"

#include <windows.h>

namespace pathmoor {

std::uint8_t* GlobalFrameAllocator::Allocate(std::uint32_t size) noexcept {
  // GMEM_FIXED: the handle is the block's address, so the reader can write through it and
  // the picture control can hand the same value to CreateStreamOnHGlobal.
  return static_cast<std::uint8_t*>(::GlobalAlloc(GMEM_FIXED, size));
}

void GlobalFrameAllocator::Free(std::uint8_t* block) noexcept { ::GlobalFree(block); }

}  // namespace pathmoor
