// Helpers of the picture control's tests: pictures made in memory, message pumping, and
// reading back what a window shows.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "framework/unique_any.h"
#include "host/picture/gif_builder.h"

namespace pathmoor::test {

// A picture as rows of colours, compared with what a window shows.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;

  Picture() = default;
  Picture(int w, int h, COLORREF fill) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
  COLORREF at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
  // Fills (left, top) to (right, bottom), exclusive.
  Picture& Fill(int left, int top, int right, int bottom, COLORREF colour);
  bool operator==(const Picture& other) const = default;
};
std::string Describe(const Picture& picture);

// A movable global block holding the bytes, as LoadFromFile makes one.
UniqueGlobal GlobalFromBytes(const Bytes& bytes);

// A bottom-up 24-bit BMP file of the picture.
Bytes BmpFile(const Picture& picture);

// Writes the bytes to a new file in the test's temporary folder and gives its path.
std::wstring WriteTempFile(const std::wstring& name, const Bytes& bytes);

// A visible top-level window that lives as long as the test program, for the tests' controls
// to be children of. (Under Wine without a window manager, destroying a visible top-level
// window takes two seconds; children go at once.)
HWND TestParentWindow();

// Dispatches the messages waiting for this thread's windows (painting among them).
void PumpMessages();

// What the window's client area shows now, after pending paints are done.
Picture ReadWindow(HWND window, int width, int height);

// Pumps messages and reads the window until it shows `expected` or the time is up; every
// picture seen on the way is handed to `seen` when given. True when it was shown.
bool WaitForWindow(HWND window, const Picture& expected, std::chrono::milliseconds timeout,
                   Picture* last = nullptr, const std::function<void(const Picture&)>& seen = {});

// RGB of a GIF colour table entry, as a COLORREF.
inline COLORREF ColourOf(Rgb c) { return RGB(c.r, c.g, c.b); }

}  // namespace pathmoor::test
