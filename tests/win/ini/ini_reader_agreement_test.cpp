// The portable INI reader against the platform's GetPrivateProfileStringW, on the same small
// files written byte for byte: the vendor-side tools read settings with the portable reader
// and must see what the launcher will see.
//
// The reader follows Windows. Where Wine is known to read a file differently from Windows,
// the row says so: under Wine the platform's answer is checked against what Wine returns
// (so a change in Wine shows up here), and the reader against Windows' answer; on Windows
// itself both must agree. Windows' answers in those rows are the documented, measured ones:
// only a UTF-16 LE byte-order mark makes a file Unicode (a UTF-8 or UTF-16 BE mark is read
// as ANSI text, which breaks the first line), a section header without ']' still starts a
// section, a section named "[]" is found under the empty name, keys before the first section
// belong to none, and a line starting with ';' is a comment.
//
// Measured under Wine and followed by the reader, not documented for Windows: a line without
// '=' reads as a missing key and hides a later line of the same key; form feed and Ctrl-Z
// count as blanks; names compare without regard to case for A to Z only (Wine compares other
// letters exactly); a default of spaces only keeps its first space. The package checker warns about lines without '='
// and asks for names written exactly, so a package it passes does not depend on these.
//
// Files holding NUL characters are left out: Wine then ignores a whole UTF-16 file, Windows'
// behaviour is not documented, and the package checker refuses such files.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/ini_reader.h"
#include "win/support/temp_folder.h"

namespace pathmoor {
namespace {

using test::TempFolder;
using test::WriteBytes;

std::string Utf16Le(std::wstring_view text) {
  std::string bytes("\xFF\xFE", 2);
  for (wchar_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>((c >> 8) & 0xFF));
  }
  return bytes;
}

std::string Utf16Be(std::wstring_view text) {
  std::string bytes("\xFE\xFF", 2);
  for (wchar_t c : text) {
    bytes.push_back(static_cast<char>((c >> 8) & 0xFF));
    bytes.push_back(static_cast<char>(c & 0xFF));
  }
  return bytes;
}

bool RunsUnderWine() { return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

std::wstring PlatformRead(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                          const std::wstring& def) {
  wchar_t buffer[260];
  ::GetPrivateProfileStringW(section.c_str(), key.c_str(), def.c_str(), buffer, 260, file.c_str());
  return buffer;
}

struct Case {
  const char* what;
  std::string bytes;
  std::wstring section;
  std::wstring key;
  std::wstring expected;          // what both return (on Windows)
  const wchar_t* wine = nullptr;  // set where Wine is known to return something else
};

const std::wstring kDef = L"<default>";
const std::wstring x259(259, L'x');

std::vector<Case> Cases() {
  const std::string x300(300, 'x');
  return {
      // Encodings.
      {"UTF-16 LE with mark; names ignore case", Utf16Le(L"[Startup]\r\nProductName=Imprimante Série ə\r\n"),
       L"STARTUP", L"productname", L"Imprimante Série ə"},
      {"ANSI is Windows-1252, undefined bytes as C1 controls", "[S]\r\nk=W\xE9rt \x80\x81\x8D\x9F\r\n", L"S", L"k",
       L"W\u00E9rt \u20AC\u0081\u008D\u0178"},
      {"UTF-8 without mark is read as ANSI", "[S]\r\nk=W\xC3\xA9rt\r\n", L"S", L"k", L"W\u00C3\u00A9rt"},
      {"UTF-16 LE without mark is read as ANSI", Utf16Le(L"[S]\r\nk=v\r\n").substr(2), L"S", L"k", kDef},
      {"UTF-8 mark breaks a section header on the first line", "\xEF\xBB\xBF[S]\r\nk=W\xC3\xA9rt\r\n", L"S", L"k", kDef,
       L"W\u00E9rt"},
      {"after a UTF-8 mark later lines are ANSI", "\xEF\xBB\xBF[S]\r\nk=1\r\n[T]\r\nk=W\xC3\xA9rt\r\n", L"T", L"k",
       L"W\u00C3\u00A9rt", L"W\u00E9rt"},
      {"UTF-8 mark before a comment line costs nothing", "\xEF\xBB\xBF; c\r\n[S]\r\nk=v\r\n", L"S", L"k", L"v"},
      {"UTF-16 BE is not understood", Utf16Be(L"[S]\r\nk=v\r\n"), L"S", L"k", kDef, L"v"},
      {"a mark alone", "\xFF\xFE", L"S", L"k", kDef},
      {"an odd last byte of UTF-16 is dropped", Utf16Le(L"[S]\r\nk=v\r\n") + "x", L"S", L"k", L"v"},

      // Lines, sections and comments.
      {"CR alone ends a line", "[S]\rk=1\rj=2\r", L"S", L"j", L"2"},
      {"LF alone, no final line end", "[S]\nk=1\nj=2", L"S", L"j", L"2"},
      {"LF CR ends lines too", "[S]\n\rk=1\n\rj=2\n\r", L"S", L"j", L"2"},
      {"blank lines anywhere", "\r\n  \r\n[S]\r\n\r\n\t\r\nk=1\r\n\r\n", L"S", L"k", L"1"},
      {"blanks around and inside a header; text after ']'", "  [ De f ]  junk\r\nk=2\r\n", L"De f", L"k", L"2"},
      {"a header without ']' runs to the line end", "[Abc\r\nk=1\r\n", L"Abc", L"k", L"1", L"<default>"},
      {"'[]' is the section of the empty name", "[]\r\nk=1\r\n", L"", L"k", L"1", L"<default>"},
      {"keys before the first section belong to none", "k=0\r\n[S]\r\nj=1\r\n", L"", L"k", kDef, L"0"},
      {"a ';' line is a comment", "[S]\r\n;k=1\r\n  ;j=2\r\n", L"S", L"j", kDef},
      {"a comment is no key named with ';'", "[S]\r\n;k=1\r\n", L"S", L";k", kDef, L"1"},
      {"'#' starts no comment", "[S]\r\n#h=4\r\n", L"S", L"#h", L"4"},
      {"first of two keys", "[S]\r\nk=1\r\nK=2\r\n", L"S", L"k", L"1"},
      {"second of two sections is ignored", "[S]\r\nk=1\r\n[s]\r\nk=3\r\nm=4\r\n", L"S", L"m", kDef},
      {"a line without '=' is no value", "[S]\r\nKey\r\n", L"S", L"Key", kDef},
      {"and hides a later line of its key", "[S]\r\nKey\r\nKey=v\r\n", L"S", L"Key", kDef},
      {"spaces inside a key name count", "[S]\r\nProduct Name = v\r\n", L"S", L"productname", kDef},
      {"blanks around a key name do not", "[S]\r\n \tProduct Name \t= v\r\n", L"S", L"Product Name", L"v"},
      {"the first '=' ends the name", "[S]\r\nk==x\r\n", L"S", L"k", L"=x"},
      {"'=' inside a value stays", "[S]\r\nk = a = b \r\n", L"S", L"k", L"a = b"},
      {"non-ASCII names match as written", Utf16Le(L"[ÉTÉ Série]\r\nk=1\r\n"), L"ÉTÉ Série", L"k", L"1"},
      {"non-ASCII letters compare by case", Utf16Le(L"[ÉTÉ]\r\nk=1\r\n"), L"été", L"k", kDef},

      // Values.
      {"blanks around a value", "[S]\r\nk= \t\v\f\x1Av w\x1A\f\v\t \r\n", L"S", L"k", L"v w"},
      {"no-break space is no blank", "[S]\r\nk=\xA0v\xA0\r\n", L"S", L"k", L"\u00A0v\u00A0"},
      {"ideographic space is no blank", Utf16Le(L"[S]\r\nk=\u3000v\u3000\r\n"), L"S", L"k", L"\u3000v\u3000"},
      {"double quotes", "[S]\r\nk=  \" a b \"  \r\n", L"S", L"k", L" a b "},
      {"single quotes", "[S]\r\nk='a b'\r\n", L"S", L"k", L"a b"},
      {"only the outer pair", "[S]\r\nk='\"a\"'\r\n", L"S", L"k", L"\"a\""},
      {"quotes that do not match stay", "[S]\r\nk=\"a b'\r\n", L"S", L"k", L"\"a b'"},
      {"an opening quote alone stays", "[S]\r\nk=\"a b\r\n", L"S", L"k", L"\"a b"},
      {"a quote alone stays", "[S]\r\nk=\"\r\n", L"S", L"k", L"\""},
      {"empty quotes give an empty value", "[S]\r\nk=\"\"\r\n", L"S", L"k", L""},
      {"quotes inside stay", "[S]\r\nk=a\"b\"\r\n", L"S", L"k", L"a\"b\""},
      {"an empty value is found, not the default", "[S]\r\nk=\r\n", L"S", L"k", L""},
      {"values are cut at 259", "[S]\r\nk=" + x300 + "\r\n", L"S", L"k", x259},
      {"259 fit whole", "[S]\r\nk=" + std::string(259, 'x') + "\r\n", L"S", L"k", x259},
      {"a quoted long value is cut after its quote", "[S]\r\nk=\"" + x300 + "\"\r\n", L"S", L"k", x259},
      {"quoted 258 fit whole", "[S]\r\nk=\"" + std::string(258, 'x') + "\"\r\n", L"S", L"k", std::wstring(258, L'x')},
      {"missing section gives the default", "[S]\r\nk=1\r\n", L"T", L"k", kDef},
  };
}

TEST(IniReaderAgreement, ReadsEachFileAsTheProfileFunctionDoes) {
  ASSERT_EQ(::GetACP(), 1252u) << "the ANSI rows assume the Windows-1252 code page (run with an en_US locale)";
  const bool wine = RunsUnderWine();
  TempFolder folder;
  int n = 0;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    const std::wstring file = folder / (L"case" + std::to_wstring(++n) + L".ini");
    ASSERT_TRUE(WriteBytes(file, c.bytes));
    const std::wstring platform = PlatformRead(file, c.section, c.key, kDef);
    const std::wstring portable = IniFile::Parse(c.bytes).Read(c.section, c.key, kDef).text;
    EXPECT_EQ(portable, c.expected);
    EXPECT_EQ(platform, (wine && c.wine) ? std::wstring(c.wine) : c.expected);
  }
}

TEST(IniReaderAgreement, DefaultsLoseTrailingSpacesAndAreCut) {
  TempFolder folder;
  const std::wstring file = folder / L"d.ini";
  ASSERT_TRUE(WriteBytes(file, "[S]\r\n"));
  const IniFile ini = IniFile::Parse("[S]\r\n");
  for (const std::wstring& def : {std::wstring(L" x \t  "), std::wstring(300, L'd'), std::wstring(L"   ")}) {
    EXPECT_EQ(ini.Read(L"S", L"k", def).text, PlatformRead(file, L"S", L"k", def)) << testing::PrintToString(def);
  }
  // A missing file reads like a missing key.
  EXPECT_EQ(PlatformRead(folder / L"none.ini", L"S", L"k", L"dflt "), L"dflt");
}

}  // namespace
}  // namespace pathmoor
