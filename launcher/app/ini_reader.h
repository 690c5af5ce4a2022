// Reads settings files as the platform's profile functions (GetPrivateProfileStringW) read the
// files a package ships, so that a program off the target system sees the very values the
// launcher will see. Portable: no Windows headers.
//
// What the reader does, and why:
// - Encoding: a file that begins with the bytes FF FE is UTF-16 LE; every other file is text
//   in the ANSI code page, taken as Windows-1252 (the vendor's machines). No other form is
//   recognised, as on Windows: a UTF-8 or UTF-16 BE byte-order mark is read as three or two
//   ANSI characters at the start of the first line.
// - Lines end at every CR and every LF. Blanks (space, tab, vertical tab, form feed, Ctrl-Z)
//   around a line, a name or a value do not count.
// - "[name]" starts a section; text after the ']' does not count; a header without ']' runs
//   to the end of its line. A line that begins with ';' is a comment. Any other line is a
//   key: the name before the first '=', the value after it; a line without '=' is a key
//   without a value, which reads as missing. Keys before the first section belong to none.
// - Names match without regard to the case of A to Z. Of two sections of one name only the
//   first counts; of two keys of one name in it, only the first.
// - A value enclosed in one pair of matching quotes (" or ') loses that pair. A value, or a
//   default, holds at most 259 characters (the launcher's buffer of 260); longer ones are cut.
//
// Ownership and threads: an IniFile owns its decoded text and is not changed after Parse;
// any number of threads may read one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathmoor {

enum class IniEncoding {
  kUtf16Le,  // byte-order mark FF FE
  kAnsi,     // anything else, decoded as Windows-1252
};

// The characters a value holds at most, as the launcher reads it (a 260-character buffer).
inline constexpr size_t kIniValueMaxChars = 259;

struct IniEntry {
  std::wstring name;
  std::optional<std::wstring> raw;  // the text after '=', blanks removed; none without '='
  std::uint32_t line = 0;           // 1-based
};

struct IniSection {
  std::wstring name;
  std::uint32_t line = 0;
  bool closed = true;  // false: the header has no ']'
  std::vector<IniEntry> entries;
};

// One value as the profile function returns it, with where it came from.
struct IniValue {
  std::wstring text;
  bool found = false;      // false: the default was returned
  bool cut = false;        // the value (or default) was longer than kIniValueMaxChars
  std::uint32_t line = 0;  // line of the key, when found
};

// Equality of section and key names: without regard to the case of A to Z.
bool IniNamesEqual(std::wstring_view a, std::wstring_view b);

class IniFile {
 public:
  // Decodes and splits the bytes of a file; never fails (every byte sequence is some text).
  static IniFile Parse(std::string_view bytes);

  // The value of `key` in the first section named `section`, as GetPrivateProfileStringW
  // returns it into a 260-character buffer; `def` (trailing spaces removed but for its
  // first character, as the platform does) when the section or key is missing or the key
  // has no '='.
  IniValue Read(std::wstring_view section, std::wstring_view key, std::wstring_view def) const;

  // The first section of that name, or null.
  const IniSection* FindSection(std::wstring_view name) const;

  IniEncoding encoding() const { return encoding_; }
  const std::wstring& text() const { return text_; }                     // the decoded text, byte-order mark removed
  const std::vector<IniSection>& sections() const { return sections_; }  // duplicates included
  const std::vector<IniEntry>& entries_before_sections() const { return loose_; }

 private:
  IniEncoding encoding_ = IniEncoding::kAnsi;
  std::wstring text_;
  std::vector<IniSection> sections_;
  std::vector<IniEntry> loose_;
};

// The character Windows-1252 gives a byte (the five bytes it leaves undefined map to the C1
// control of the same number, as the platform's conversion does).
wchar_t Windows1252ToUnicode(unsigned char byte);

}  // namespace pathmoor
