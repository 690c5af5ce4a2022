// Builds GIF files byte by byte for the tests, the fuzz seeds and the benchmark, including
// real LZW image data that a platform decoder accepts. Header-only so that the Windows tests
// and the fuzz and benchmark programs can share it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pathmoor::test {

using Bytes = std::vector<std::uint8_t>;

struct Rgb {
  std::uint8_t r, g, b;
};

// Splits data into sub-blocks of at most 255 bytes and adds the zero terminator.
inline Bytes SubBlocks(const Bytes& data) {
  Bytes out;
  out.reserve(data.size() + data.size() / 255 + 2);
  for (std::size_t at = 0; at < data.size(); at += 255) {
    const std::size_t n = data.size() - at < 255 ? data.size() - at : 255;
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
               data.begin() + static_cast<std::ptrdiff_t>(at + n));
  }
  out.push_back(0);
  return out;
}

// LZW data (without the minimum-code-size byte) for colour indices below 2^min_code_size.
// Every pixel is sent as a literal code, with a clear code before the decoder's table would
// grow past the first code width, so the code width stays min_code_size + 1 throughout: not
// small, but valid for every decoder.
inline Bytes LzwEncode(const Bytes& pixels, int min_code_size) {
  const unsigned clear = 1u << min_code_size;
  const unsigned end = clear + 1;
  const int width = min_code_size + 1;
  // After a clear, codes 1 .. 2^min_code_size - 1 are read at `width` bits; the last of
  // them is spent on the next clear.
  const unsigned literals_per_clear = clear - 2;

  Bytes out;
  std::uint32_t bits = 0;
  int bit_count = 0;
  const auto put = [&](unsigned code) {
    bits |= code << bit_count;
    bit_count += width;
    while (bit_count >= 8) {
      out.push_back(static_cast<std::uint8_t>(bits & 0xFF));
      bits >>= 8;
      bit_count -= 8;
    }
  };
  unsigned since_clear = literals_per_clear;
  for (std::uint8_t p : pixels) {
    if (since_clear == literals_per_clear) {
      put(clear);
      since_clear = 0;
    }
    put(p);
    ++since_clear;
  }
  put(end);
  if (bit_count > 0) out.push_back(static_cast<std::uint8_t>(bits & 0xFF));
  return out;
}

// Appends GIF blocks in the order called. Offset() before and after a call gives the block's
// place in the file, which tests use to state what a frame's run must be.
class GifBuilder {
 public:
  // Signature, version and logical screen descriptor; a global colour table of
  // 2^(table_bits + 1) entries (padded with black) when `colours` is not empty.
  GifBuilder& Header(std::string_view version, std::uint16_t width, std::uint16_t height,
                     const std::vector<Rgb>& colours = {}, int table_bits = 1) {
    Append("GIF");
    Append(version);
    U16(width);
    U16(height);
    bytes_.push_back(colours.empty() ? 0 : static_cast<std::uint8_t>(0x80 | 0x70 | table_bits));
    bytes_.push_back(0);  // background colour index
    bytes_.push_back(0);  // pixel aspect ratio
    if (!colours.empty()) ColourTable(colours, table_bits);
    return *this;
  }

  GifBuilder& Control(std::uint16_t delay, std::uint8_t disposal, std::uint8_t extra_flags = 0) {
    Raw({0x21, 0xF9, 0x04, static_cast<std::uint8_t>((disposal << 2) | extra_flags)});
    U16(delay);
    Raw({0x00, 0x00});
    return *this;
  }

  GifBuilder& Comment(std::string_view text) {
    Raw({0x21, 0xFE});
    Chain(Bytes(text.begin(), text.end()));
    return *this;
  }

  // A looping-animation application extension.
  GifBuilder& Application() {
    Raw({0x21, 0xFF, 0x0B});
    Append("NETSCAPE2.0");
    Raw({0x03, 0x01, 0x00, 0x00, 0x00});
    return *this;
  }

  // An extension with any label and one sub-block of data.
  GifBuilder& Extension(std::uint8_t label, const Bytes& data) {
    Raw({0x21, label});
    Chain(data);
    return *this;
  }

  GifBuilder& PlainText(std::string_view text) {
    Raw({0x21, 0x01, 0x0C});
    for (int i = 0; i < 12; ++i) bytes_.push_back(0);  // grid position, size, cell, colours
    Chain(Bytes(text.begin(), text.end()));
    return *this;
  }

  // An image descriptor with the given pixels (colour indices, row by row) LZW-encoded.
  GifBuilder& Image(std::uint16_t left, std::uint16_t top, std::uint16_t width, std::uint16_t height,
                    const Bytes& pixels, int min_code_size = 2, const std::vector<Rgb>& local = {},
                    int local_bits = 1) {
    ImageDescriptor(left, top, width, height, local, local_bits);
    bytes_.push_back(static_cast<std::uint8_t>(min_code_size));
    Chain(LzwEncode(pixels, min_code_size));
    return *this;
  }

  // An image of one colour index.
  GifBuilder& SolidImage(std::uint16_t left, std::uint16_t top, std::uint16_t width, std::uint16_t height,
                         std::uint8_t index) {
    return Image(left, top, width, height, Bytes(std::size_t{width} * height, index));
  }

  // An image descriptor without any data after it.
  GifBuilder& ImageDescriptor(std::uint16_t left, std::uint16_t top, std::uint16_t width, std::uint16_t height,
                              const std::vector<Rgb>& local = {}, int local_bits = 1) {
    bytes_.push_back(0x2C);
    U16(left);
    U16(top);
    U16(width);
    U16(height);
    bytes_.push_back(local.empty() ? 0 : static_cast<std::uint8_t>(0x80 | local_bits));
    if (!local.empty()) ColourTable(local, local_bits);
    return *this;
  }

  GifBuilder& Trailer() {
    bytes_.push_back(0x3B);
    return *this;
  }

  GifBuilder& Raw(std::initializer_list<std::uint8_t> raw) {
    bytes_.insert(bytes_.end(), raw);
    return *this;
  }

  GifBuilder& Raw(const Bytes& raw) {
    bytes_.insert(bytes_.end(), raw.begin(), raw.end());
    return *this;
  }

  std::size_t Offset() const { return bytes_.size(); }
  const Bytes& bytes() const { return bytes_; }

 private:
  void Append(std::string_view text) {
    for (char ch : text) bytes_.push_back(static_cast<std::uint8_t>(ch));
  }
  void U16(std::uint16_t v) {
    bytes_.push_back(static_cast<std::uint8_t>(v & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  void Chain(const Bytes& data) {
    const Bytes chain = SubBlocks(data);
    bytes_.insert(bytes_.end(), chain.begin(), chain.end());
  }
  void ColourTable(const std::vector<Rgb>& colours, int bits) {
    const std::size_t entries = std::size_t{1} << (bits + 1);
    for (std::size_t i = 0; i < entries; ++i) {
      const Rgb c = i < colours.size() ? colours[i] : Rgb{0, 0, 0};
      bytes_.insert(bytes_.end(), {c.r, c.g, c.b});
    }
  }

  Bytes bytes_;
};

}  // namespace pathmoor::test
