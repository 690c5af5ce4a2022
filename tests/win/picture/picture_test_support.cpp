#include "win/picture/picture_test_support.h"

#include <cstring>
#include <cstdio>
#include <thread>

namespace pathmoor::test {

Picture& Picture::Fill(int left, int top, int right, int bottom, COLORREF colour) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) pixels[std::size_t(y) * width + x] = colour;
  }
  return *this;
}

std::string Describe(const Picture& picture) {
  std::string text = std::to_string(picture.width) + "x" + std::to_string(picture.height) + ":";
  for (int y = 0; y < picture.height; ++y) {
    text += "\n ";
    for (int x = 0; x < picture.width; ++x) {
      char cell[12];
      std::snprintf(cell, sizeof cell, " %06lX", static_cast<unsigned long>(picture.at(x, y)));
      text += cell;
    }
  }
  return text;
}

UniqueGlobal GlobalFromBytes(const Bytes& bytes) {
  UniqueGlobal block(::GlobalAlloc(GMEM_MOVEABLE | GMEM_NODISCARD, bytes.empty() ? 1 : bytes.size()));
  if (!block) return block;
  void* at = ::GlobalLock(block.get());
  if (at == nullptr) return UniqueGlobal();
  if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
  ::GlobalUnlock(block.get());
  return block;
}

Bytes BmpFile(const Picture& picture) {
  const int stride = (picture.width * 3 + 3) & ~3;
  const std::uint32_t image = static_cast<std::uint32_t>(stride * picture.height);
  const std::uint32_t offset = 14 + 40;
  Bytes out;
  const auto u16 = [&](std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  const auto u32 = [&](std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  out.push_back('B');
  out.push_back('M');
  u32(offset + image);
  u32(0);
  u32(offset);
  u32(40);
  u32(static_cast<std::uint32_t>(picture.width));
  u32(static_cast<std::uint32_t>(picture.height));
  u16(1);
  u16(24);
  u32(0);  // BI_RGB
  u32(image);
  u32(3780);  // 96 dots per inch, in dots per metre
  u32(3780);
  u32(0);
  u32(0);
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      const COLORREF c = picture.at(x, y);
      out.push_back(GetBValue(c));
      out.push_back(GetGValue(c));
      out.push_back(GetRValue(c));
    }
    for (int pad = picture.width * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

std::wstring WriteTempFile(const std::wstring& name, const Bytes& bytes) {
  wchar_t folder[MAX_PATH];
  const DWORD n = ::GetTempPathW(MAX_PATH, folder);
  if (n == 0 || n >= MAX_PATH) return {};
  const std::wstring path = std::wstring(folder) + L"pathmoor-picture-" + std::to_wstring(::GetCurrentProcessId()) +
                            L"-" + name;
  UniqueFile file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return {};
  DWORD written = 0;
  if (!bytes.empty() &&
      (!::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
       written != bytes.size())) {
    return {};
  }
  return path;
}

HWND TestParentWindow() {
  static const HWND parent = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                               nullptr, ::GetModuleHandleW(nullptr), nullptr);
  return parent;
}

void PumpMessages() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

Picture ReadWindow(HWND window, int width, int height) {
  PumpMessages();
  ::UpdateWindow(window);
  Picture picture(width, height, 0);
  HDC window_dc = ::GetDC(window);
  if (window_dc == nullptr) return picture;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP dib = ::CreateDIBSection(window_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC memory = ::CreateCompatibleDC(window_dc);
  if (dib != nullptr && memory != nullptr) {
    HGDIOBJ old = ::SelectObject(memory, dib);
    ::BitBlt(memory, 0, 0, width, height, window_dc, 0, 0, SRCCOPY);
    ::GdiFlush();
    const auto* px = static_cast<const std::uint32_t*>(bits);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
      const std::uint32_t v = px[i];  // 0x00RRGGBB
      picture.pixels[i] = RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    ::SelectObject(memory, old);
  }
  if (memory != nullptr) ::DeleteDC(memory);
  if (dib != nullptr) ::DeleteObject(dib);
  ::ReleaseDC(window, window_dc);
  return picture;
}

bool WaitForWindow(HWND window, const Picture& expected, std::chrono::milliseconds timeout, Picture* last,
                   const std::function<void(const Picture&)>& seen) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const Picture now = ReadWindow(window, expected.width, expected.height);
    if (seen) seen(now);
    if (last != nullptr) *last = now;
    if (now == expected) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace pathmoor::test
