#include "picture/gif_stream_reader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <string_view>

#include "host/picture/gif_reader_cases.h"

namespace pathmoor {
namespace test {
// Names the case in test output instead of dumping its bytes.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }
}  // namespace test

namespace {

using test::Bytes;
using test::GifBuilder;

HeapFrameAllocator heap;

// The reader over an exactly sized copy, so that a read past the data is a read past a heap
// block (which the sanitizer builds of the fuzz target report).
struct ExactCopy {
  explicit ExactCopy(const Bytes& bytes) : data(new std::uint8_t[bytes.size() + (bytes.empty() ? 1 : 0)]), size(bytes.size()) {
    if (!bytes.empty()) std::memcpy(data.get(), bytes.data(), bytes.size());
  }
  std::unique_ptr<std::uint8_t[]> data;
  std::size_t size;
};

struct Extracted {
  FrameInfo info;
  Bytes stream;
};

std::vector<Extracted> ExtractAll(GifStreamReader& reader) {
  std::vector<Extracted> frames;
  reader.Rewind();
  for (;;) {
    FrameInfo info;
    info.nLeft = info.nTop = info.nWidth = info.nHeight = test::kUntouched;
    FrameStream stream = reader.ExtractFrameStream(info);
    if (!stream) break;
    frames.push_back({info, Bytes(stream.data(), stream.data() + stream.size())});
  }
  return frames;
}

class ReaderCaseTest : public testing::TestWithParam<test::ReaderCase> {};

TEST_P(ReaderCaseTest, CountsAndCutsOutEveryFrame) {
  const test::ReaderCase& c = GetParam();
  ExactCopy copy(c.bytes);
  GifStreamReader reader(copy.data.get(), static_cast<std::uint32_t>(copy.size), heap);
  ASSERT_TRUE(reader.IsGifStream());
  ASSERT_TRUE(reader.ReadScreenDescriptor());
  EXPECT_EQ(reader.Position(), c.header_bytes);
  EXPECT_EQ(reader.CountGraphicBlocks(), c.count);

  const std::vector<Extracted> frames = ExtractAll(reader);
  ASSERT_EQ(frames.size(), c.frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    const test::ExpectedFrame& want = c.frames[i];
    const FrameInfo& got = frames[i].info;
    EXPECT_EQ(got.nDelay, want.delay);
    EXPECT_EQ(got.nDisposal, want.disposal);
    EXPECT_EQ(got.nLeft, want.left);
    EXPECT_EQ(got.nTop, want.top);
    EXPECT_EQ(got.nWidth, want.width);
    EXPECT_EQ(got.nHeight, want.height);

    Bytes expected(c.bytes.begin(), c.bytes.begin() + static_cast<std::ptrdiff_t>(c.header_bytes));
    expected.insert(expected.end(), c.bytes.begin() + static_cast<std::ptrdiff_t>(want.run_begin),
                    c.bytes.begin() + static_cast<std::ptrdiff_t>(want.run_end));
    expected.push_back(0x3B);
    EXPECT_EQ(frames[i].stream, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Gifs, ReaderCaseTest, testing::ValuesIn(test::ReaderCases()),
                         [](const testing::TestParamInfo<test::ReaderCase>& param) {
                           std::string name;
                           for (char ch : param.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

TEST(GifStreamReader, RecognisesOnlyTheTwoVersions) {
  const struct {
    std::string_view bytes;
    bool gif;
  } cases[] = {
      {"GIF89a", true},      {"GIF87a", true},   {"GIF87a\x01\x00", true}, {"GIF88a", false},
      {"GIF89b", false},     {"gif89a", false},  {"GIF89", false},         {"", false},
      {"\x89PNG\r\n", false}, {"BM\0\0\0\0", false},
  };
  for (const auto& c : cases) {
    const Bytes bytes(c.bytes.begin(), c.bytes.end());
    ExactCopy copy(bytes);
    GifStreamReader reader(copy.data.get(), static_cast<std::uint32_t>(copy.size), heap);
    EXPECT_EQ(reader.IsGifStream(), c.gif) << testing::PrintToString(std::string(c.bytes));
  }
  GifStreamReader none(nullptr, 100, heap);
  EXPECT_FALSE(none.IsGifStream());
  EXPECT_FALSE(none.ReadScreenDescriptor());
}

TEST(GifStreamReader, ReadsScreenDescriptor) {
  GifBuilder g;
  g.Header("89a", 0x1234, 0xFFFF);
  ExactCopy whole(g.bytes());
  GifStreamReader reader(whole.data.get(), 13, heap);
  ASSERT_TRUE(reader.ReadScreenDescriptor());
  EXPECT_EQ(reader.ScreenWidth(), 0x1234u);
  EXPECT_EQ(reader.ScreenHeight(), 0xFFFFu);
  EXPECT_EQ(reader.ColourTableBytes(), 0);
  EXPECT_EQ(reader.Position(), 13u);

  GifStreamReader short_reader(whole.data.get(), 12, heap);
  EXPECT_FALSE(short_reader.ReadScreenDescriptor());
  EXPECT_EQ(short_reader.Position(), 0u);

  // The table size field n announces 3 x 2^(n+1) bytes; the table need not be present.
  for (std::uint8_t n = 0; n < 8; ++n) {
    Bytes bytes = g.bytes();
    bytes[10] = static_cast<std::uint8_t>(0x80 | n);
    GifStreamReader table_reader(bytes.data(), static_cast<std::uint32_t>(bytes.size()), heap);
    ASSERT_TRUE(table_reader.ReadScreenDescriptor());
    const std::int32_t table = 3 * (2 << n);
    EXPECT_EQ(table_reader.ColourTableBytes(), table) << int{n};
    EXPECT_EQ(table_reader.Position(), 13u + static_cast<std::uint32_t>(table));
    EXPECT_EQ(table_reader.PeekBlockKind(), GifBlockUnknown);  // beyond the data
    EXPECT_EQ(table_reader.CountGraphicBlocks(), 0u);
  }
}

// One block after a 13-byte header with no colour table: its kind and length.
TEST(GifStreamReader, KindAndLengthOfEachBlock) {
  const struct {
    const char* name;
    Bytes block;
    GifBlockKind kind;
    std::int64_t length;
  } cases[] = {
      {"application", {0x21, 0xFF, 11, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', '1', '.', '0', 2, 9, 9, 0}, GifBlockApplication, 18},
      {"comment", {0x21, 0xFE, 3, 'a', 'b', 'c', 1, 'd', 0}, GifBlockComment, 9},
      {"comment, empty chain", {0x21, 0xFE, 0}, GifBlockComment, 3},
      {"control, size byte ignored", {0x21, 0xF9, 0x09, 0, 0, 0, 0, 0, 0x2C}, GifBlockControl, 8},
      {"control, cut off", {0x21, 0xF9, 0x04}, GifBlockControl, 8},
      {"control, one byte short", {0x21, 0xF9, 0x04, 0, 0, 0, 0}, GifBlockControl, 8},
      {"control ending at the data length", {0x21, 0xF9, 0x04, 0, 0, 0, 0, 0}, GifBlockControl, 8},
      {"plain text", {0x21, 0x01, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'x', 0}, GifBlockPlainText, 18},
      {"image", {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0x00, 2, 2, 0x4C, 0x01, 0}, GifBlockImage, 15},
      {"image with local table", {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0, 2, 1, 0x44, 0}, GifBlockImage, 20},
      {"image descriptor cut off", {0x2C, 0, 0, 0, 0, 1, 0, 1, 0}, GifBlockImage, 0},
      {"image without data", {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0x00}, GifBlockImage, 0},
      {"image, local table past the end", {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0x87, 0, 0}, GifBlockImage, 0},
      {"image, chain not terminated", {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0x00, 2, 3, 1, 2, 3}, GifBlockImage, 0},
      {"image, sub-block past the end", {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0x00, 2, 200, 1, 2, 0}, GifBlockImage, 0},
      {"trailer", {0x3B}, GifBlockTrailer, 1},
      {"unknown label", {0x21, 0xF0, 1, 0, 0}, GifBlockUnknown, -1},
      {"introducer as last byte", {0x21}, GifBlockUnknown, -1},
      {"other byte", {0x00, 0x3B}, GifBlockUnknown, -1},
      {"end of data", {}, GifBlockUnknown, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GifBuilder g;
    g.Header("89a", 1, 1).Raw(c.block);
    ExactCopy copy(g.bytes());
    GifStreamReader reader(copy.data.get(), static_cast<std::uint32_t>(copy.size), heap);
    ASSERT_TRUE(reader.ReadScreenDescriptor());
    EXPECT_EQ(reader.PeekBlockKind(), c.kind);
    EXPECT_EQ(reader.GetBlockLength(), c.length);
    // A skip moves exactly past a valid block that fits, and otherwise stays put.
    const bool fits = c.length > 0 && 13 + c.length <= static_cast<std::int64_t>(copy.size);
    EXPECT_EQ(reader.SkipBlock(), fits);
    EXPECT_EQ(reader.Position(), 13u + (fits ? static_cast<std::uint32_t>(c.length) : 0u));
  }
}

TEST(GifStreamReader, ChainLength) {
  const Bytes bytes = {0, 2, 7, 7, 0, 1, 9, 3, 1, 2};
  GifStreamReader reader(bytes.data(), static_cast<std::uint32_t>(bytes.size()), heap);
  EXPECT_EQ(reader.GetChainLength(0), 1u);   // a chain that begins with its terminator
  EXPECT_EQ(reader.GetChainLength(1), 4u);   // 2 7 7 0
  EXPECT_EQ(reader.GetChainLength(5), 0u);   // 1 9 | 3 1 2 ... runs off the end
  EXPECT_EQ(reader.GetChainLength(9), 0u);   // a length byte as the last byte
  EXPECT_EQ(reader.GetChainLength(10), 0u);  // at the data length
  EXPECT_EQ(reader.GetChainLength(0xFFFFFFFFu), 0u);
}

TEST(GifStreamReader, ExtractedStreamByteForByte) {
  // Two colours; a comment, then two frames; no trailer after the second.
  const Bytes gif = {
      'G', 'I', 'F', '8', '9', 'a', 0x03, 0x00, 0x02, 0x00, 0x80, 0x00, 0x00,  // 3 x 2 screen
      0x10, 0x20, 0x30, 0x40, 0x50, 0x60,                                    // colour table
      0x21, 0xFE, 0x01, 'c', 0x00,                                            // comment
      0x21, 0xF9, 0x04, 0x09, 0x2A, 0x01, 0x00, 0x00,                          // delay 298, disposal 2
      0x2C, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00,              // 2 x 2 at (1, 0)
      0x02, 0x02, 0x44, 0x01, 0x00,                                            // code size, data
      0x2C, 0x00, 0x00, 0x01, 0x00, 0x03, 0x00, 0x01, 0x00, 0x00,              // 3 x 1 at (0, 1)
      0x02, 0x01, 0x44, 0x00,
  };
  const Bytes first = {
      'G', 'I', 'F', '8', '9', 'a', 0x03, 0x00, 0x02, 0x00, 0x80, 0x00, 0x00,
      0x10, 0x20, 0x30, 0x40, 0x50, 0x60,
      0x21, 0xF9, 0x04, 0x09, 0x2A, 0x01, 0x00, 0x00,
      0x2C, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00,
      0x02, 0x02, 0x44, 0x01, 0x00,
      0x3B,
  };
  const Bytes second = {
      'G', 'I', 'F', '8', '9', 'a', 0x03, 0x00, 0x02, 0x00, 0x80, 0x00, 0x00,
      0x10, 0x20, 0x30, 0x40, 0x50, 0x60,
      0x2C, 0x00, 0x00, 0x01, 0x00, 0x03, 0x00, 0x01, 0x00, 0x00,
      0x02, 0x01, 0x44, 0x00,
      0x3B,
  };
  ExactCopy copy(gif);
  GifStreamReader reader(copy.data.get(), static_cast<std::uint32_t>(copy.size), heap);
  ASSERT_TRUE(reader.ReadScreenDescriptor());
  ASSERT_EQ(reader.CountGraphicBlocks(), 2u);
  const std::vector<Extracted> frames = ExtractAll(reader);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].stream, first);
  EXPECT_EQ(frames[0].stream.size(), 43u);  // 13 + 6 + (8 + 10 + 5) + 1
  EXPECT_EQ(frames[0].info.nDelay, 298u);
  EXPECT_EQ(frames[0].info.nDisposal, 2u);
  EXPECT_EQ(frames[1].stream, second);
  EXPECT_EQ(frames[1].info.nDelay, 0xFFFFFFFFu);
  EXPECT_EQ(frames[1].info.nLeft, 0);
  EXPECT_EQ(frames[1].info.nTop, 1);
  EXPECT_EQ(frames[1].info.nWidth, 3);
  EXPECT_EQ(frames[1].info.nHeight, 1);
}

// Every prefix of a file is a file cut off at some byte: the walk finds the frames that lie
// wholly within it, the same ones as in the whole file, and nothing else.
TEST(GifStreamReader, EveryTruncationKeepsTheWholeFramesBeforeIt) {
  GifBuilder g;
  g.Header("89a", 8, 8, test::TestColours()).Application().Comment("x");
  g.Control(10, 2).SolidImage(0, 0, 8, 8, 0);
  g.Control(20, 3).Comment("y").SolidImage(2, 2, 4, 4, 1);
  g.PlainText("text");
  g.Control(30, 1).SolidImage(1, 1, 2, 2, 2).Trailer();
  const Bytes& whole = g.bytes();
  GifStreamReader whole_reader(whole.data(), static_cast<std::uint32_t>(whole.size()), heap);
  ASSERT_TRUE(whole_reader.ReadScreenDescriptor());
  ASSERT_EQ(whole_reader.CountGraphicBlocks(), 4u);
  const std::vector<Extracted> all = ExtractAll(whole_reader);

  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    ExactCopy copy(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
    GifStreamReader reader(copy.data.get(), static_cast<std::uint32_t>(cut), heap);
    if (!reader.ReadScreenDescriptor()) {
      EXPECT_LT(cut, 13u);
      continue;
    }
    const std::uint32_t count = reader.CountGraphicBlocks();
    const std::vector<Extracted> frames = ExtractAll(reader);
    ASSERT_EQ(frames.size(), count);
    ASSERT_LE(count, all.size());
    for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i].stream, all[i].stream);
  }
}

// Hands out a given number of blocks, then fails; checks that every block is freed.
class LimitedAllocator final : public FrameStreamAllocator {
 public:
  explicit LimitedAllocator(int blocks) : left_(blocks) {}
  ~LimitedAllocator() override { EXPECT_EQ(live_, 0); }
  std::uint8_t* Allocate(std::uint32_t size) noexcept override {
    if (left_ == 0) return nullptr;
    --left_;
    ++live_;
    return heap.Allocate(size);
  }
  void Free(std::uint8_t* block) noexcept override {
    --live_;
    heap.Free(block);
  }

 private:
  int left_;
  int live_ = 0;
};

TEST(GifStreamReader, FailedAllocationEndsExtractionAndKeepsEarlierFrames) {
  const test::ReaderCase c = test::ReaderCases()[2];  // two frames
  ASSERT_EQ(c.count, 2u);
  LimitedAllocator one_block(1);
  GifStreamReader reader(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size()), one_block);
  ASSERT_TRUE(reader.ReadScreenDescriptor());
  FrameInfo info;
  FrameStream first = reader.ExtractFrameStream(info);
  ASSERT_TRUE(first);
  EXPECT_EQ(first.data()[first.size() - 1], 0x3B);
  EXPECT_FALSE(reader.ExtractFrameStream(info));

  // Moving and releasing hand the block on exactly once.
  FrameStream moved = std::move(first);
  EXPECT_FALSE(first);
  std::uint8_t* released = moved.release();
  EXPECT_FALSE(moved);
  FrameStream(one_block, released, 1).reset();
}

}  // namespace
}  // namespace pathmoor
