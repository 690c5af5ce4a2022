// One frame of an animated GIF. Portable: no Windows headers; the picture type is the
// platform's and is given by the control that holds the frames.
#pragma once

#include <cstdint>

namespace pathmoor {

// Delay of a frame that has no graphic control extension.
inline constexpr std::uint32_t kNoDelayMarker = 0xFFFFFFFFu;

// Disposal methods (bits 2 to 4 of the graphic control extension's packed byte) that the
// control acts on; every other value leaves the frame in place.
inline constexpr std::uint32_t kDisposalRestoreBackground = 2;
inline constexpr std::uint32_t kDisposalRestorePrevious = 3;

// What the GIF reader learns of a frame: its rectangle within the logical screen, its delay
// in hundredths of a second and its disposal method (0 to 7, not range-checked).
struct FrameInfo {
  std::int32_t nWidth = 0;
  std::int32_t nHeight = 0;
  std::int32_t nLeft = 0;
  std::int32_t nTop = 0;
  std::uint32_t nDelay = kNoDelayMarker;
  std::uint32_t nDisposal = 0;
};

// A frame as the picture control keeps it: the decoded picture (an owning pointer of the
// platform) together with what the reader gave.
template <typename Picture>
struct FrameRecord : FrameInfo {
  Picture pPicture{};
};

}  // namespace pathmoor
