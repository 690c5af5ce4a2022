// CPictureEx: a static control that shows one picture, either a still picture in any format
// the platform picture loader reads, or an animated GIF that it plays on a thread of its own.
//
// Everything is drawn into an off-screen back buffer of the picture's size; painting copies
// the back buffer to the window. An animation thread renders frame after frame into the back
// buffer, following each frame's delay and disposal, and invalidates the window.
//
// Ownership: the control owns every picture, frame, surface and handle it loads or makes;
// ClearPicture frees them all. It borrows the static control window it is attached to (the
// window's creator destroys it), or owns the window made by Create.
//
// Threads: every public member is called on the thread that owns the control's window. The
// control's one animation thread runs RunAnimation only; while it runs it alone touches the
// frames, the save area and the frame index, and it draws into the back buffer under a guard
// that painting also takes. StopAnimation (run by ClearPicture, by every load and on
// WM_DESTROY) returns only once the thread has ended.
//
// Lifetime: the control must outlive its attachment; its destructor stops the animation,
// frees everything and detaches from (or destroys) the window. Not copyable or movable: the
// window subclass and the thread both hold its address.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "framework/com_ptr.h"
#include "framework/memory_surface.h"
#include "framework/unique_any.h"
#include "picture/frame_record.h"

namespace pathmoor {

class GifStreamReader;

class CPictureEx {
 public:
  CPictureEx();
  ~CPictureEx();
  CPictureEx(const CPictureEx&) = delete;
  CPictureEx& operator=(const CPictureEx&) = delete;

  // Subclasses an existing static control (such as one of a dialog template). FALSE when the
  // window is null, subclassing fails, or the control already has a window.
  BOOL Attach(HWND window);
  // Makes a static control window of the control's own at (x, y), a child of `parent` with
  // identifier `id`, or a top-level window when `parent` is null; a load sizes it. The
  // control destroys this window in its destructor.
  BOOL Create(HWND parent, int x, int y, int id);
  HWND GetSafeHwnd() const { return m_hWnd; }

  // Reads the file whole and loads it as LoadFromMemory does. TRUE when the picture loaded
  // and the back buffer was made; the window then has the picture's size.
  BOOL LoadFromFile(const wchar_t* path);
  // Loads the first `length` bytes of a movable global block, which stays the caller's and
  // is not referred to afterwards. Fails without a window, or when `length` exceeds the block.
  BOOL LoadFromMemory(HGLOBAL block, DWORD length);

  // Shows what was loaded: renders a still picture and returns TRUE, or starts the animation
  // (if it is not running already) and returns FALSE.
  BOOL Display();
  // Ends the animation thread; the frame on screen stays, and Display resumes from it.
  void StopAnimation();
  // Stops the animation and frees everything loaded; the control is empty afterwards.
  void ClearPicture();

  bool IsAnimating() const { return static_cast<bool>(m_hAnimThread); }
  SIZE GetPictureSize() const { return m_sizePicture; }

 private:
  using Frame = FrameRecord<ComPtr<IPicture>>;

  BOOL LoadGif(GifStreamReader& reader, std::uint32_t& graphic_blocks);
  BOOL LoadStillPicture(HGLOBAL block, DWORD length);
  BOOL CreateBackBuffer(int cx, int cy);

  static unsigned __stdcall AnimationThreadProc(void* control);
  void RunAnimation();
  void DrawFrame(const Frame& frame);
  void ApplyDisposal(const Frame& frame);
  void FillBackBuffer(const RECT& rect);

  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                       DWORD_PTR control);
  void OnPaint();
  void OnDestroy();
  void Detach();

  SIZE m_sizePicture{0, 0};
  COLORREF m_clrFill = 0;
  std::uint32_t m_nFrameIndex = 0;
  bool m_bGifStream = false;
  std::atomic<bool> m_bStopRequested{false};
  bool m_bReady = false;
  MemorySurface m_backBuffer;
  MemorySurface m_saveArea;  // what lies under a disposal-3 frame, until its disposal
  UniqueHandle m_hAnimThread;
  UniqueHandle m_hStopEvent;  // manual reset; cuts the frame wait short on a stop
  ComPtr<IPicture> m_pStillPicture;
  std::vector<Frame> m_vecFrames;
  // Held while the animation thread draws into the back buffer and while painting copies it:
  // the platform's drawing layer is not relied on to serialise two threads on one DC.
  std::mutex m_drawGuard;

  HWND m_hWnd = nullptr;
  bool m_bOwnsWindow = false;
};

}  // namespace pathmoor
