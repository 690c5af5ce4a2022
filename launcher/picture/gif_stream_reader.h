// Walks a GIF held whole in memory block by block, counts its graphic blocks and cuts each
// one out as a self-contained one-frame GIF stream. Decodes no pixels. Portable: no Windows
// headers.
//
// Ownership and lifetime: the reader borrows the data (which must outlive it) and the
// allocator (which must outlive every stream it hands out). One reader serves one load and
// is used by one thread.
//
// Whatever the input, the reader never reads a byte at or past the data length: every test
// that would need such a byte gives the unknown or invalid result.
#pragma once

#include <cstdint>

#include "picture/frame_record.h"
#include "picture/frame_stream.h"

namespace pathmoor {

// Kind of the block at the reader's position.
enum GifBlockKind : int {
  GifBlockUnknown = 0,      // any other byte, an unlisted extension label, or no byte at all
  GifBlockApplication = 1,  // 0x21 0xFF
  GifBlockComment = 2,      // 0x21 0xFE
  GifBlockControl = 3,      // 0x21 0xF9, graphic control extension
  GifBlockPlainText = 4,    // 0x21 0x01
  GifBlockImage = 5,        // 0x2C, image descriptor and its data
  GifBlockTrailer = 6,      // 0x3B
};

class GifStreamReader {
 public:
  // Length of signature, version and logical screen descriptor.
  static constexpr std::uint32_t kHeaderBytes = 13;

  GifStreamReader(const std::uint8_t* data, std::uint32_t length, FrameStreamAllocator& allocator) noexcept
      : data_(data), length_(data == nullptr ? 0 : length), allocator_(allocator) {}
  GifStreamReader(const GifStreamReader&) = delete;
  GifStreamReader& operator=(const GifStreamReader&) = delete;

  // True for a buffer of 6 bytes or more that begins "GIF87a" or "GIF89a".
  bool IsGifStream() const noexcept;

  // Reads the logical screen descriptor: screen size and global colour table size, and moves
  // to the first block after the table. False, changing nothing, below 13 bytes.
  bool ReadScreenDescriptor() noexcept;

  GifBlockKind PeekBlockKind() const noexcept;

  // Bytes of the data sub-block chain starting at `offset`, its zero terminator included;
  // 0 when the chain is not terminated within the data.
  std::uint32_t GetChainLength(std::uint32_t offset) const noexcept;

  // Length of the block at the position: -1 for an unknown block, 0 for an invalid one (a
  // chain not terminated within the data, or an image descriptor cut off by the end).
  std::int64_t GetBlockLength() const noexcept;

  // Moves past the block at the position. False, position unchanged, for an unknown or
  // invalid block or one that would end beyond the data.
  bool SkipBlock() noexcept;

  // Moves past one graphic block: leading application and comment extensions, an optional
  // graphic control extension with any extensions after it, and the image or plain text.
  // False at the trailer, at an unknown block, or at an invalid or cut-off block.
  bool SkipGraphicBlock() noexcept;

  // Number of graphic blocks from the first block after the colour table on, up to the first
  // block that ends the walk.
  std::uint32_t CountGraphicBlocks() noexcept;

  // Back to the first block after the global colour table.
  void Rewind() noexcept;

  // The next graphic block as a one-frame GIF stream (header, screen descriptor and global
  // colour table of the source, the block's bytes as one run, trailer), with the frame's
  // delay, disposal and, for an image, its rectangle written to `frame`. An empty stream when
  // there is no further frame or its block cannot be allocated. For a plain text block the
  // rectangle fields of `frame` are left as they were.
  FrameStream ExtractFrameStream(FrameInfo& frame) noexcept;

  std::uint32_t Position() const noexcept { return position_; }
  std::uint32_t ScreenWidth() const noexcept { return screen_width_; }
  std::uint32_t ScreenHeight() const noexcept { return screen_height_; }
  std::int32_t ColourTableBytes() const noexcept { return colour_table_bytes_; }

 private:
  bool HasByte(std::uint64_t offset) const noexcept { return offset < length_; }
  std::uint32_t ReadU16(std::uint32_t offset) const noexcept;
  bool SkipWhile(bool (*keep_skipping)(GifBlockKind)) noexcept;

  const std::uint8_t* data_;
  std::uint32_t length_;
  FrameStreamAllocator& allocator_;
  std::uint32_t position_ = 0;
  std::int32_t colour_table_bytes_ = 0;
  std::uint32_t screen_width_ = 0;
  std::uint32_t screen_height_ = 0;
};

}  // namespace pathmoor
