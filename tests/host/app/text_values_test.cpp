#include "app/text_values.h"

#include <gtest/gtest.h>

namespace pathmoor {
namespace {

struct EscapeCase {
  const wchar_t* in;
  const wchar_t* out;
};

TEST(ExpandEscapes, ReplacesOnlyTheThreeEscapesInPassOrder) {
  const EscapeCase cases[] = {
      {L"Line1\\nLine2", L"Line1\nLine2"},
      {L"a\\tb\\rc", L"a\tb\rc"},
      {L"keep \\x and \\\\ and \\", L"keep \\x and \\\\ and \\"},
      {L"\\\\n", L"\\\n"},     // two backslashes then n: a backslash and a line feed
      {L"\\\\r\\n", L"\\\r\n"},
      {L"\\rn", L"\rn"},      // the carriage return made first never joins a later escape
      {L"\\", L"\\"},
      {L"", L""},
      {L"\\N\\T\\R", L"\\N\\T\\R"},  // escapes are lower case only
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandEscapes(c.in), c.out) << testing::PrintToString(std::wstring(c.in));
}

TEST(ParseSettingNumber, FollowsLeadingSignAndDigits) {
  const struct {
    const wchar_t* text;
    std::int32_t value;
  } cases[] = {
      {L"6", 6},        {L"six", 0},     {L"", 0},        {L"-", 0},          {L"42abc", 42},
      {L"-1", -1},      {L"--1", 0},     {L"+5", 0},      {L" 5", 0},         {L"007", 7},
      {L"4294967295", -1},  // wraps: the same bits as -1
      {L"2147483648", INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseSettingNumber(c.text), c.value) << testing::PrintToString(std::wstring(c.text));
}

TEST(FileNamePart, TakesTheTextAfterTheLastSeparator) {
  const struct {
    const wchar_t* path;
    const wchar_t* name;
  } cases[] = {
      {L"https://updates.example.com/pkg/Setup.exe", L"Setup.exe"},
      {L"https://updates.example.com/pkg/", L"pkg/"},  // a trailing separator does not count
      {L"C:\\Temp\\control.ini", L"control.ini"},
      {L"plain.ini", L"plain.ini"},
      {L"a:b", L"b"},
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(FileNamePart(c.path), c.name) << testing::PrintToString(std::wstring(c.path));
}

}  // namespace
}  // namespace pathmoor
