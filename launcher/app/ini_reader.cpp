#include "app/ini_reader.h"

namespace pathmoor {
namespace {

// Windows-1252 at 0x80 to 0x9F; the other bytes are the Unicode character of the same number.
constexpr wchar_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool IsBlank(wchar_t c) {
  // Ctrl-Z is the old end-of-file mark, which editors of the DOS era left in text files.
  return c == L' ' || c == L'\t' || c == L'\v' || c == L'\f' || c == 0x1A;
}

std::wstring_view Trim(std::wstring_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A name given by the caller loses its surrounding spaces before the search, as the
// platform's does; tabs in it stay.
std::wstring_view TrimSpaces(std::wstring_view s) {
  while (!s.empty() && s.front() == L' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == L' ') s.remove_suffix(1);
  return s;
}

wchar_t FoldAscii(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

std::wstring Decode(std::string_view bytes, IniEncoding& encoding) {
  std::wstring text;
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    encoding = IniEncoding::kUtf16Le;
    text.reserve((bytes.size() - 2) / 2);
    // An odd last byte is no character and is dropped.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
      text.push_back(
          static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    return text;
  }
  encoding = IniEncoding::kAnsi;
  text.reserve(bytes.size());
  for (char b : bytes) text.push_back(Windows1252ToUnicode(static_cast<unsigned char>(b)));
  return text;
}

// The text that GetPrivateProfileStringW copies for a found value: one pair of matching
// enclosing quotes removed, then (as the launcher takes its buffer) up to the first NUL.
std::wstring_view Unquote(std::wstring_view raw) {
  if (raw.size() >= 2 && (raw.front() == L'"' || raw.front() == L'\'') && raw.back() == raw.front()) {
    raw = raw.substr(1, raw.size() - 2);
  }
  return raw.substr(0, raw.find(L'\0'));
}

IniValue Fit(std::wstring_view text, bool found, std::uint32_t line) {
  IniValue value;
  value.found = found;
  value.line = line;
  value.cut = text.size() > kIniValueMaxChars;
  value.text.assign(text.substr(0, kIniValueMaxChars));
  return value;
}

}  // namespace

wchar_t Windows1252ToUnicode(unsigned char byte) {
  return (byte >= 0x80 && byte <= 0x9F) ? kWindows1252High[byte - 0x80] : static_cast<wchar_t>(byte);
}

bool IniNamesEqual(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

IniFile IniFile::Parse(std::string_view bytes) {
  IniFile file;
  file.text_ = Decode(bytes, file.encoding_);
  const std::wstring_view text = file.text_;

  IniSection* current = nullptr;
  std::uint32_t line_number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find_first_of(L"\r\n", start);
    if (end == std::wstring_view::npos) end = text.size();
    ++line_number;
    const std::wstring_view line = Trim(text.substr(start, end - start));
    // CR LF is one line end, for the line numbers people see; lone CR and LF end lines too.
    start = (end + 1 < text.size() && text[end] == L'\r' && text[end + 1] == L'\n') ? end + 2 : end + 1;
    if (line.empty() || line.front() == L';') continue;

    if (line.front() == L'[') {
      const size_t close = line.find(L']');
      IniSection section;
      section.line = line_number;
      section.closed = close != std::wstring_view::npos;
      section.name = Trim(line.substr(1, section.closed ? close - 1 : std::wstring_view::npos));
      file.sections_.push_back(std::move(section));
      current = &file.sections_.back();
      continue;
    }

    IniEntry entry;
    entry.line = line_number;
    const size_t equals = line.find(L'=');
    if (equals == std::wstring_view::npos) {
      entry.name = line;
    } else {
      entry.name = Trim(line.substr(0, equals));
      entry.raw = std::wstring(Trim(line.substr(equals + 1)));
    }
    (current ? current->entries : file.loose_).push_back(std::move(entry));
  }
  return file;
}

const IniSection* IniFile::FindSection(std::wstring_view name) const {
  name = TrimSpaces(name);
  for (const IniSection& section : sections_) {
    if (IniNamesEqual(section.name, name)) return &section;
  }
  return nullptr;
}

IniValue IniFile::Read(std::wstring_view section_name, std::wstring_view key, std::wstring_view def) const {
  // Trailing spaces of the default go, as the platform removes them; its first character
  // stays even when it is a space (measured).
  std::wstring_view fallback = def;
  while (fallback.size() > 1 && fallback.back() == L' ') fallback.remove_suffix(1);

  const IniSection* section = FindSection(section_name);
  if (section == nullptr) return Fit(fallback, false, 0);
  key = TrimSpaces(key);
  for (const IniEntry& entry : section->entries) {
    if (!IniNamesEqual(entry.name, key)) continue;
    // The first key of the name decides, even when it has no '=' and so reads as missing.
    if (!entry.raw) return Fit(fallback, false, 0);
    return Fit(Unquote(*entry.raw), true, entry.line);
  }
  return Fit(fallback, false, 0);
}

}  // namespace pathmoor
