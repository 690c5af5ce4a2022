// The portable INI reader beyond what the platform agreement under Wine shows: where each
// value came from, what the reader keeps for the checker (repeated sections, keys outside a
// section, headers without ']'), and that no input, however broken, upsets it.
#include "app/ini_reader.h"

#include <gtest/gtest.h>

#include <random>

namespace pathmoor {
namespace {

TEST(IniReader, ReportsWhereAValueCameFromAndWhetherItWasCut) {
  const IniFile ini = IniFile::Parse("; c\r\n[S]\r\n\r\nk = 'v'\r\nlong=" + std::string(300, 'x') + "\nempty=\rnone\n");
  IniValue v = ini.Read(L"s", L"K", L"d");
  EXPECT_EQ(v.text, L"v");
  EXPECT_TRUE(v.found);
  EXPECT_FALSE(v.cut);
  EXPECT_EQ(v.line, 4u);  // CR LF is one line end

  v = ini.Read(L"S", L"long", L"");
  EXPECT_TRUE(v.cut);
  EXPECT_EQ(v.text.size(), kIniValueMaxChars);
  EXPECT_EQ(v.line, 5u);

  v = ini.Read(L"S", L"empty", L"d");
  EXPECT_TRUE(v.found);
  EXPECT_EQ(v.text, L"");
  EXPECT_EQ(v.line, 6u);

  v = ini.Read(L"S", L"none", L"d  ");  // a line without '=' reads as missing
  EXPECT_FALSE(v.found);
  EXPECT_EQ(v.text, L"d");
  EXPECT_EQ(ini.Read(L"S", L"none", L"   ").text, L" ");
  EXPECT_EQ(v.line, 0u);
  EXPECT_TRUE(ini.Read(L"S", L"x", std::wstring(300, L'd')).cut);
}

TEST(IniReader, KeepsWhatTheLauncherPassesOverForTheChecker) {
  const IniFile ini = IniFile::Parse("k0=0\n[A]\nk=1\nk=2\nbare\n[B\nj=1\n[a]\nk=3\n");
  ASSERT_EQ(ini.entries_before_sections().size(), 1u);
  EXPECT_EQ(ini.entries_before_sections()[0].name, L"k0");
  ASSERT_EQ(ini.sections().size(), 3u);
  const IniSection& a = ini.sections()[0];
  ASSERT_EQ(a.entries.size(), 3u);
  EXPECT_EQ(a.entries[2].name, L"bare");
  EXPECT_FALSE(a.entries[2].raw.has_value());
  EXPECT_EQ(ini.sections()[1].name, L"B");
  EXPECT_FALSE(ini.sections()[1].closed);
  EXPECT_EQ(ini.sections()[2].line, 8u);
  EXPECT_EQ(ini.FindSection(L"A"), &a);  // the first of the name
  EXPECT_EQ(ini.Read(L"a", L"k", L"").text, L"1");
}

TEST(IniReader, TellsTheEncodingByTheUtf16MarkOnly) {
  EXPECT_EQ(IniFile::Parse("\xFF\xFE[\0S\0]\0").encoding(), IniEncoding::kUtf16Le);
  EXPECT_EQ(IniFile::Parse(std::string("\xFF\xFE[\0S\0]\0", 8)).text(), L"[S]");
  for (const char* other : {"", "[S]", "\xEF\xBB\xBF[S]", "\xFE\xFF\0[", "\xFF"}) {
    EXPECT_EQ(IniFile::Parse(other).encoding(), IniEncoding::kAnsi) << other;
  }
  EXPECT_EQ(IniFile::Parse("\xEF\xBB\xBF").text(), L"\u00EF\u00BB\u00BF");
  const std::pair<unsigned char, wchar_t> table[] = {{0x41, L'A'},  {0x80, 0x20AC}, {0x81, 0x81}, {0x8A, 0x160},
                                                     {0x9F, 0x178}, {0xA0, 0xA0},   {0xE9, 0xE9}, {0xFF, 0xFF}};
  for (const auto& [byte, expected] : table) EXPECT_EQ(Windows1252ToUnicode(byte), expected) << int{byte};
}

TEST(IniReader, AnyBytesGiveSomeAnswerAndNoValueOverTheLimit) {
  std::mt19937 random(20240601);
  const char alphabet[] = "[]=;\"' \t\r\n\0\xFF\xFEkS";
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(random() % 600, '\0');
    for (char& b : bytes)
      b = (random() % 3 == 0) ? static_cast<char>(random()) : alphabet[random() % (sizeof alphabet - 1)];
    const IniFile ini = IniFile::Parse(bytes);
    for (const IniSection& section : ini.sections()) {
      for (const IniEntry& entry : section.entries) {
        EXPECT_LE(ini.Read(section.name, entry.name, L"").text.size(), kIniValueMaxChars);
      }
    }
    EXPECT_LE(ini.Read(L"S", L"k", L"").text.size(), kIniValueMaxChars);
  }
}

}  // namespace
}  // namespace pathmoor
