// Owner of one lock on a movable global memory block (GlobalLock/GlobalUnlock): the block's
// bytes are reachable while it lives, and the lock is released on every path. Not copyable
// or movable; the block must outlive it. Used by one thread.
#pragma once

#include <windows.h>

namespace pathmoor {

class GlobalMemoryLock {
 public:
  explicit GlobalMemoryLock(HGLOBAL block) noexcept
      : block_(block), bytes_(block != nullptr ? ::GlobalLock(block) : nullptr) {}
  GlobalMemoryLock(const GlobalMemoryLock&) = delete;
  GlobalMemoryLock& operator=(const GlobalMemoryLock&) = delete;
  ~GlobalMemoryLock() { Unlock(); }

  void* bytes() const noexcept { return bytes_; }
  explicit operator bool() const noexcept { return bytes_ != nullptr; }

  // Ends the lock early, before the block is handed to something that locks it itself.
  void Unlock() noexcept {
    if (bytes_ != nullptr) ::GlobalUnlock(block_);
    bytes_ = nullptr;
  }

 private:
  HGLOBAL block_;
  void* bytes_;
};

}  // namespace pathmoor
