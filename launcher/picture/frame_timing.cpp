#include "picture/frame_timing.h"

#include "picture/frame_record.h"

namespace pathmoor {
namespace {

constexpr std::uint32_t kShortestDelay = 5;       // hundredths of a second
constexpr std::uint32_t kShortDelayWaitMs = 100;  // used in place of anything shorter
constexpr std::uint32_t kMsPerDelayUnit = 10;

}  // namespace

std::uint32_t FrameWaitMilliseconds(std::uint32_t delay) noexcept {
  // The marker is tested first: multiplied out it would be a wait of about 50 days.
  if (delay == kNoDelayMarker || delay < kShortestDelay) return kShortDelayWaitMs;
  // A delay from the stream is a 16-bit value, so the product stays within 32 bits.
  return delay * kMsPerDelayUnit;
}

}  // namespace pathmoor
