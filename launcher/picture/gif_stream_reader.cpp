#include "picture/gif_stream_reader.h"

#include <cstring>
#include <limits>

namespace pathmoor {
namespace {

constexpr std::uint8_t kExtensionIntroducer = 0x21;
constexpr std::uint8_t kImageSeparator = 0x2C;
constexpr std::uint8_t kTrailer = 0x3B;
constexpr std::uint8_t kLabelPlainText = 0x01;
constexpr std::uint8_t kLabelControl = 0xF9;
constexpr std::uint8_t kLabelComment = 0xFE;
constexpr std::uint8_t kLabelApplication = 0xFF;

constexpr std::uint32_t kSignatureBytes = 6;
constexpr std::uint32_t kScreenWidthOffset = 6;
constexpr std::uint32_t kScreenHeightOffset = 8;
constexpr std::uint32_t kScreenPackedOffset = 10;

// Bytes before the data sub-blocks of each extension and of the image, and the fixed size of
// the graphic control extension. Block-size bytes in the stream are not checked against these.
constexpr std::uint32_t kCommentHeader = 2;
constexpr std::uint32_t kApplicationHeader = 14;
constexpr std::uint32_t kPlainTextHeader = 15;
constexpr std::uint32_t kControlBytes = 8;
constexpr std::uint32_t kImageHeader = 11;  // 10-byte descriptor and the LZW minimum code size

// Offsets within an image descriptor and a graphic control extension.
constexpr std::uint32_t kImageLeft = 1;
constexpr std::uint32_t kImageTop = 3;
constexpr std::uint32_t kImageWidth = 5;
constexpr std::uint32_t kImageHeight = 7;
constexpr std::uint32_t kImagePacked = 9;
constexpr std::uint32_t kControlPacked = 3;
constexpr std::uint32_t kControlDelay = 4;

constexpr std::uint8_t kColourTableFlag = 0x80;
constexpr std::uint8_t kColourTableSizeMask = 0x07;
constexpr int kDisposalShift = 2;
constexpr std::uint32_t kDisposalMask = 7;

// Bytes of a colour table announced by a packed byte: 3 x 2^(n+1), or 0 without the flag.
std::int32_t ColourTableBytesOf(std::uint8_t packed) {
  if ((packed & kColourTableFlag) == 0) return 0;
  return 3 * (1 << ((packed & kColourTableSizeMask) + 1));
}

bool IsLeadingExtension(GifBlockKind kind) { return kind == GifBlockApplication || kind == GifBlockComment; }

bool IsExtensionBeforeRendering(GifBlockKind kind) {
  return kind == GifBlockApplication || kind == GifBlockComment || kind == GifBlockControl;
}

bool IsRenderingBlock(GifBlockKind kind) { return kind == GifBlockImage || kind == GifBlockPlainText; }

}  // namespace

bool GifStreamReader::IsGifStream() const noexcept {
  if (length_ < kSignatureBytes) return false;
  return std::memcmp(data_, "GIF87a", kSignatureBytes) == 0 || std::memcmp(data_, "GIF89a", kSignatureBytes) == 0;
}

bool GifStreamReader::ReadScreenDescriptor() noexcept {
  if (length_ < kHeaderBytes) return false;
  screen_width_ = ReadU16(kScreenWidthOffset);
  screen_height_ = ReadU16(kScreenHeightOffset);
  colour_table_bytes_ = ColourTableBytesOf(data_[kScreenPackedOffset]);
  Rewind();
  return true;
}

GifBlockKind GifStreamReader::PeekBlockKind() const noexcept {
  if (!HasByte(position_)) return GifBlockUnknown;
  switch (data_[position_]) {
    case kImageSeparator:
      return GifBlockImage;
    case kTrailer:
      return GifBlockTrailer;
    case kExtensionIntroducer:
      break;
    default:
      return GifBlockUnknown;
  }
  const std::uint64_t label_offset = std::uint64_t{position_} + 1;
  if (!HasByte(label_offset)) return GifBlockUnknown;
  switch (data_[label_offset]) {
    case kLabelApplication:
      return GifBlockApplication;
    case kLabelComment:
      return GifBlockComment;
    case kLabelControl:
      return GifBlockControl;
    case kLabelPlainText:
      return GifBlockPlainText;
    default:
      return GifBlockUnknown;
  }
}

std::uint32_t GifStreamReader::GetChainLength(std::uint32_t offset) const noexcept {
  // 64-bit arithmetic: a length byte near the end of a 4 GiB buffer must not wrap the offset
  // back into the data.
  std::uint64_t at = offset;
  std::uint64_t total = 0;
  while (HasByte(at)) {
    const std::uint8_t n = data_[at];
    if (n == 0) return static_cast<std::uint32_t>(total + 1);
    total += std::uint64_t{n} + 1;
    at += std::uint64_t{n} + 1;
  }
  return 0;
}

std::int64_t GifStreamReader::GetBlockLength() const noexcept {
  // The chain of an extension or image starts right after its header. A chain that is not
  // terminated within the data makes the block invalid (length 0).
  const auto with_chain = [this](std::uint64_t header) -> std::int64_t {
    const std::uint64_t chain_offset = std::uint64_t{position_} + header;
    if (!HasByte(chain_offset)) return 0;
    const std::uint32_t chain = GetChainLength(static_cast<std::uint32_t>(chain_offset));
    if (chain == 0) return 0;
    return static_cast<std::int64_t>(header + chain);
  };

  switch (PeekBlockKind()) {
    case GifBlockApplication:
      return with_chain(kApplicationHeader);
    case GifBlockComment:
      return with_chain(kCommentHeader);
    case GifBlockControl:
      return kControlBytes;
    case GifBlockPlainText:
      return with_chain(kPlainTextHeader);
    case GifBlockTrailer:
      return 1;
    case GifBlockImage: {
      const std::uint64_t packed_offset = std::uint64_t{position_} + kImagePacked;
      if (!HasByte(packed_offset)) return 0;  // descriptor cut off by the end of the data
      return with_chain(kImageHeader + static_cast<std::uint64_t>(ColourTableBytesOf(data_[packed_offset])));
    }
    case GifBlockUnknown:
      break;
  }
  return -1;
}

bool GifStreamReader::SkipBlock() noexcept {
  const std::int64_t block = GetBlockLength();
  if (block <= 0) return false;
  // A block may end exactly at the data length, not beyond it.
  if (std::uint64_t{position_} + static_cast<std::uint64_t>(block) > length_) return false;
  position_ += static_cast<std::uint32_t>(block);
  return true;
}

bool GifStreamReader::SkipWhile(bool (*keep_skipping)(GifBlockKind)) noexcept {
  while (keep_skipping(PeekBlockKind())) {
    if (!SkipBlock()) return false;
  }
  return true;
}

bool GifStreamReader::SkipGraphicBlock() noexcept {
  if (!SkipWhile(IsLeadingExtension)) return false;
  if (PeekBlockKind() == GifBlockControl) {
    if (!SkipBlock()) return false;
    if (!SkipWhile(IsExtensionBeforeRendering)) return false;
  }
  if (!IsRenderingBlock(PeekBlockKind())) return false;
  return SkipBlock();
}

std::uint32_t GifStreamReader::CountGraphicBlocks() noexcept {
  Rewind();
  std::uint32_t count = 0;
  // Every successful skip moves forward by at least one byte, so the walk ends.
  while (SkipGraphicBlock()) ++count;
  return count;
}

void GifStreamReader::Rewind() noexcept {
  // The colour table may claim more bytes than the data holds; the position then stands past
  // the end, where every block is unknown.
  position_ = kHeaderBytes + static_cast<std::uint32_t>(colour_table_bytes_);
}

FrameStream GifStreamReader::ExtractFrameStream(FrameInfo& frame) noexcept {
  frame.nDisposal = 0;
  if (!SkipWhile(IsLeadingExtension)) return {};
  const GifBlockKind first = PeekBlockKind();
  if (first != GifBlockControl && !IsRenderingBlock(first)) return {};

  const std::uint32_t start = position_;
  frame.nDelay = kNoDelayMarker;
  if (first == GifBlockControl) {
    // Skipped first: the skip proves that the extension's 8 bytes lie within the data.
    if (!SkipBlock()) return {};
    frame.nDelay = ReadU16(start + kControlDelay);
    frame.nDisposal = (std::uint32_t{data_[start + kControlPacked]} >> kDisposalShift) & kDisposalMask;
    // Only the first graphic control extension counts; later ones travel along in the run.
    if (!SkipWhile(IsExtensionBeforeRendering)) return {};
    if (!IsRenderingBlock(PeekBlockKind())) return {};
  }

  const std::uint32_t rendering = position_;
  const bool is_image = PeekBlockKind() == GifBlockImage;
  if (!SkipBlock()) return {};
  if (is_image) {
    frame.nLeft = static_cast<std::int32_t>(ReadU16(rendering + kImageLeft));
    frame.nTop = static_cast<std::int32_t>(ReadU16(rendering + kImageTop));
    frame.nWidth = static_cast<std::int32_t>(ReadU16(rendering + kImageWidth));
    frame.nHeight = static_cast<std::int32_t>(ReadU16(rendering + kImageHeight));
  }

  // Header, screen descriptor and global colour table are repeated in every frame's stream.
  // Data too short to hold them (a reader used without its screen descriptor) makes no stream.
  const std::uint64_t prefix = std::uint64_t{kHeaderBytes} + static_cast<std::uint64_t>(colour_table_bytes_);
  if (prefix > length_) return {};
  const std::uint32_t run = position_ - start;
  const std::uint64_t total = prefix + run + 1;
  if (total > std::numeric_limits<std::uint32_t>::max()) return {};

  std::uint8_t* block = allocator_.Allocate(static_cast<std::uint32_t>(total));
  if (block == nullptr) return {};
  std::memcpy(block, data_, static_cast<std::size_t>(prefix));
  std::memcpy(block + prefix, data_ + start, run);
  block[total - 1] = kTrailer;
  return FrameStream(allocator_, block, static_cast<std::uint32_t>(total));
}

std::uint32_t GifStreamReader::ReadU16(std::uint32_t offset) const noexcept {
  // Callers have established that both bytes lie within the data.
  return std::uint32_t{data_[offset]} | (std::uint32_t{data_[offset + 1]} << 8);
}

}  // namespace pathmoor
