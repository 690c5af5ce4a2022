#include "picture/frame_timing.h"

#include <gtest/gtest.h>

namespace pathmoor {
namespace {

TEST(FrameTiming, WaitForEachDelay) {
  const struct {
    std::uint32_t delay;
    std::uint32_t ms;
  } cases[] = {
      {0, 100}, {1, 100}, {4, 100}, {5, 50}, {6, 60}, {100, 1000}, {0xFFFF, 655350},
      {0xFFFFFFFFu, 100},  // no graphic control extension
  };
  for (const auto& c : cases) EXPECT_EQ(FrameWaitMilliseconds(c.delay), c.ms) << c.delay;
}

}  // namespace
}  // namespace pathmoor
