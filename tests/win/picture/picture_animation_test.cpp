// The picture control playing animated GIFs: frames at their positions, disposals, the loop
// clear, and the animation thread's stop on clear, on destroy and before a resume.
#include <windows.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include "picture/picture_ex.h"
#include "win/picture/picture_test_support.h"

namespace pathmoor {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::Bytes;
using test::GifBuilder;
using test::Picture;

const std::vector<test::Rgb> kColours = {{230, 20, 20}, {20, 200, 20}, {20, 20, 220}, {240, 200, 10}};
constexpr std::uint8_t kRed = 0, kGreen = 1, kBlue = 2, kYellow = 3;
constexpr std::uint8_t kNone = 0, kKeep = 1, kBackground = 2, kPrevious = 3;  // disposals
// Frame delay, in hundredths, for frames a test watches go by; and one that outlasts a test.
constexpr std::uint16_t kWatchDelay = 25;
constexpr std::uint16_t kLongDelay = 1000;
// Long enough for any frame here to show up on a loaded machine; far below kLongDelay.
constexpr auto kShowTimeout = 3s;

COLORREF Colour(std::uint8_t index) { return test::ColourOf(kColours[index]); }

class PictureAnimation : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
    ASSERT_TRUE(control.Create(test::TestParentWindow(), 20, 20, 0));
    menu = ::GetSysColor(COLOR_MENU);
    face = ::GetSysColor(COLOR_BTNFACE);
    ASSERT_NE(menu, face);  // else the loop clear could not be told from the first fill
  }
  void TearDown() override { ::OleUninitialize(); }

  BOOL Load(const GifBuilder& gif) {
    UniqueGlobal block = test::GlobalFromBytes(gif.bytes());
    return control.LoadFromMemory(block.get(), static_cast<DWORD>(gif.bytes().size()));
  }
  // Waits until the window shows `expected`; reports what it showed instead.
  void ExpectShown(const Picture& expected, const char* what) {
    Picture shown;
    EXPECT_TRUE(test::WaitForWindow(control.GetSafeHwnd(), expected, kShowTimeout, &shown))
        << what << "\nexpected " << test::Describe(expected) << "\nshown " << test::Describe(shown);
  }

  CPictureEx control;
  COLORREF menu = 0;  // the back buffer's first colour
  COLORREF face = 0;  // the fill colour of disposals and the loop clear
};

// 12 x 4 pixels: a red frame, a blue frame over its right half that is then taken away
// (disposal 3), a green frame that is cleared to the fill colour (disposal 2), a yellow frame
// that stays until the loop starts over.
TEST_F(PictureAnimation, PlaysFramesAtTheirPlacesWithDisposalsAndLoopClear) {
  GifBuilder gif;
  gif.Header("89a", 12, 4, kColours).Application();
  gif.Control(kWatchDelay, kKeep).SolidImage(0, 0, 4, 4, kRed);
  gif.Control(kWatchDelay, kPrevious).SolidImage(2, 0, 4, 4, kBlue);
  gif.Control(kWatchDelay, kBackground).SolidImage(4, 0, 4, 4, kGreen);
  gif.Control(kWatchDelay, kNone).SolidImage(8, 0, 4, 4, kYellow).Trailer();
  ASSERT_TRUE(Load(gif));
  ExpectShown(Picture(12, 4, menu), "the empty back buffer");

  EXPECT_FALSE(control.Display());
  EXPECT_TRUE(control.IsAnimating());
  const COLORREF red = Colour(kRed), blue = Colour(kBlue), green = Colour(kGreen), yellow = Colour(kYellow);
  ExpectShown(Picture(12, 4, menu).Fill(0, 0, 4, 4, red), "first frame");
  ExpectShown(Picture(12, 4, menu).Fill(0, 0, 2, 4, red).Fill(2, 0, 6, 4, blue), "second frame over the first");
  ExpectShown(Picture(12, 4, menu).Fill(0, 0, 4, 4, red).Fill(4, 0, 8, 4, green),
              "what lay under the second frame put back, third frame drawn");
  ExpectShown(Picture(12, 4, menu).Fill(0, 0, 4, 4, red).Fill(4, 0, 8, 4, face).Fill(8, 0, 12, 4, yellow),
              "third frame's rectangle cleared to the fill colour, fourth frame drawn");
  ExpectShown(Picture(12, 4, face).Fill(0, 0, 4, 4, red), "whole picture cleared, first frame drawn again");
  ExpectShown(Picture(12, 4, face).Fill(0, 0, 2, 4, red).Fill(2, 0, 6, 4, blue), "second frame again");
  ExpectShown(Picture(12, 4, face).Fill(0, 0, 4, 4, red).Fill(4, 0, 8, 4, green), "third frame again");

  // A second Display while the animation runs starts nothing more.
  EXPECT_FALSE(control.Display());
  EXPECT_TRUE(control.IsAnimating());
}

// Red, cleared to the fill colour; green for `delay`; blue.
GifBuilder LongSecondFrame(std::uint16_t delay = kLongDelay) {
  GifBuilder gif;
  gif.Header("89a", 12, 4, kColours);
  gif.Control(kWatchDelay, kBackground).SolidImage(0, 0, 4, 4, kRed);
  gif.Control(delay, kKeep).SolidImage(4, 0, 4, 4, kGreen);
  gif.Control(kWatchDelay, kKeep).SolidImage(8, 0, 4, 4, kBlue).Trailer();
  return gif;
}

TEST_F(PictureAnimation, ClearPictureEndsTheThreadWithinOneWaitAndTheControlLoadsAgain) {
  ASSERT_TRUE(Load(LongSecondFrame()));
  control.Display();
  ExpectShown(Picture(12, 4, menu).Fill(0, 0, 4, 4, face).Fill(4, 0, 8, 4, Colour(kGreen)), "the long frame");

  const auto start = Clock::now();
  control.ClearPicture();
  EXPECT_LT(Clock::now() - start, 1s) << "the stop waited out the frame's 10 s delay";
  EXPECT_FALSE(control.IsAnimating());
  EXPECT_FALSE(control.Display());

  GifBuilder still;
  still.Header("89a", 3, 2, kColours).SolidImage(0, 0, 3, 2, kYellow).Trailer();
  ASSERT_TRUE(Load(still));
  EXPECT_TRUE(control.Display());
  ExpectShown(Picture(3, 2, Colour(kYellow)), "the new picture");
}

TEST_F(PictureAnimation, LoadingOverAnAnimationStopsIt) {
  ASSERT_TRUE(Load(LongSecondFrame()));
  control.Display();
  ASSERT_TRUE(control.IsAnimating());
  const auto start = Clock::now();
  ASSERT_TRUE(Load(LongSecondFrame()));
  EXPECT_LT(Clock::now() - start, 1s);
  EXPECT_FALSE(control.IsAnimating());
  ExpectShown(Picture(12, 4, menu), "a fresh back buffer");
}

TEST_F(PictureAnimation, StopThenDisplayResumesAtTheFrameShown) {
  constexpr std::uint16_t kResumedDelay = 150;  // 1.5 s
  ASSERT_TRUE(Load(LongSecondFrame(kResumedDelay)));
  control.Display();
  const Picture long_frame = Picture(12, 4, menu).Fill(0, 0, 4, 4, face).Fill(4, 0, 8, 4, Colour(kGreen));
  ExpectShown(long_frame, "the long frame");

  const auto stop_start = Clock::now();
  control.StopAnimation();
  EXPECT_LT(Clock::now() - stop_start, 1s);
  EXPECT_FALSE(control.IsAnimating());
  Sleep(150);
  ExpectShown(long_frame, "the frame stays after the stop");

  // The resume draws the long frame again and shows it for its whole delay, then goes on to
  // the third frame; the first frame does not come back in between.
  const auto resume = Clock::now();
  EXPECT_FALSE(control.Display());
  bool first_frame_seen = false;
  Picture shown;
  const Picture third = Picture(long_frame).Fill(8, 0, 12, 4, Colour(kBlue));
  EXPECT_TRUE(test::WaitForWindow(control.GetSafeHwnd(), third, 1500ms + kShowTimeout, &shown, [&](const Picture& p) {
    if (p.at(0, 0) == Colour(kRed)) first_frame_seen = true;
  })) << test::Describe(shown);
  EXPECT_FALSE(first_frame_seen);
  EXPECT_GE(Clock::now() - resume, 1450ms) << "the resumed frame was not shown for its full delay";
}

TEST_F(PictureAnimation, DestroyingTheWindowStopsTheThread) {
  ASSERT_TRUE(Load(LongSecondFrame()));
  control.Display();
  ASSERT_TRUE(control.IsAnimating());
  const auto start = Clock::now();
  ::DestroyWindow(control.GetSafeHwnd());
  EXPECT_LT(Clock::now() - start, 1s);
  EXPECT_FALSE(control.IsAnimating());
  EXPECT_EQ(control.GetSafeHwnd(), nullptr);
  EXPECT_FALSE(control.Display());  // no window: nothing starts again
}

// A dialog-like panel with a static control 1004 that the picture control attaches to.
struct Panel {
  Panel() {
    window = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 100, 100, 60, test::TestParentWindow(),
                               nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 5, 5, 20, 20, window,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStaticId)), ::GetModuleHandleW(nullptr), nullptr);
  }
  ~Panel() {
    if (::IsWindow(window)) ::DestroyWindow(window);
  }
  HWND picture() const { return ::GetDlgItem(window, kStaticId); }

  static constexpr int kStaticId = 1004;
  HWND window = nullptr;
};

class PictureAttached : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr))); }
  void TearDown() override { ::OleUninitialize(); }

  static void LoadAndPlay(CPictureEx& control) {
    const Bytes gif = LongSecondFrame().bytes();
    UniqueGlobal block = test::GlobalFromBytes(gif);
    ASSERT_TRUE(control.LoadFromMemory(block.get(), static_cast<DWORD>(gif.size())));
    control.Display();
    ASSERT_TRUE(control.IsAnimating());
  }
};

TEST_F(PictureAttached, DestroyingTheDialogStopsTheThread) {
  Panel panel;
  ASSERT_NE(panel.picture(), nullptr);
  CPictureEx control;
  ASSERT_TRUE(control.Attach(panel.picture()));
  EXPECT_FALSE(control.Attach(panel.window));  // one window per control
  LoadAndPlay(control);
  RECT r{};
  ::GetWindowRect(panel.picture(), &r);
  EXPECT_EQ(r.right - r.left, 12);
  EXPECT_EQ(r.bottom - r.top, 4);

  // The panel's destruction takes the control's window along, before the control goes.
  const auto start = Clock::now();
  ::DestroyWindow(panel.window);
  EXPECT_LT(Clock::now() - start, 1s) << "the stop waited out the frame's 10 s delay";
  EXPECT_FALSE(control.IsAnimating());
  EXPECT_EQ(control.GetSafeHwnd(), nullptr);
}

TEST_F(PictureAttached, DestructionOfTheControlStopsTheThreadAndLeavesTheWindow) {
  Panel panel;
  {
    CPictureEx control;
    ASSERT_TRUE(control.Attach(panel.picture()));
    LoadAndPlay(control);
  }
  // The window outlives the control, unsubclassed: its messages reach the static control only.
  ASSERT_TRUE(::IsWindow(panel.picture()));
  ::InvalidateRect(panel.picture(), nullptr, TRUE);
  test::PumpMessages();
  EXPECT_TRUE(::DestroyWindow(panel.window));
}

}  // namespace
}  // namespace pathmoor
