// Bitmaps and cursors: their stored form (header, size, depth, row order), the colours where
// they are given, and what the platform's loaders make of them.
#include <cstring>

#include "vantel_builds.h"

namespace vantel_test {
namespace {

constexpr uint32_t kInfoHeaderSize = 40;
constexpr size_t kPaletteEntrySize = 4;

// The header of a bitmap resource (the resource is the DIB without the file header).
BITMAPINFOHEADER InfoHeader(std::span<const uint8_t> bytes) {
  BITMAPINFOHEADER header = {};
  if (bytes.size() >= sizeof header) {
    std::memcpy(&header, bytes.data(), sizeof header);
  } else {
    ADD_FAILURE() << "a bitmap of " << bytes.size() << " bytes has no header";
  }
  return header;
}

size_t PaletteEntries(const BITMAPINFOHEADER& h) { return h.biClrUsed ? h.biClrUsed : size_t{1} << h.biBitCount; }

size_t RowBytes(const BITMAPINFOHEADER& h) { return (static_cast<size_t>(h.biWidth) * h.biBitCount + 31) / 32 * 4; }

struct BitmapCase {
  WORD id;
  LONG width;
  LONG height;
  WORD bits;
};

const BitmapCase kBitmaps[] = {
    {32012, 189, 18, 4}, {32031, 148, 18, 4}, {32021, 152, 15, 4}, {32016, 48, 48, 4},   {32017, 48, 48, 4},
    {32019, 16, 16, 4},  {32027, 16, 16, 4},  {32026, 120, 42, 8}, {32030, 520, 317, 4},
};

using Bitmaps = EachBuild;
VANTEL_EACH_BUILD(Bitmaps);

TEST_P(Bitmaps, AreUncompressedBottomUpDibsOfTheirSizeAndDepth) {
  for (const BitmapCase& c : kBitmaps) {
    SCOPED_TRACE("bitmap " + std::to_string(c.id));
    const auto bytes = ResourceBytes(module(), RT_BITMAP, c.id);
    const BITMAPINFOHEADER h = InfoHeader(bytes);
    EXPECT_EQ(h.biSize, kInfoHeaderSize);
    EXPECT_EQ(h.biWidth, c.width);
    EXPECT_EQ(h.biHeight, c.height) << "a positive height: rows stored bottom-up";
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biBitCount, c.bits);
    EXPECT_EQ(h.biCompression, static_cast<DWORD>(BI_RGB));
    EXPECT_LE(PaletteEntries(h), size_t{1} << c.bits);
    EXPECT_EQ(bytes.size(), kInfoHeaderSize + kPaletteEntrySize * PaletteEntries(h) + RowBytes(h) * c.height);
  }
}

// The panels and the print toolbar's blank images are one colour throughout.
TEST_P(Bitmaps, UniformBitmapsHaveTheirOneColour) {
  const struct {
    WORD id;
    COLORREF colour;
  } cases[] = {{32016, RGB(128, 128, 128)}, {32017, RGB(192, 192, 192)}, {32021, RGB(192, 192, 192)}};
  for (const auto& c : cases) {
    SCOPED_TRACE("bitmap " + std::to_string(c.id));
    const auto bytes = ResourceBytes(module(), RT_BITMAP, c.id);
    const BITMAPINFOHEADER h = InfoHeader(bytes);
    ASSERT_EQ(h.biBitCount, 4);
    const auto* palette = reinterpret_cast<const RGBQUAD*>(bytes.data() + kInfoHeaderSize);
    const size_t pixels_at = kInfoHeaderSize + kPaletteEntrySize * PaletteEntries(h);
    ASSERT_EQ(bytes.size(), pixels_at + RowBytes(h) * h.biHeight);
    size_t wrong = 0;
    for (LONG y = 0; y < h.biHeight; ++y) {
      for (LONG x = 0; x < h.biWidth; ++x) {
        const uint8_t pair = bytes[pixels_at + y * RowBytes(h) + x / 2];
        const RGBQUAD& q = palette[x % 2 ? pair & 0x0F : pair >> 4];
        wrong += RGB(q.rgbRed, q.rgbGreen, q.rgbBlue) != c.colour;
      }
    }
    EXPECT_EQ(wrong, 0u) << "pixels of another colour";
  }
}

TEST_P(Bitmaps, PlatformLoadsEachAtItsSizeAndDepth) {
  for (const BitmapCase& c : kBitmaps) {
    SCOPED_TRACE("bitmap " + std::to_string(c.id));
    auto* bitmap = static_cast<HBITMAP>(
        ::LoadImageW(module(), MAKEINTRESOURCEW(c.id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(bitmap, nullptr);
    DIBSECTION dib = {};
    ASSERT_EQ(::GetObjectW(bitmap, sizeof dib, &dib), static_cast<int>(sizeof dib));
    EXPECT_EQ(dib.dsBm.bmWidth, c.width);
    EXPECT_EQ(dib.dsBm.bmHeight, c.height);
    EXPECT_EQ(dib.dsBmih.biBitCount, c.bits);
    ::DeleteObject(bitmap);
  }
}

// ---------------------------------------------------------------------------------------------
// Cursors: 32 x 32 monochrome, each alone in its group. The cursor resource is the hotspot
// (two words) and the image: header, two-colour palette, XOR mask and AND mask.

constexpr LONG kCursorSize = 32;
constexpr uint32_t kCursorBytes = 4 + kInfoHeaderSize + 2 * kPaletteEntrySize + 2 * (kCursorSize * kCursorSize / 8);
constexpr WORD kCursorDirectoryType = 2;
constexpr size_t kGroupHeaderBytes = 6;
constexpr size_t kGroupEntryBytes = 14;

struct CursorCase {
  WORD group;
  WORD cursor;
  POINT hotspot;
};

const CursorCase kCursors[] = {
    {32014, 1, {15, 14}},  // magnifying glass, hotspot at the centre of the lens
    {32029, 2, {0, 0}},    // not-allowed sign
};

using Cursors = EachBuild;
VANTEL_EACH_BUILD(Cursors);

TEST_P(Cursors, EachGroupHoldsOneMonochromeCursorWithItsHotspot) {
  for (const CursorCase& c : kCursors) {
    SCOPED_TRACE("cursor group " + std::to_string(c.group));
    const auto group = ResourceBytes(module(), RT_GROUP_CURSOR, c.group);
    ASSERT_EQ(group.size(), kGroupHeaderBytes + kGroupEntryBytes);
    EXPECT_EQ(WordAt(group, 0), 0);
    EXPECT_EQ(WordAt(group, 2), kCursorDirectoryType);
    EXPECT_EQ(WordAt(group, 4), 1) << "cursors in the group";
    EXPECT_EQ(WordAt(group, 6), kCursorSize) << "width";
    EXPECT_EQ(WordAt(group, 8), 2 * kCursorSize) << "height of the XOR and AND masks";
    EXPECT_EQ(WordAt(group, 10), 1) << "planes";
    EXPECT_EQ(WordAt(group, 12), 1) << "bits per pixel";
    EXPECT_EQ(DwordAt(group, 14), kCursorBytes);
    EXPECT_EQ(WordAt(group, 18), c.cursor);

    const auto cursor = ResourceBytes(module(), RT_CURSOR, c.cursor);
    ASSERT_EQ(cursor.size(), kCursorBytes);
    EXPECT_EQ(WordAt(cursor, 0), c.hotspot.x);
    EXPECT_EQ(WordAt(cursor, 2), c.hotspot.y);
    const BITMAPINFOHEADER h = InfoHeader(cursor.subspan(4));
    EXPECT_EQ(h.biSize, kInfoHeaderSize);
    EXPECT_EQ(h.biWidth, kCursorSize);
    EXPECT_EQ(h.biHeight, 2 * kCursorSize);
    EXPECT_EQ(h.biBitCount, 1);
    EXPECT_EQ(h.biCompression, static_cast<DWORD>(BI_RGB));
  }
}

TEST_P(Cursors, PlatformLoadsEachWithItsHotspot) {
  for (const CursorCase& c : kCursors) {
    SCOPED_TRACE("cursor group " + std::to_string(c.group));
    auto* cursor = static_cast<HCURSOR>(
        ::LoadImageW(module(), MAKEINTRESOURCEW(c.group), IMAGE_CURSOR, kCursorSize, kCursorSize, 0));
    ASSERT_NE(cursor, nullptr);
    ICONINFO info = {};
    ASSERT_TRUE(::GetIconInfo(cursor, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, static_cast<DWORD>(c.hotspot.x));
    EXPECT_EQ(info.yHotspot, static_cast<DWORD>(c.hotspot.y));
    EXPECT_EQ(info.hbmColor, nullptr) << "a monochrome cursor has only its mask bitmap";
    BITMAP mask = {};
    ASSERT_TRUE(::GetObjectW(info.hbmMask, sizeof mask, &mask));
    EXPECT_EQ(mask.bmWidth, kCursorSize);
    EXPECT_EQ(mask.bmHeight, 2 * kCursorSize);
    ::DeleteObject(info.hbmMask);
    if (info.hbmColor) {
      ::DeleteObject(info.hbmColor);
    }
    ::DestroyCursor(cursor);
  }
}

}  // namespace
}  // namespace vantel_test
