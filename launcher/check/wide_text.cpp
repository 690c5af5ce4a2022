#include "check/wide_text.h"

#include <cstdint>
#include <cstdio>

namespace pathmoor::check {
namespace {

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool IsHigh(std::uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(std::uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::string ToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    std::uint32_t u = static_cast<std::uint32_t>(text[i]) & 0xFFFFu;
    if (IsHigh(u) && i + 1 < text.size() && IsLow(static_cast<std::uint32_t>(text[i + 1]) & 0xFFFFu)) {
      const std::uint32_t low = static_cast<std::uint32_t>(text[++i]) & 0xFFFFu;
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
    } else {
      AppendUtf8(out, (IsHigh(u) || IsLow(u)) ? 0xFFFD : u);
    }
  }
  return out;
}

std::wstring FromUtf8(std::string_view text) {
  std::wstring out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    std::uint32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
    if (ok) {
      for (int k = 1; k <= extra; ++k) {
        const unsigned char c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
          ok = false;
          break;
        }
        cp = (cp << 6) | (c & 0x3F);
      }
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    static constexpr std::uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (ok && (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(static_cast<wchar_t>(0xFFFD));
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      out.push_back(static_cast<wchar_t>(0xD800 + ((cp - 0x10000) >> 10)));
      out.push_back(static_cast<wchar_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<wchar_t>(cp));
    }
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

std::string Printable(std::wstring_view text) {
  std::wstring shown;
  for (wchar_t c : text) {
    switch (c) {
      case L'\n':
        shown += L"\\n";
        break;
      case L'\r':
        shown += L"\\r";
        break;
      case L'\t':
        shown += L"\\t";
        break;
      default:
        if (static_cast<std::uint32_t>(c) < 0x20 || c == 0x7F) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(c));
          for (const char* p = hex; *p; ++p) shown += static_cast<wchar_t>(*p);
        } else {
          shown += c;
        }
    }
  }
  return ToUtf8(shown);
}

std::string Quoted(std::wstring_view text) {
  // Built by appending: GCC 12 warns falsely (-Wrestrict) about a literal + string here.
  std::string out(1, '"');
  out += Printable(text);
  out += '"';
  return out;
}

std::string Bracketed(std::wstring_view section) {
  std::string out(1, '[');
  out += Printable(section);
  out += ']';
  return out;
}

// The native form of a path: UTF-16 on Windows, which may hold what is no text (a lone
// surrogate) and is converted here without the library's exceptions; bytes elsewhere, taken
// as they are.
// One overload of each pair serves the platform at hand.
namespace {
[[maybe_unused]] std::string NativeToUtf8(const std::wstring& native) { return ToUtf8(native); }
[[maybe_unused]] std::string NativeToUtf8(const std::string& native) { return native; }
[[maybe_unused]] void Utf8ToNative(std::string_view text, std::wstring& native) { native = FromUtf8(text); }
[[maybe_unused]] void Utf8ToNative(std::string_view text, std::string& native) { native.assign(text); }
}  // namespace

std::string PathToUtf8(const std::filesystem::path& path) { return NativeToUtf8(path.native()); }

std::filesystem::path PathFromUtf8(std::string_view text) {
  std::filesystem::path::string_type native;
  Utf8ToNative(text, native);
  return std::filesystem::path(std::move(native));
}

}  // namespace pathmoor::check
