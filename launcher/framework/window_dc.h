// Owners of a window's device context for the span of one use: WindowDc (GetDC/ReleaseDC)
// and PaintDc (BeginPaint/EndPaint while a WM_PAINT is handled). Neither is copyable or
// movable; each releases on every path out of its scope. Used on the thread that owns the
// window.
#pragma once

#include <windows.h>

namespace pathmoor {

class WindowDc {
 public:
  explicit WindowDc(HWND window) noexcept : window_(window), dc_(::GetDC(window)) {}
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  ~WindowDc() {
    if (dc_ != nullptr) ::ReleaseDC(window_, dc_);
  }

  HDC get() const noexcept { return dc_; }
  explicit operator bool() const noexcept { return dc_ != nullptr; }

 private:
  HWND window_;
  HDC dc_;
};

class PaintDc {
 public:
  // BeginPaint validates the update region even when drawing is skipped, so a PaintDc must
  // be made for every WM_PAINT, or the message comes again and again.
  explicit PaintDc(HWND window) noexcept : window_(window), dc_(::BeginPaint(window, &paint_)) {}
  PaintDc(const PaintDc&) = delete;
  PaintDc& operator=(const PaintDc&) = delete;
  ~PaintDc() { ::EndPaint(window_, &paint_); }

  HDC get() const noexcept { return dc_; }
  explicit operator bool() const noexcept { return dc_ != nullptr; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

}  // namespace pathmoor
