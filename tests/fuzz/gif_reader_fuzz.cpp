// Fuzz target of the GIF reader: runs a whole load's walk (recognition, screen descriptor,
// count, extraction of every frame) over any input, under AddressSanitizer and
// UndefinedBehaviorSanitizer, and checks what must hold of every result.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "picture/gif_stream_reader.h"

namespace {

pathmoor::HeapFrameAllocator heap;

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 0xFFFFFFFFu) return 0;
  pathmoor::GifStreamReader reader(data, static_cast<std::uint32_t>(size), heap);
  // The walk does not depend on the signature; fuzz it on every input.
  (void)reader.IsGifStream();
  if (!reader.ReadScreenDescriptor()) return 0;
  const std::uint32_t prefix = 13 + static_cast<std::uint32_t>(reader.ColourTableBytes());
  const std::uint32_t count = reader.CountGraphicBlocks();

  reader.Rewind();
  std::uint32_t extracted = 0;
  for (;;) {
    pathmoor::FrameInfo frame;
    pathmoor::FrameStream stream = reader.ExtractFrameStream(frame);
    if (!stream) break;
    ++extracted;
    Require(frame.nDisposal <= 7);
    // Header and colour table of the source, a run of whole blocks, the trailer.
    Require(stream.size() > prefix + 1);
    Require(std::memcmp(stream.data(), data, prefix) == 0);
    Require(stream.data()[stream.size() - 1] == 0x3B);
    // A one-frame stream is itself a GIF of exactly one graphic block.
    pathmoor::GifStreamReader frame_reader(stream.data(), stream.size(), heap);
    Require(frame_reader.ReadScreenDescriptor());
    Require(frame_reader.CountGraphicBlocks() == 1);
  }
  // Counting and extracting stop at the same block.
  Require(extracted == count);
  return 0;
}
