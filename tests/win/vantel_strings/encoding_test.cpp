// The generator's resource script, read back by the platform: fixture/encoding.tsv goes through
// make_strings_rc.py and windres into this test program's own string table, exactly as the
// catalogue goes into Vantel.dll, and every row must load as the text its source row means.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "string_resources.h"

namespace vantel_test {
namespace {

using namespace std::string_literals;

TEST(StringScriptEncoding, EveryEscapeAndSpecialCharacterLoadsAsWritten) {
  const struct {
    unsigned id;
    std::wstring text;
  } rows[] = {
      {100, L"line\nfeed"s},
      {101, L"carriage\rreturn"s},
      {102, L"pair\r\nof both"s},
      {103, L"nul\0inside"s},
      {104, L"nul\0" L"001 before digits"s},
      {105, L"ends with nul\0"s},
      {106, L"\0starts with nul"s},
      {107, L"tab\there"s},
      {108, L"back\\slash"s},
      {109, L"\\n is no line feed"s},
      {110, L"\"quoted\" and \"\"doubled\"\""s},
      {111, L"\""s},
      {112, L" "s},
      {113, L"trailing spaces   "s},
      {114, L"   leading spaces"s},
      {115, L"\u0259 \u018f \u0131 \u0130 \u00fc \u00dc \u011f \u011e \u015f \u015e \u00e7 \u00c7 \u00f6 \u00d6"s},
      {116, L"?\?= ?\?/ ?\?' ?\?? trigraph-like"s},
      {117, L"%d %% %s %5.2f %-8ls"s},
      {118, L"/* no comment */ // nor this"s},
      {119, L"#define NOT_A_MACRO 1"s},
      {120, L"LANG_AZERI"s},
      {121, L"\\"s},
      {122, L"\\\""s},
      {123, L"ends with a backslash\\"s},
      {124, L"\U0001F600 outside the basic plane"s},
      {125, L"\\0 \\r \\t stay text"s},
      {126, L"400%-dir, 100%"s},
      {65535, L"the last identifier"s},
  };
  const HMODULE self = ::GetModuleHandleW(nullptr);
  const std::map<unsigned, std::wstring> table = ReadStringTable(self).rows;
  for (const auto& row : rows) {
    EXPECT_EQ(testing::PrintToString(Narrow(LoadWholeString(self, row.id))), testing::PrintToString(Narrow(row.text)))
        << "string " << row.id;
  }
  EXPECT_EQ(table.size(), std::size(rows)) << "the fixture's rows and no others";
}

TEST(StringScriptEncoding, FixtureBlocksCarryTheCatalogueLanguage) {
  const StringTable table = ReadStringTable(::GetModuleHandleW(nullptr));
  EXPECT_TRUE(table.faults.empty());
  EXPECT_EQ(table.languages, std::set<WORD>{MAKELANGID(LANG_AZERI, SUBLANG_AZERI_LATIN)});
}

}  // namespace
}  // namespace vantel_test
