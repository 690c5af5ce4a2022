// How long the animation shows a frame. Portable: no Windows headers; any thread.
#pragma once

#include <cstdint>

namespace pathmoor {

// Milliseconds to show a frame whose delay is `delay` hundredths of a second: delay x 10 for
// a delay of 5 or more, 100 for a shorter one (0 to 4 would flicker), and 100 for a frame
// without a graphic control extension (the no-delay marker), which thus plays like a frame
// with delay 0 instead of holding the animation still.
std::uint32_t FrameWaitMilliseconds(std::uint32_t delay) noexcept;

}  // namespace pathmoor
