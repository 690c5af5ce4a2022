// The allocator of one-frame GIF streams on Windows: fixed global memory blocks, the kind a
// stream from CreateStreamOnHGlobal can own and free. Stateless; any thread.
#pragma once

#include "picture/frame_stream.h"

namespace pathmoor {

class GlobalFrameAllocator final : public FrameStreamAllocator {
 public:
  std::uint8_t* Allocate(std::uint32_t size) noexcept override;
  void Free(std::uint8_t* block) noexcept override;

  // The memory handle of a block from Allocate: for a fixed block it is the address itself.
  static void* HandleOf(const std::uint8_t* block) noexcept { return const_cast<std::uint8_t*>(block); }
};

}  // namespace pathmoor
