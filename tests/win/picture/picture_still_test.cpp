// The picture control with still pictures: loading from file and memory, sizing, rendering,
// and the loads that must fail.
#include <windows.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include "picture/picture_ex.h"
#include "win/picture/picture_test_support.h"

namespace pathmoor {
namespace {

using namespace std::chrono_literals;
using test::Bytes;
using test::GifBuilder;
using test::Picture;

constexpr int kLeft = 40;
constexpr int kTop = 30;

class PictureStill : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
    ASSERT_TRUE(control.Create(test::TestParentWindow(), kLeft, kTop, 0));
  }
  void TearDown() override { ::OleUninitialize(); }

  BOOL LoadBytes(const Bytes& bytes) {
    UniqueGlobal block = test::GlobalFromBytes(bytes);
    return control.LoadFromMemory(block.get(), static_cast<DWORD>(bytes.size()));
  }
  SIZE WindowSize() const {
    RECT r{};
    ::GetWindowRect(control.GetSafeHwnd(), &r);
    return {r.right - r.left, r.bottom - r.top};
  }
  POINT WindowPosition() const {
    RECT r{};
    ::GetWindowRect(control.GetSafeHwnd(), &r);
    ::MapWindowPoints(HWND_DESKTOP, test::TestParentWindow(), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top};
  }

  CPictureEx control;
};

// A picture in which every pixel differs, so that a shift or a flip shows.
Picture Gradient(int width, int height) {
  Picture picture(width, height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.Fill(x, y, x + 1, y + 1, RGB(20 + x * 25, 30 + y * 30, 200 - x * 10 - y * 5));
    }
  }
  return picture;
}

TEST_F(PictureStill, BitmapFileIsSizedFromItsHimetricSizeAndRendered) {
  const Picture picture = Gradient(8, 6);
  const std::wstring path = test::WriteTempFile(L"still.bmp", test::BmpFile(picture));
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(control.LoadFromFile(path.c_str()));
  ::DeleteFileW(path.c_str());

  // 8 x 6 pixels at 96 dots per inch come back as 8 x 6 from HIMETRIC.
  EXPECT_EQ(WindowSize().cx, 8);
  EXPECT_EQ(WindowSize().cy, 6);
  EXPECT_EQ(WindowPosition().x, kLeft);
  EXPECT_EQ(WindowPosition().y, kTop);
  EXPECT_TRUE(control.Display());
  EXPECT_FALSE(control.IsAnimating());
  Picture shown;
  EXPECT_TRUE(test::WaitForWindow(control.GetSafeHwnd(), picture, 2s, &shown)) << test::Describe(shown);

  // Display of a still picture can be repeated.
  EXPECT_TRUE(control.Display());
}

TEST_F(PictureStill, OneFrameGifIsAStillPictureSizedFromItsScreen) {
  const std::vector<test::Rgb> colours = {{200, 10, 10}, {10, 180, 10}, {10, 10, 160}, {250, 250, 250}};
  Bytes pixels;
  Picture expected(5, 3, 0);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      const std::uint8_t index = static_cast<std::uint8_t>((x + 2 * y) % 4);
      pixels.push_back(index);
      expected.Fill(x, y, x + 1, y + 1, test::ColourOf(colours[index]));
    }
  }
  GifBuilder g;
  g.Header("89a", 5, 3, colours).Control(50, 2).Image(0, 0, 5, 3, pixels).Trailer();
  ASSERT_TRUE(LoadBytes(g.bytes()));
  EXPECT_EQ(WindowSize().cx, 5);
  EXPECT_EQ(WindowSize().cy, 3);
  EXPECT_TRUE(control.Display());
  EXPECT_FALSE(control.IsAnimating());
  Picture shown;
  EXPECT_TRUE(test::WaitForWindow(control.GetSafeHwnd(), expected, 2s, &shown)) << test::Describe(shown);

  // The size is the logical screen's even where the image is smaller.
  GifBuilder small;
  small.Header("89a", 31, 17, colours).SolidImage(2, 3, 4, 4, 1).Trailer();
  ASSERT_TRUE(LoadBytes(small.bytes()));
  EXPECT_EQ(WindowSize().cx, 31);
  EXPECT_EQ(WindowSize().cy, 17);
  EXPECT_EQ(control.GetPictureSize().cx, 31);
}

TEST_F(PictureStill, LoadsThatFailLeaveNothingToDisplay) {
  GifBuilder no_frames;
  no_frames.Header("89a", 4, 4, {{1, 2, 3}}).Comment("only a comment").Trailer();
  GifBuilder unknown_first;
  unknown_first.Header("89a", 4, 4, {{1, 2, 3}}).Extension(0xF0, {1}).SolidImage(0, 0, 4, 4, 0).Trailer();
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"not a picture", Bytes(64, 0x5A)},
      {"gif without screen descriptor", {'G', 'I', 'F', '8', '9', 'a', 4, 0, 4, 0}},
      {"gif without graphic block", no_frames.bytes()},
      {"gif starting with an unknown extension", unknown_first.bytes()},
  };
  const Picture good = Gradient(3, 3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(LoadBytes(test::BmpFile(good)));  // something loaded, to be replaced
    EXPECT_FALSE(LoadBytes(c.bytes));
    EXPECT_FALSE(control.Display());
  }

  EXPECT_FALSE(control.LoadFromFile(L"Z:\\no\\such\\folder\\picture.gif"));
  const std::wstring empty = test::WriteTempFile(L"empty.gif", {});
  EXPECT_FALSE(control.LoadFromFile(empty.c_str()));
  ::DeleteFileW(empty.c_str());
  EXPECT_FALSE(control.LoadFromFile(nullptr));

  // A length beyond the block is refused rather than read.
  UniqueGlobal block = test::GlobalFromBytes(test::BmpFile(good));
  EXPECT_FALSE(control.LoadFromMemory(block.get(), static_cast<DWORD>(::GlobalSize(block.get()) + 1)));
  EXPECT_FALSE(control.Display());

  // And the control loads again afterwards.
  EXPECT_TRUE(control.LoadFromMemory(block.get(), static_cast<DWORD>(test::BmpFile(good).size())));
  EXPECT_TRUE(control.Display());
}

// The largest screen a GIF can state needs a back buffer beyond what can be made: the load
// fails cleanly, and the control is empty.
TEST_F(PictureStill, ScreenTooLargeForABackBufferFailsTheLoad) {
  GifBuilder g;
  g.Header("89a", 0xFFFF, 0xFFFF, {{1, 2, 3}}).Control(5, 0).SolidImage(0, 0, 2, 2, 0);
  g.Control(5, 0).SolidImage(2, 2, 2, 2, 0).Trailer();
  EXPECT_FALSE(LoadBytes(g.bytes()));
  EXPECT_FALSE(control.Display());
  EXPECT_FALSE(control.IsAnimating());
}

TEST(PictureWindowless, NothingLoadsWithoutAWindow) {
  CPictureEx control;
  UniqueGlobal block = test::GlobalFromBytes(test::BmpFile(Picture(2, 2, RGB(1, 2, 3))));
  EXPECT_FALSE(control.LoadFromMemory(block.get(), 10));
  EXPECT_FALSE(control.Display());
  EXPECT_FALSE(control.Attach(nullptr));
}

}  // namespace
}  // namespace pathmoor
