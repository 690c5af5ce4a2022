#include "framework/memory_surface.h"

#include <utility>

namespace pathmoor {

MemorySurface::MemorySurface(MemorySurface&& other) noexcept
    : dc_(std::move(other.dc_)),
      bitmap_(std::move(other.bitmap_)),
      original_bitmap_(std::exchange(other.original_bitmap_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

MemorySurface& MemorySurface::operator=(MemorySurface&& other) noexcept {
  if (this != &other) {
    reset();
    dc_ = std::move(other.dc_);
    bitmap_ = std::move(other.bitmap_);
    original_bitmap_ = std::exchange(other.original_bitmap_, nullptr);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
  }
  return *this;
}

MemorySurface MemorySurface::Create(HDC reference, int width, int height) noexcept {
  MemorySurface surface;
  surface.dc_.reset(::CreateCompatibleDC(reference));
  if (!surface.dc_) return {};
  surface.bitmap_.reset(::CreateCompatibleBitmap(reference, width, height));
  if (!surface.bitmap_) return {};
  surface.original_bitmap_ = ::SelectObject(surface.dc_.get(), surface.bitmap_.get());
  if (surface.original_bitmap_ == nullptr || surface.original_bitmap_ == HGDI_ERROR) {
    surface.original_bitmap_ = nullptr;
    return {};
  }
  surface.width_ = width;
  surface.height_ = height;
  return surface;
}

void MemorySurface::reset() noexcept {
  // A bitmap cannot be deleted while a DC holds it: give the DC its own bitmap back first.
  if (dc_ && original_bitmap_ != nullptr) ::SelectObject(dc_.get(), original_bitmap_);
  original_bitmap_ = nullptr;
  dc_.reset();
  bitmap_.reset();
  width_ = 0;
  height_ = 0;
}

}  // namespace pathmoor
