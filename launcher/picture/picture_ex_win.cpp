// CPictureEx: its window, loading, the back buffer, Display and ClearPicture. The animation
// thread and its stop protocol are in picture_animation_win.cpp.
#include "picture/picture_ex.h"

#include <commctrl.h>
#include <process.h>

#include <new>

#include "framework/global_lock.h"
#include "framework/window_dc.h"
#include "picture/global_frame_allocator.h"
#include "picture/gif_stream_reader.h"
#include "picture/ole_picture.h"

namespace pathmoor {
namespace {

constexpr UINT_PTR kSubclassId = 1;
constexpr int kHimetricPerInch = 2540;
// The back buffer starts out in the menu colour; disposals and the loop clear use the fill
// colour (button face).
constexpr int kInitialFillColour = COLOR_MENU;
constexpr int kFillColour = COLOR_BTNFACE;

GlobalFrameAllocator frame_allocator;

}  // namespace

CPictureEx::CPictureEx() : m_hStopEvent(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

CPictureEx::~CPictureEx() {
  ClearPicture();
  if (m_hWnd == nullptr) return;
  if (m_bOwnsWindow) {
    ::DestroyWindow(m_hWnd);  // WM_NCDESTROY detaches
  } else {
    Detach();
  }
}

BOOL CPictureEx::Attach(HWND window) {
  if (window == nullptr || m_hWnd != nullptr) return FALSE;
  if (!::SetWindowSubclass(window, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) return FALSE;
  m_hWnd = window;
  m_bOwnsWindow = false;
  return TRUE;
}

BOOL CPictureEx::Create(HWND parent, int x, int y, int id) {
  if (m_hWnd != nullptr) return FALSE;
  const DWORD style = WS_VISIBLE | (parent != nullptr ? WS_CHILD : WS_POPUP);
  // A child's menu argument is its identifier.
  const HMENU menu = parent != nullptr ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)) : nullptr;
  HWND window = ::CreateWindowExW(0, L"STATIC", L"", style, x, y, 1, 1, parent, menu,
                                  ::GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr) return FALSE;
  if (!Attach(window)) {
    ::DestroyWindow(window);
    return FALSE;
  }
  m_bOwnsWindow = true;
  return TRUE;
}

void CPictureEx::Detach() {
  if (m_hWnd == nullptr) return;
  ::RemoveWindowSubclass(m_hWnd, SubclassProc, kSubclassId);
  m_hWnd = nullptr;
  m_bOwnsWindow = false;
}

LRESULT CALLBACK CPictureEx::SubclassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                          DWORD_PTR control) {
  auto* self = reinterpret_cast<CPictureEx*>(control);
  try {
    switch (message) {
      case WM_PAINT:
        self->OnPaint();
        return 0;
      case WM_DESTROY:
        self->OnDestroy();
        break;  // then the static control's own handling
      case WM_NCDESTROY: {
        self->Detach();
        return ::DefSubclassProc(window, message, wparam, lparam);
      }
      default:
        break;
    }
  } catch (...) {
    // Nothing the handlers call throws; should it ever, the message still gets its default.
  }
  return ::DefSubclassProc(window, message, wparam, lparam);
}

void CPictureEx::OnPaint() {
  PaintDc paint(m_hWnd);
  if (!paint || !m_backBuffer) return;
  std::lock_guard<std::mutex> guard(m_drawGuard);
  ::BitBlt(paint.get(), 0, 0, m_sizePicture.cx, m_sizePicture.cy, m_backBuffer.dc(), 0, 0, SRCCOPY);
}

void CPictureEx::OnDestroy() { StopAnimation(); }

BOOL CPictureEx::LoadFromFile(const wchar_t* path) {
  if (path == nullptr) return FALSE;
  // Others may read the file meanwhile, not write it.
  UniqueFile file(::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return FALSE;
  LARGE_INTEGER size{};
  // A load takes a 32-bit length; a file beyond that is no picture this control can show.
  if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0 || size.QuadPart > MAXDWORD) return FALSE;
  const DWORD length = static_cast<DWORD>(size.QuadPart);

  UniqueGlobal block(::GlobalAlloc(GMEM_MOVEABLE | GMEM_NODISCARD, length));
  if (!block) return FALSE;
  {
    GlobalMemoryLock lock(block.get());
    if (!lock) return FALSE;
    auto* bytes = static_cast<std::uint8_t*>(lock.bytes());
    DWORD done = 0;
    while (done < length) {
      DWORD read = 0;
      if (!::ReadFile(file.get(), bytes + done, length - done, &read, nullptr) || read == 0) return FALSE;
      done += read;
    }
  }
  file.reset();
  return LoadFromMemory(block.get(), length);
}

BOOL CPictureEx::LoadFromMemory(HGLOBAL block, DWORD length) {
  ClearPicture();
  // The back buffer is sized and made from the window; without one there is nothing to load
  // into. A length beyond the block would let the reader run off its end.
  if (m_hWnd == nullptr || block == nullptr || length > ::GlobalSize(block)) return FALSE;
  try {
    std::uint32_t graphic_blocks = 0;
    {
      GlobalMemoryLock lock(block);
      if (!lock) return FALSE;
      GifStreamReader reader(static_cast<const std::uint8_t*>(lock.bytes()), length, frame_allocator);
      m_bGifStream = reader.IsGifStream();
      if (m_bGifStream && !LoadGif(reader, graphic_blocks)) return FALSE;
    }
    // A still file, or a GIF of one graphic block: the platform loader takes the whole buffer.
    if (!m_bGifStream || graphic_blocks == 1) {
      if (!LoadStillPicture(block, length)) return FALSE;
    }
    return CreateBackBuffer(m_sizePicture.cx, m_sizePicture.cy);
  } catch (const std::bad_alloc&) {
    return FALSE;  // the frame list could not grow; what was made stays until the next clear
  }
}

BOOL CPictureEx::LoadGif(GifStreamReader& reader, std::uint32_t& graphic_blocks) {
  if (!reader.ReadScreenDescriptor()) return FALSE;
  // A GIF's size is its logical screen's, never the decoded picture's.
  m_sizePicture = {static_cast<LONG>(reader.ScreenWidth()), static_cast<LONG>(reader.ScreenHeight())};
  graphic_blocks = reader.CountGraphicBlocks();
  if (graphic_blocks == 0) return FALSE;
  if (graphic_blocks == 1) return TRUE;

  reader.Rewind();
  for (;;) {
    Frame frame;
    FrameStream stream = reader.ExtractFrameStream(frame);
    if (!stream) break;
    frame.pPicture = LoadPictureFromFrameStream(std::move(stream));
    // A frame the platform cannot decode is left out; the others play.
    if (frame.pPicture) m_vecFrames.push_back(std::move(frame));
  }
  return m_vecFrames.empty() ? FALSE : TRUE;
}

BOOL CPictureEx::LoadStillPicture(HGLOBAL block, DWORD length) {
  m_pStillPicture = LoadPictureFromGlobal(block, length);
  if (!m_pStillPicture) return FALSE;
  if (m_bGifStream) return TRUE;  // sized from the screen descriptor already

  WindowDc window_dc(m_hWnd);
  if (!window_dc) return FALSE;
  const SIZE himetric = PictureHimetricSize(m_pStillPicture.get());
  m_sizePicture.cx = ::MulDiv(himetric.cx, ::GetDeviceCaps(window_dc.get(), LOGPIXELSX), kHimetricPerInch);
  m_sizePicture.cy = ::MulDiv(himetric.cy, ::GetDeviceCaps(window_dc.get(), LOGPIXELSY), kHimetricPerInch);
  return TRUE;
}

BOOL CPictureEx::CreateBackBuffer(int cx, int cy) {
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
  WindowDc window_dc(m_hWnd);
  if (!window_dc) return FALSE;
  m_backBuffer = MemorySurface::Create(window_dc.get(), cx, cy);
  if (!m_backBuffer) return FALSE;
  m_clrFill = ::GetSysColor(kFillColour);
  const RECT all{0, 0, cx, cy};
  ::FillRect(m_backBuffer.dc(), &all, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(kInitialFillColour + 1)));
  m_bReady = true;
  return TRUE;
}

BOOL CPictureEx::Display() {
  if (!m_bReady || m_hWnd == nullptr) return FALSE;
  if (m_bGifStream && m_vecFrames.size() > 1) {
    // One animation thread per control: while one runs, Display has nothing to start. The
    // thread cannot be woken from its waits without the stop event, so none starts then.
    if (m_hAnimThread || !m_hStopEvent) return FALSE;
    m_hAnimThread.reset(reinterpret_cast<HANDLE>(::_beginthreadex(nullptr, 0, AnimationThreadProc, this, 0, nullptr)));
    return FALSE;
  }
  if (!m_pStillPicture) return FALSE;
  // No thread runs while a still picture is shown, so the back buffer needs no guard here.
  if (RenderPicture(m_pStillPicture.get(), m_backBuffer.dc(), 0, 0, m_sizePicture.cx, m_sizePicture.cy) != S_OK) {
    return FALSE;
  }
  ::InvalidateRect(m_hWnd, nullptr, FALSE);
  return TRUE;
}

void CPictureEx::ClearPicture() {
  StopAnimation();
  m_pStillPicture.reset();
  m_vecFrames.clear();
  m_backBuffer.reset();
  m_saveArea.reset();
  m_bReady = false;
  m_bGifStream = false;
  m_bStopRequested = false;
  m_nFrameIndex = 0;
  // m_sizePicture keeps its value until the next load sets it.
}

}  // namespace pathmoor
