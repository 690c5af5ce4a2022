#include "check/picture_step.h"

#include "check/wide_text.h"
#include "picture/frame_stream.h"
#include "picture/frame_timing.h"
#include "picture/gif_stream_reader.h"

namespace pathmoor::check {

Step PictureStep(CheckContext& context, const LauncherRecord& record) {
  Step step;
  step.name = "ShowPicture";
  const std::wstring relative = L"res\\" + record.language + L"\\Self.gif";
  const std::string where = Shown(relative);
  Findings& f = context.findings();
  const auto path = context.folder().Find(relative);
  if (!path) {
    step.summary = where + " is missing: the dialog shows no picture while it downloads";
    f.Add(Severity::kNote, "picture.missing", where, "is missing: the dialog shows no picture while it downloads.");
    return step;
  }
  const FileRead read = ReadWholeFile(*path, kMaxPictureBytes);
  if (read.status != ReadStatus::kOk) {
    step.ok = false;
    step.summary = where + ": " + DescribeReadStatus(read, kMaxPictureBytes);
    f.Add(Severity::kWarning, "picture.unreadable", where, DescribeReadStatus(read, kMaxPictureBytes) + ".");
    return step;
  }

  HeapFrameAllocator allocator;
  const auto* data = reinterpret_cast<const std::uint8_t*>(read.bytes.data());
  GifStreamReader reader(data, static_cast<std::uint32_t>(read.bytes.size()), allocator);
  if (!reader.IsGifStream()) {
    step.summary = where + ": no GIF; the platform's picture loader gets it whole as a still picture";
    f.Add(Severity::kNote, "picture.not-gif", where,
          "is no GIF: the dialog hands it whole to the platform's picture loader as a still picture (its format is "
          "not checked here).");
    return step;
  }
  if (!reader.ReadScreenDescriptor()) {
    step.ok = false;
    step.summary = where + ": cut off inside the GIF header; no picture is shown";
    f.Add(Severity::kWarning, "picture.broken", where, "ends inside its GIF header: the dialog shows no picture.");
    return step;
  }
  const std::uint32_t frames = reader.CountGraphicBlocks();
  const std::uint32_t stop = reader.Position();
  const bool ended_cleanly = reader.PeekBlockKind() == GifBlockTrailer || stop == read.bytes.size();
  if (!ended_cleanly) {
    f.Add(Severity::kWarning, "picture.cut", where,
          "the GIF reader stops at byte " + std::to_string(stop) + " (an unknown or cut-off block) after " +
              std::to_string(frames) + " frame(s): nothing after it is shown.");
  }
  const std::string size = std::to_string(reader.ScreenWidth()) + "x" + std::to_string(reader.ScreenHeight());
  if (frames == 0) {
    step.ok = false;
    step.summary = where + ": a GIF without a frame; no picture is shown";
    f.Add(Severity::kWarning, "picture.no-frames", where,
          "holds no frame the GIF reader accepts: no picture is shown.");
    return step;
  }
  if (frames == 1) {
    step.summary = where + ": a still GIF of " + size;
    return step;
  }
  reader.Rewind();
  std::uint64_t loop_ms = 0;
  for (std::uint32_t i = 1;; ++i) {
    FrameInfo frame;
    if (!reader.ExtractFrameStream(frame)) break;
    const std::uint32_t wait = FrameWaitMilliseconds(frame.nDelay);
    loop_ms += wait;
    step.details.push_back(
        "frame " + std::to_string(i) + ": delay " +
        (frame.nDelay == kNoDelayMarker ? std::string("none") : std::to_string(frame.nDelay) + "/100 s") + ", shown " +
        std::to_string(wait) + " ms");
  }
  step.summary = where + ": an animation of " + std::to_string(frames) + " frames, " + size + ", one round " +
                 std::to_string(loop_ms) + " ms, repeated without end";
  return step;
}

}  // namespace pathmoor::check
