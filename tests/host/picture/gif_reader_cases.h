// The GIF files that the reader's tests walk, each with what a walk must find. Also written
// out as the seeds of the reader's fuzz target.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/picture/gif_builder.h"

namespace pathmoor::test {

// Marks a frame's rectangle as "not written by the reader" (plain text frames).
inline constexpr std::int32_t kUntouched = -7;

struct ExpectedFrame {
  std::uint32_t delay;
  std::uint32_t disposal;
  std::int32_t left, top, width, height;
  std::size_t run_begin, run_end;  // the frame's run within the source file
};

struct ReaderCase {
  std::string name;
  Bytes bytes;
  std::size_t header_bytes;  // header, screen descriptor and global colour table
  std::uint32_t count;
  std::vector<ExpectedFrame> frames;
};

inline const std::vector<Rgb>& TestColours() {
  static const std::vector<Rgb> colours = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  return colours;
}

inline std::vector<ReaderCase> ReaderCases() {
  constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  constexpr std::size_t kHeader = 13 + 12;  // four colours
  std::vector<ReaderCase> cases;

  {
    GifBuilder g;
    g.Header("89a", 8, 8, TestColours());
    const std::size_t a = g.Offset();
    g.SolidImage(1, 2, 3, 4, 1);
    const std::size_t b = g.Offset();
    g.Trailer();
    cases.push_back({"one image and a trailer", g.bytes(), kHeader, 1, {{kNone, 0, 1, 2, 3, 4, a, b}}});
  }
  {
    GifBuilder g;
    g.Header("87a", 4, 4, TestColours());
    const std::size_t a = g.Offset();
    g.SolidImage(0, 0, 4, 4, 2);
    const std::size_t b = g.Offset();
    g.Trailer();
    cases.push_back({"version 87a", g.bytes(), kHeader, 1, {{kNone, 0, 0, 0, 4, 4, a, b}}});
  }
  {
    GifBuilder g;
    g.Header("89a", 8, 4, TestColours()).Application();
    const std::size_t a = g.Offset();
    g.Control(10, 1).SolidImage(0, 0, 4, 4, 0);
    const std::size_t b = g.Offset();
    g.Control(20, 2).SolidImage(4, 0, 4, 4, 1);
    const std::size_t c = g.Offset();
    g.Trailer();
    cases.push_back({"leading application extension stays out of the first frame", g.bytes(), kHeader, 2,
                     {{10, 1, 0, 0, 4, 4, a, b}, {20, 2, 4, 0, 4, 4, b, c}}});
  }
  {
    GifBuilder g;
    g.Header("89a", 4, 4, TestColours());
    const std::size_t a = g.Offset();
    g.Control(7, 0).Comment("between").SolidImage(0, 0, 4, 4, 3);
    const std::size_t b = g.Offset();
    g.Comment("leading");  // skipped: the second frame's run starts at its control
    const std::size_t c = g.Offset();
    g.Control(9, 1).SolidImage(0, 0, 2, 2, 0);
    const std::size_t d = g.Offset();
    g.Trailer();
    cases.push_back({"control, comment and image kept in order", g.bytes(), kHeader, 2,
                     {{7, 0, 0, 0, 4, 4, a, b}, {9, 1, 0, 0, 2, 2, c, d}}});
  }
  {
    GifBuilder g;
    g.Header("89a", 4, 4, TestColours());
    const std::size_t a = g.Offset();
    g.SolidImage(0, 0, 4, 4, 0);
    const std::size_t b = g.Offset();
    g.Control(5, 2).SolidImage(1, 1, 2, 2, 1);
    const std::size_t c = g.Offset();
    g.Trailer();
    cases.push_back({"frame without control extension", g.bytes(), kHeader, 2,
                     {{kNone, 0, 0, 0, 4, 4, a, b}, {5, 2, 1, 1, 2, 2, b, c}}});
  }
  {
    GifBuilder g;
    g.Header("89a", 4, 4, TestColours());
    const std::size_t a = g.Offset();
    g.Control(3, 1).SolidImage(0, 0, 4, 4, 0);
    const std::size_t b = g.Offset();
    g.Extension(0xF0, {1, 2, 3}).Control(3, 1).SolidImage(0, 0, 4, 4, 1).Trailer();
    cases.push_back({"unknown extension label ends the walk", g.bytes(), kHeader, 1, {{3, 1, 0, 0, 4, 4, a, b}}});
  }
  {
    GifBuilder g;
    g.Header("89a", 4, 4, TestColours());
    const std::size_t a = g.Offset();
    g.Control(4, 0).SolidImage(0, 0, 4, 4, 0);
    const std::size_t b = g.Offset();
    g.Control(6, 1).SolidImage(0, 0, 3, 3, 2);
    const std::size_t c = g.Offset();
    cases.push_back({"last image ends at the data length without trailer", g.bytes(), kHeader, 2,
                     {{4, 0, 0, 0, 4, 4, a, b}, {6, 1, 0, 0, 3, 3, b, c}}});
  }
  {
    GifBuilder g;
    g.Header("89a", 4, 4, TestColours());
    const std::size_t a = g.Offset();
    g.Control(8, 1).SolidImage(0, 0, 4, 4, 0);
    const std::size_t b = g.Offset();
    g.Control(8, 1).ImageDescriptor(0, 0, 4, 4).Raw({0x02, 0x05, 0x01, 0x02});  // length 5, 2 bytes left
    cases.push_back({"sub-block running past the end", g.bytes(), kHeader, 1, {{8, 1, 0, 0, 4, 4, a, b}}});
  }
  {
    GifBuilder g;
    g.Header("89a", 4, 4, TestColours());
    const std::size_t a = g.Offset();
    g.Control(8, 0).SolidImage(0, 0, 4, 4, 0);
    const std::size_t b = g.Offset();
    g.Control(8, 0).Raw({0x2C, 0, 0, 0, 0, 4, 0});  // descriptor cut off before its packed byte
    cases.push_back({"image descriptor cut off", g.bytes(), kHeader, 1, {{8, 0, 0, 0, 4, 4, a, b}}});
  }
  {
    GifBuilder g;
    g.Header("89a", 4, 4, TestColours());
    const std::size_t a = g.Offset();
    g.Control(2, 7).SolidImage(0, 0, 4, 4, 0);
    const std::size_t b = g.Offset();
    g.Control(300, 7, 0x03).SolidImage(0, 0, 4, 4, 1);  // user-input and transparency flags set
    const std::size_t c = g.Offset();
    g.Trailer();
    cases.push_back({"disposal bits 0b111", g.bytes(), kHeader, 2,
                     {{2, 7, 0, 0, 4, 4, a, b}, {300, 7, 0, 0, 4, 4, b, c}}});
  }
  {
    GifBuilder g;
    g.Header("89a", 4, 4, TestColours());
    const std::size_t a = g.Offset();
    g.Control(11, 2).Control(33, 3).Application().SolidImage(0, 0, 4, 4, 0);
    const std::size_t b = g.Offset();
    g.PlainText("hi");
    const std::size_t c = g.Offset();
    g.Trailer();
    cases.push_back({"first control counts, plain text is a frame", g.bytes(), kHeader, 2,
                     {{11, 2, 0, 0, 4, 4, a, b}, {kNone, 0, kUntouched, kUntouched, kUntouched, kUntouched, b, c}}});
  }
  {
    GifBuilder g;
    g.Header("89a", 4, 4);  // no global colour table
    const std::size_t a = g.Offset();
    g.Control(5, 0).Image(0, 0, 2, 2, {0, 1, 1, 0}, 2, TestColours());
    const std::size_t b = g.Offset();
    g.Control(5, 0).Image(2, 2, 2, 2, {3, 3, 3, 3}, 2, TestColours(), 2);
    const std::size_t c = g.Offset();
    g.Trailer();
    cases.push_back({"local colour tables and no global one", g.bytes(), 13, 2,
                     {{5, 0, 0, 0, 2, 2, a, b}, {5, 0, 2, 2, 2, 2, b, c}}});
  }
  {
    GifBuilder g;
    g.Header("89a", 4, 4, TestColours());
    const std::size_t a = g.Offset();
    g.SolidImage(0, 0, 4, 4, 0);
    const std::size_t b = g.Offset();
    g.Raw({0x21});  // an introducer as the very last byte
    cases.push_back({"extension introducer as last byte", g.bytes(), kHeader, 1, {{kNone, 0, 0, 0, 4, 4, a, b}}});
  }
  {
    GifBuilder g;
    g.Header("89a", 4, 4, TestColours()).Control(5, 0).Trailer();
    cases.push_back({"control extension followed by the trailer", g.bytes(), kHeader, 0, {}});
  }
  {
    GifBuilder g;
    g.Header("89a", 4, 4, TestColours()).Trailer();
    cases.push_back({"trailer first", g.bytes(), kHeader, 0, {}});
  }
  {
    GifBuilder g;  // packed byte 0xF7 announces a 768-byte table; 4 bytes follow
    g.Raw({'G', 'I', 'F', '8', '9', 'a', 4, 0, 4, 0, 0xF7, 0, 0}).Raw({0x2C, 0, 0, 0x3B});
    cases.push_back({"colour table running past the end", g.bytes(), 13 + 768, 0, {}});
  }
  return cases;
}

}  // namespace pathmoor::test
