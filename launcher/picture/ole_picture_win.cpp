#include "picture/ole_picture.h"

#include "picture/global_frame_allocator.h"

namespace pathmoor {
namespace {

ComPtr<IPicture> LoadFromStream(IStream* stream, DWORD length) {
  ComPtr<IPicture> picture;
  // Run mode FALSE: the picture is not kept in a running state; it holds its own copy of the
  // decoded data, so the stream and its block may go right after.
  if (FAILED(::OleLoadPicture(stream, static_cast<LONG>(length), FALSE, IID_IPicture, picture.put_void()))) {
    return {};
  }
  return picture;
}

}  // namespace

ComPtr<IPicture> LoadPictureFromGlobal(HGLOBAL block, DWORD length) noexcept {
  ComPtr<IStream> stream;
  if (FAILED(::CreateStreamOnHGlobal(block, FALSE, stream.put()))) return {};
  return LoadFromStream(stream.get(), length);
}

ComPtr<IPicture> LoadPictureFromFrameStream(FrameStream frame) noexcept {
  ComPtr<IStream> stream;
  const HGLOBAL block = GlobalFrameAllocator::HandleOf(frame.data());
  if (FAILED(::CreateStreamOnHGlobal(block, TRUE, stream.put()))) return {};  // `frame` frees it
  const DWORD length = frame.size();
  // From here the platform stream frees the block when it is released.
  (void)frame.release();
  return LoadFromStream(stream.get(), length);
}

SIZE PictureHimetricSize(IPicture* picture) noexcept {
  OLE_XSIZE_HIMETRIC width = 0;
  OLE_YSIZE_HIMETRIC height = 0;
  if (FAILED(picture->get_Width(&width)) || FAILED(picture->get_Height(&height))) return {0, 0};
  return {width, height};
}

HRESULT RenderPicture(IPicture* picture, HDC dc, int x, int y, int width, int height) noexcept {
  const SIZE himetric = PictureHimetricSize(picture);
  // HIMETRIC runs upwards: the source rectangle starts at the bottom with a negative height.
  return picture->Render(dc, x, y, width, height, 0, himetric.cy, himetric.cx, -himetric.cy, nullptr);
}

}  // namespace pathmoor
