// CPictureEx: the animation thread, frame drawing and disposal, and the stop protocol.
#include <process.h>

#include "framework/unique_any.h"
#include "picture/frame_timing.h"
#include "picture/ole_picture.h"
#include "picture/picture_ex.h"

namespace pathmoor {
namespace {

// How long a stop first waits for the thread. The thread looks at the stop flag after every
// render and every wait, and never waits on the user-interface thread, so it ends within one
// render; should it take longer, the wait goes on, because the frames, pictures and surfaces
// it uses must not be freed under it.
constexpr DWORD kStopWaitMs = 5000;

RECT FrameRect(const FrameInfo& frame) {
  return {frame.nLeft, frame.nTop, frame.nLeft + frame.nWidth, frame.nTop + frame.nHeight};
}

}  // namespace

unsigned __stdcall CPictureEx::AnimationThreadProc(void* control) {
  try {
    static_cast<CPictureEx*>(control)->RunAnimation();
  } catch (...) {
    // Nothing here throws; an exception must still not leave a thread entry.
  }
  return 0;  // the handle is the control's; StopAnimation closes it
}

void CPictureEx::RunAnimation() {
  const std::size_t count = m_vecFrames.size();
  if (count == 0) return;
  if (m_nFrameIndex >= count) m_nFrameIndex = 0;
  // On a resume this completes the frame that was left on screen; on the first start it
  // applies the first frame's disposal before that frame is drawn.
  ApplyDisposal(m_vecFrames[m_nFrameIndex]);

  while (!m_bStopRequested) {
    const Frame& frame = m_vecFrames[m_nFrameIndex];
    DrawFrame(frame);
    if (m_bStopRequested) return;
    ::WaitForSingleObject(m_hStopEvent.get(), FrameWaitMilliseconds(frame.nDelay));
    // A stop leaves the frame on screen with its disposal not applied; a resume applies it.
    if (m_bStopRequested) return;
    ApplyDisposal(frame);
    if (++m_nFrameIndex == count) {
      m_nFrameIndex = 0;
      FillBackBuffer({0, 0, m_sizePicture.cx, m_sizePicture.cy});  // start over on a clear picture
    }
  }
}

void CPictureEx::DrawFrame(const Frame& frame) {
  HRESULT rendered = E_FAIL;
  {
    std::lock_guard<std::mutex> guard(m_drawGuard);
    if (frame.nDisposal == kDisposalRestorePrevious) {
      // Keep what lies under the frame until its disposal puts it back.
      m_saveArea = MemorySurface::Create(m_backBuffer.dc(), frame.nWidth, frame.nHeight);
      if (m_saveArea) {
        ::BitBlt(m_saveArea.dc(), 0, 0, frame.nWidth, frame.nHeight, m_backBuffer.dc(), frame.nLeft, frame.nTop,
                 SRCCOPY);
      }
    }
    rendered = RenderPicture(frame.pPicture.get(), m_backBuffer.dc(), frame.nLeft, frame.nTop, frame.nWidth,
                             frame.nHeight);
  }
  // Outside the guard: the window's owner may be painting, and this only marks it for repaint.
  if (rendered == S_OK) ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CPictureEx::ApplyDisposal(const Frame& frame) {
  if (frame.nDisposal == kDisposalRestoreBackground) {
    FillBackBuffer(FrameRect(frame));
  } else if (frame.nDisposal == kDisposalRestorePrevious && m_saveArea) {
    std::lock_guard<std::mutex> guard(m_drawGuard);
    ::BitBlt(m_backBuffer.dc(), frame.nLeft, frame.nTop, frame.nWidth, frame.nHeight, m_saveArea.dc(), 0, 0,
             SRCCOPY);
    m_saveArea.reset();
  }
}

void CPictureEx::FillBackBuffer(const RECT& rect) {
  UniqueGdiObject brush(::CreateSolidBrush(m_clrFill));
  if (!brush) return;  // the fill is skipped
  std::lock_guard<std::mutex> guard(m_drawGuard);
  ::FillRect(m_backBuffer.dc(), &rect, static_cast<HBRUSH>(brush.get()));
}

void CPictureEx::StopAnimation() {
  // Fixed order: flag, event, wait for the thread, close it, reset the event, clear the flag.
  m_bStopRequested = true;
  if (m_hStopEvent) ::SetEvent(m_hStopEvent.get());
  if (m_hAnimThread) {
    if (::WaitForSingleObject(m_hAnimThread.get(), kStopWaitMs) == WAIT_TIMEOUT) {
      ::WaitForSingleObject(m_hAnimThread.get(), INFINITE);
    }
    m_hAnimThread.reset();
  }
  if (m_hStopEvent) ::ResetEvent(m_hStopEvent.get());
  m_bStopRequested = false;
}

}  // namespace pathmoor
