// The string catalogue of Vantel.dll as the driver's interface code meets it: which identifiers
// hold a string, the rows whose wording is agreed, the rows with a special form (filters with
// NUL separators, single spaces, CR LF pairs, placeholders) and the relations between
// identifiers. Run on the 64-bit build loaded as a module and on the shipped 32-bit build
// loaded as a data file, the way a 64-bit process can read it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cwctype>
#include <ostream>
#include <string>
#include <vector>

#include "string_resources.h"

namespace vantel_test {
namespace {

constexpr WORD kAzerbaijaniLatin = MAKELANGID(LANG_AZERI, SUBLANG_AZERI_LATIN);  // 0x042C

struct Build {
  const char* name;
  const char* path_variable;  // set by the test's CMake fragment
  bool as_data_file;
};

void PrintTo(const Build& build, std::ostream* os) { *os << build.name; }

std::string Printable(const std::wstring& text) { return testing::PrintToString(Narrow(text)); }

// Identifiers of a table as short text for failure messages: "12, 13, 50999".
std::string Sample(const std::vector<unsigned>& ids) {
  std::string out;
  for (size_t i = 0; i < ids.size() && i < 40; ++i) {
    out += (i ? ", " : "") + std::to_string(ids[i]);
  }
  return ids.size() > 40 ? out + ", ... (" + std::to_string(ids.size()) + " in all)" : out;
}

class VantelStrings : public testing::TestWithParam<Build> {
 protected:
  void SetUp() override {
    const std::string path = Environment(GetParam().path_variable);
    if (path.empty() && GetParam().as_data_file) {
      GTEST_SKIP() << GetParam().path_variable << " is not set; the 32-bit Vantel.dll is not checked";
    }
    ASSERT_FALSE(path.empty()) << GetParam().path_variable << " is not set (CTest sets it to the built Vantel.dll)";
    if (::GetFileAttributesW(WindowsPath(path).c_str()) == INVALID_FILE_ATTRIBUTES) {
      if (GetParam().as_data_file) {
        GTEST_SKIP() << "no 32-bit Vantel.dll at " << path << " (build the win32 tree to check it too)";
      }
      FAIL() << "Vantel.dll was not built: " << path;
    }
    module_ = GetParam().as_data_file
                  ? ::LoadLibraryExW(WindowsPath(path).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)
                  : ::LoadLibraryW(WindowsPath(path).c_str());
    ASSERT_NE(module_, nullptr) << "cannot load " << path << ", error " << ::GetLastError();
    table_ = ReadStringTable(module_);
  }
  void TearDown() override {
    if (module_) {
      ::FreeLibrary(module_);
    }
  }

  std::wstring Row(unsigned id) const {
    const auto it = table_.rows.find(id);
    return it == table_.rows.end() ? std::wstring() : it->second;
  }
  bool Has(unsigned id) const { return table_.rows.count(id) != 0; }

  HMODULE module_ = nullptr;
  StringTable table_;
};

TEST_P(VantelStrings, EveryBlockIsWellFormedAndAzerbaijani) {
  EXPECT_TRUE(table_.faults.empty()) << table_.faults.front();
  EXPECT_EQ(table_.languages, std::set<WORD>{kAzerbaijaniLatin});
}

TEST_P(VantelStrings, IdentifiersHoldingAStringAreExactlyTheAgreedOnes) {
  const std::set<unsigned> expected = ParseIdentifierList(ReadTestFile("expected_ids.txt"));
  ASSERT_EQ(expected.size(), 2890u) << "expected_ids.txt is damaged";

  std::vector<unsigned> missing, extra;
  for (unsigned id : expected) {
    if (!Has(id)) {
      missing.push_back(id);
    }
  }
  for (const auto& [id, text] : table_.rows) {
    if (!expected.count(id)) {
      extra.push_back(id);
    }
  }
  EXPECT_TRUE(missing.empty()) << "identifiers without a string: " << Sample(missing);
  EXPECT_TRUE(extra.empty()) << "identifiers that should have no string: " << Sample(extra);

  // The loader agrees: each agreed identifier loads, and an empty slot beside full ones does not.
  for (unsigned id : {1u, 9u, 256u, 2000u, 4309u, 50998u, 51000u, 60038u}) {
    EXPECT_EQ(LoadWholeString(module_, id), Row(id)) << "string " << id;
  }
  const wchar_t* text = nullptr;
  EXPECT_EQ(::LoadStringW(module_, 50999, reinterpret_cast<LPWSTR>(&text), 0), 0) << "string 50999 must be empty";
}

TEST_P(VantelStrings, AgreedRowsHoldWordForWord) {
  const std::map<unsigned, std::wstring> quoted = ParseRows(ReadTestFile("quoted_rows.tsv"));
  ASSERT_GT(quoted.size(), 100u) << "quoted_rows.tsv is damaged";
  for (const auto& [id, text] : quoted) {
    EXPECT_EQ(Printable(LoadWholeString(module_, id)), Printable(text)) << "string " << id;
  }
}

TEST_P(VantelStrings, FileFiltersHoldTheirPartsSeparatedByNul) {
  const struct {
    unsigned id;
    std::vector<std::wstring> parts;
  } filters[] = {
      {4309, {L"BMP fayllar\u0131(*.bmp)", L"*.bmp", L"DIB fayllar\u0131(*.dib)", L"*.dib",
              L"B\u00fct\u00fcn fayllar(*.*)", L"*.*"}},
      {4612, {L"m\u0259tn (*.txt)", L"*.txt"}},
  };
  for (const auto& filter : filters) {
    std::wstring joined;
    for (const auto& part : filter.parts) {
      joined += (joined.empty() ? L"" : std::wstring(1, L'\0')) + part;
    }
    EXPECT_EQ(Printable(LoadWholeString(module_, filter.id)), Printable(joined)) << "string " << filter.id;

    // A loader that copies into a buffer and reads it as a C string sees the first part only.
    wchar_t buffer[256] = {};
    const int copied = ::LoadStringW(module_, filter.id, buffer, 256);
    EXPECT_EQ(copied, static_cast<int>(joined.size())) << "string " << filter.id;
    EXPECT_EQ(std::wstring(buffer), filter.parts.front()) << "string " << filter.id;
  }
}

TEST_P(VantelStrings, SingleSpaceRowsLoadAsOneSpace) {
  for (unsigned id : {2010u, 2094u, 2115u, 3907u, 10206u, 10207u, 10223u, 19908u, 20262u, 51010u, 51094u, 51115u}) {
    wchar_t buffer[8] = {L'x', L'x', L'x'};
    EXPECT_EQ(::LoadStringW(module_, id, buffer, 8), 1) << "string " << id;
    EXPECT_EQ(std::wstring(buffer), L" ") << "string " << id;
  }
}

TEST_P(VantelStrings, CarriageReturnsOccurOnlyInTheTwoCrLfRows) {
  std::vector<unsigned> with_cr;
  for (const auto& [id, text] : table_.rows) {
    if (text.find(L'\r') != std::wstring::npos) {
      with_cr.push_back(id);
    }
  }
  EXPECT_EQ(with_cr, (std::vector<unsigned>{3124, 4956})) << "rows with a carriage return: " << Sample(with_cr);
  for (unsigned id : {3124u, 4956u}) {
    const std::wstring text = Row(id);
    const size_t cr = text.find(L'\r');
    ASSERT_NE(cr, std::wstring::npos) << "string " << id;
    EXPECT_EQ(text.substr(cr, 2), L"\r\n") << "string " << id << " " << Printable(text);
    EXPECT_EQ(text.find(L'\r', cr + 1), std::wstring::npos) << "string " << id << " holds one pair only";
  }
}

TEST_P(VantelStrings, PaperSizesHaveTheirSecondNames) {
  const std::set<unsigned> without_twin = {325, 326, 327, 328, 329, 330, 331, 332, 333, 343};
  std::vector<unsigned> missing_twin, unexpected_twin, orphan_twin, comma_decimal;
  for (const auto& [id, text] : table_.rows) {
    if (id < 1000) {
      const bool has_twin = Has(id + 50000);
      if (without_twin.count(id) ? has_twin : !has_twin) {
        (has_twin ? unexpected_twin : missing_twin).push_back(id);
      }
    } else if (id >= 50000 && id < 50978 && !Has(id - 50000)) {
      orphan_twin.push_back(id);
    }
  }
  // A second name that differs from the first adds inch dimensions with a decimal point.
  for (const auto& [id, text] : table_.rows) {
    if (id > 50000 && id < 50978 && text != Row(id - 50000)) {
      for (size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == L',' && std::iswdigit(text[i - 1]) && std::iswdigit(text[i + 1])) {
          comma_decimal.push_back(id);
          break;
        }
      }
    }
  }
  EXPECT_TRUE(missing_twin.empty()) << "sizes without a name at + 50000: " << Sample(missing_twin);
  EXPECT_TRUE(unexpected_twin.empty()) << "sizes that must have no second name: " << Sample(unexpected_twin);
  EXPECT_TRUE(orphan_twin.empty()) << "second names without a size: " << Sample(orphan_twin);
  EXPECT_TRUE(comma_decimal.empty()) << "second names with a decimal comma: " << Sample(comma_decimal);
}

TEST_P(VantelStrings, MediaHaveEnglishTwinsAt49000) {
  std::vector<unsigned> missing_twin, unexpected_twin, orphan_twin;
  for (unsigned id = 2000; id <= 2178; ++id) {
    const bool expect_twin = Has(id) && (id < 2167 || id > 2169);
    if (expect_twin != Has(id + 49000)) {
      (expect_twin ? missing_twin : unexpected_twin).push_back(id);
    }
  }
  for (unsigned id = 51000; id <= 51178; ++id) {
    if (Has(id) && !Has(id - 49000)) {
      orphan_twin.push_back(id);
    }
  }
  EXPECT_TRUE(missing_twin.empty()) << "media without an English twin: " << Sample(missing_twin);
  EXPECT_TRUE(unexpected_twin.empty()) << "media that must have no twin: " << Sample(unexpected_twin);
  EXPECT_TRUE(orphan_twin.empty()) << "English names without a medium: " << Sample(orphan_twin);
}

TEST_P(VantelStrings, PresetNamesHaveDescriptionsAt40) {
  for (unsigned id = 4690; id <= 4723; ++id) {
    EXPECT_TRUE(Has(id)) << "preset name " << id;
    EXPECT_TRUE(Has(id + 40)) << "description of preset " << id;
  }
  for (unsigned id : {4689u, 4724u, 4729u, 4764u}) {
    EXPECT_FALSE(Has(id)) << "string " << id << " lies outside the presets";
  }
}

TEST_P(VantelStrings, PaperNameTablesPointAtSourceQualifiedNames) {
  const struct {
    WORD type, id;
  } tables[] = {{1030, 1020}, {1031, 1021}};
  int found = 0;
  for (const auto& table : tables) {
    HRSRC resource = ::FindResourceW(module_, MAKEINTRESOURCEW(table.id), MAKEINTRESOURCEW(table.type));
    if (!resource) {
      continue;
    }
    ++found;
    const auto* words = static_cast<const WORD*>(::LockResource(::LoadResource(module_, resource)));
    const size_t count = ::SizeofResource(module_, resource) / sizeof(WORD);
    ASSERT_NE(words, nullptr);
    bool terminated = false;
    for (size_t i = 0; i + 1 < count; i += 2) {
      const unsigned key = words[i], named = words[i + 1];
      if (key == 0 && named == 0) {
        terminated = true;
        break;
      }
      SCOPED_TRACE("table " + std::to_string(table.type) + ", pair " + std::to_string(key) + " -> " +
                   std::to_string(named));
      EXPECT_TRUE(key < 1000 || key >= 50000) << "a key is a paper-size row";
      EXPECT_TRUE(Has(key)) << "the key's string exists";
      EXPECT_TRUE(named >= 50978 && named <= 50999) << "the named string is a source-qualified row";
      // 50999 is the one deliberate gap: its key leads to nothing.
      EXPECT_EQ(Has(named), named != 50999);
    }
    EXPECT_TRUE(terminated) << "table " << table.type << " ends with a pair of zeros";
  }
  if (found == 0) {
    GTEST_SKIP() << "this Vantel.dll has no paper-name tables (types 1030 and 1031) yet";
  }
}

TEST_P(VantelStrings, RowsWithPlaceholdersAreWellFormedFormats) {
  for (const auto& [id, text] : table_.rows) {
    const FormatScan scan = ScanFormat(text);
    if (!scan.conversions.empty()) {
      EXPECT_EQ(scan.stray, -1) << "string " << id << " " << Printable(text)
                                << ": a percent sign starts no conversion (a literal one is %%)";
    }
  }
}

TEST_P(VantelStrings, LineFeedAndPlaceholderRowsAreAsManyAsAgreed) {
  std::vector<unsigned> with_line_feed, with_placeholders;
  for (const auto& [id, text] : table_.rows) {
    if (text.find(L'\n') != std::wstring::npos) {
      with_line_feed.push_back(id);
    }
    if (!ScanFormat(text).conversions.empty()) {
      with_placeholders.push_back(id);
    }
  }
  EXPECT_EQ(with_line_feed.size(), 198u) << "rows with a line feed: " << Sample(with_line_feed);
  EXPECT_EQ(with_placeholders.size(), 28u) << "rows with placeholders: " << Sample(with_placeholders);
}

INSTANTIATE_TEST_SUITE_P(Builds, VantelStrings,
                         testing::Values(Build{"Module64", "VANTEL_DLL64", false},
                                         Build{"DataFile32", "VANTEL_DLL32", true}),
                         [](const testing::TestParamInfo<Build>& param) { return std::string(param.param.name); });

// The shipped 32-bit build, read as a data file, holds the same strings as the 64-bit build that
// the other tests run as a module.
TEST(VantelStringBuilds, DataFileAndModuleGiveTheSameStrings) {
  const std::string path32 = Environment("VANTEL_DLL32"), path64 = Environment("VANTEL_DLL64");
  if (path32.empty() || ::GetFileAttributesW(WindowsPath(path32).c_str()) == INVALID_FILE_ATTRIBUTES) {
    GTEST_SKIP() << "no 32-bit Vantel.dll at '" << path32 << "' (build the win32 tree to compare it)";
  }
  HMODULE module64 = ::LoadLibraryW(WindowsPath(path64).c_str());
  ASSERT_NE(module64, nullptr) << "cannot load '" << path64 << "'";
  HMODULE data32 = ::LoadLibraryExW(WindowsPath(path32).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(data32, nullptr) << "cannot load '" << path32 << "' as a data file";
  const StringTable table64 = ReadStringTable(module64), table32 = ReadStringTable(data32);
  ::FreeLibrary(data32);
  ::FreeLibrary(module64);
  EXPECT_EQ(table32.rows.size(), table64.rows.size());
  EXPECT_TRUE(table32.rows == table64.rows) << "the 32-bit and 64-bit builds hold different strings";
}

}  // namespace
}  // namespace vantel_test
