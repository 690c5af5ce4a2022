// Throughput of the GIF reader on a large synthetic animation, beside two yardsticks on the
// same bytes: a plain memcpy, and giflib's record walk (records read, code blocks skipped
// without decoding). Reported as megabytes of the source file per second.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "host/picture/gif_builder.h"
#include "picture/gif_stream_reader.h"

namespace {

using pathmoor::test::Bytes;

constexpr int kFrames = 400;
constexpr std::uint16_t kSide = 256;

// 400 frames of 256 x 256 pixels in 256 colours, each with a graphic control extension: about
// 30 MB, nearly all of it LZW data in 255-byte sub-blocks, as in a real animation.
const Bytes& Animation() {
  static const Bytes bytes = [] {
    std::vector<pathmoor::test::Rgb> colours;
    for (int i = 0; i < 256; ++i) {
      colours.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                         static_cast<std::uint8_t>(i * 7)});
    }
    pathmoor::test::GifBuilder g;
    g.Header("89a", kSide, kSide, colours, 7).Application();
    Bytes pixels(std::size_t{kSide} * kSide);
    for (int f = 0; f < kFrames; ++f) {
      for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 31 + f);
      g.Control(4, static_cast<std::uint8_t>(f % 4)).Image(0, 0, kSide, kSide, pixels, 8);
    }
    g.Trailer();
    return g.bytes();
  }();
  return bytes;
}

// Throughput in decimal megabytes of the source file per second of CPU time (the machines
// these run on are shared, so wall time says more about the neighbours than about the code).
void ReportBytes(benchmark::State& state) {
  const double megabytes = static_cast<double>(Animation().size()) / 1e6;
  state.counters["MB/s"] = benchmark::Counter(megabytes * static_cast<double>(state.iterations()),
                                              benchmark::Counter::kIsRate);
  state.counters["file_MB"] = megabytes;
}

void BM_Memcpy(benchmark::State& state) {
  const Bytes& gif = Animation();
  std::vector<std::uint8_t> copy(gif.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), gif.data(), gif.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  ReportBytes(state);
}

void BM_ReaderCount(benchmark::State& state) {
  const Bytes& gif = Animation();
  pathmoor::HeapFrameAllocator heap;
  for (auto _ : state) {
    pathmoor::GifStreamReader reader(gif.data(), static_cast<std::uint32_t>(gif.size()), heap);
    reader.ReadScreenDescriptor();
    const std::uint32_t count = reader.CountGraphicBlocks();
    if (count != kFrames) state.SkipWithError("wrong frame count");
    benchmark::DoNotOptimize(count);
  }
  ReportBytes(state);
}

void BM_ReaderCountAndExtract(benchmark::State& state) {
  const Bytes& gif = Animation();
  pathmoor::HeapFrameAllocator heap;
  for (auto _ : state) {
    pathmoor::GifStreamReader reader(gif.data(), static_cast<std::uint32_t>(gif.size()), heap);
    reader.ReadScreenDescriptor();
    std::uint32_t count = reader.CountGraphicBlocks();
    reader.Rewind();
    for (;;) {
      pathmoor::FrameInfo frame;
      pathmoor::FrameStream stream = reader.ExtractFrameStream(frame);
      if (!stream) break;
      benchmark::DoNotOptimize(stream.data());
      --count;
    }
    if (count != 0) state.SkipWithError("extraction and count disagree");
  }
  ReportBytes(state);
}

struct MemorySource {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at;
};

int ReadFromMemory(GifFileType* file, GifByteType* out, int wanted) {
  auto* source = static_cast<MemorySource*>(file->UserData);
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(wanted), source->size - source->at);
  std::memcpy(out, source->data + source->at, n);
  source->at += n;
  return static_cast<int>(n);
}

// giflib's walk over the same records, without LZW decoding: image descriptors and extensions
// are read, code blocks are only passed over.
int GiflibWalk(const Bytes& gif) {
  MemorySource source{gif.data(), gif.size(), 0};
  int error = 0;
  GifFileType* file = DGifOpen(&source, ReadFromMemory, &error);
  if (file == nullptr) return -1;
  int images = 0;
  GifRecordType record = UNDEFINED_RECORD_TYPE;
  while (record != TERMINATE_RECORD_TYPE) {
    if (DGifGetRecordType(file, &record) == GIF_ERROR) break;
    if (record == IMAGE_DESC_RECORD_TYPE) {
      if (DGifGetImageDesc(file) == GIF_ERROR) break;
      int code_size = 0;
      GifByteType* block = nullptr;
      if (DGifGetCode(file, &code_size, &block) == GIF_ERROR) break;
      while (block != nullptr) {
        if (DGifGetCodeNext(file, &block) == GIF_ERROR) break;
      }
      ++images;
    } else if (record == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(file, &code, &block) == GIF_ERROR) break;
      while (block != nullptr) {
        if (DGifGetExtensionNext(file, &block) == GIF_ERROR) break;
      }
    }
  }
  DGifCloseFile(file, &error);
  return images;
}

void BM_GiflibRecordWalk(benchmark::State& state) {
  const Bytes& gif = Animation();
  for (auto _ : state) {
    const int images = GiflibWalk(gif);
    if (images != kFrames) state.SkipWithError("giflib walk did not see every image");
    benchmark::DoNotOptimize(images);
  }
  ReportBytes(state);
}

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderCountAndExtract)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GiflibRecordWalk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
