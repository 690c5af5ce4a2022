// Platform picture loading and drawing for the picture control: decoding a picture from a
// global memory block through OleLoadPicture, its size, and drawing it into a rectangle.
// Called on the control's user-interface thread, except RenderPicture, which the animation
// thread also calls (on pictures the control keeps alive for as long as the thread runs).
#pragma once

#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include "framework/com_ptr.h"
#include "picture/frame_stream.h"

namespace pathmoor {

// Decodes the first `length` bytes of a movable global block. The block stays the caller's:
// the picture keeps a copy of what it needs. Null when the platform rejects the data.
ComPtr<IPicture> LoadPictureFromGlobal(HGLOBAL block, DWORD length) noexcept;

// Decodes a one-frame stream from GlobalFrameAllocator. The stream's block is freed on every
// path: by the platform stream that takes it over, or by `stream` itself if none could be made.
ComPtr<IPicture> LoadPictureFromFrameStream(FrameStream stream) noexcept;

// The picture's size in HIMETRIC units (hundredths of a millimetre); {0, 0} if unknown.
SIZE PictureHimetricSize(IPicture* picture) noexcept;

// Draws the whole picture into the rectangle (x, y, width, height) of `dc`.
HRESULT RenderPicture(IPicture* picture, HDC dc, int x, int y, int width, int height) noexcept;

}  // namespace pathmoor
