// Owner of an off-screen drawing surface: a memory device context with a bitmap of its own
// selected into it. Releases in the order GDI requires (the DC's original bitmap selected
// back, the DC deleted, then the bitmap). Movable, not copyable; empty when default-made,
// moved from or reset, or when creation failed (in which case nothing is left behind).
//
// The owner itself is used by one thread at a time. Drawing into its DC from another thread
// needs whatever guard the caller keeps for the surface.
#pragma once

#include <windows.h>

#include "framework/unique_any.h"

namespace pathmoor {

namespace handle_traits {
struct MemoryDc {  // CreateCompatibleDC
  using Type = HDC;
  static Type Empty() { return nullptr; }
  static void Close(Type h) { ::DeleteDC(h); }
};
}  // namespace handle_traits

class MemorySurface {
 public:
  MemorySurface() noexcept = default;
  MemorySurface(const MemorySurface&) = delete;
  MemorySurface& operator=(const MemorySurface&) = delete;
  MemorySurface(MemorySurface&& other) noexcept;
  MemorySurface& operator=(MemorySurface&& other) noexcept;
  ~MemorySurface() { reset(); }

  // A width x height surface whose DC and bitmap are compatible with `reference`; empty on
  // any failure.
  static MemorySurface Create(HDC reference, int width, int height) noexcept;

  HDC dc() const noexcept { return dc_.get(); }
  int width() const noexcept { return width_; }
  int height() const noexcept { return height_; }
  explicit operator bool() const noexcept { return static_cast<bool>(dc_); }

  void reset() noexcept;

 private:
  UniqueAny<handle_traits::MemoryDc> dc_;
  UniqueGdiObject bitmap_;
  HGDIOBJ original_bitmap_ = nullptr;  // the DC's own; selected back before the DC goes
  int width_ = 0;
  int height_ = 0;
};

}  // namespace pathmoor
