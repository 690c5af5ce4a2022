// The portable conversions stand in for platform calls in the vendor-side tools; here they
// are compared with the platform functions they mirror, on the platform itself.
#include <windows.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include "app/text_values.h"

namespace pathmoor {
namespace {

TEST(PlatformAgreement, NumberConversionMatchesStrToIntW) {
  for (const wchar_t* text : {L"0", L"6", L"-1", L"42abc", L"six", L"", L"-", L"--3", L"007", L"2147483647",
                              L"4294967295", L"-2147483648", L"12 3", L"\x0663"}) {
    EXPECT_EQ(ParseSettingNumber(text), ::StrToIntW(text)) << "text: " << testing::PrintToString(std::wstring(text));
  }
}

TEST(PlatformAgreement, FileNamePartMatchesPathFindFileNameW) {
  for (const wchar_t* path : {L"https://example.com/pkg/setup.exe", L"http://h/a/b/", L"C:\\x\\y.ini",
                              L"file.txt", L"", L"C:", L"a:b", L"dir\\\\x", L"https://h/a?x=1/y"}) {
    EXPECT_EQ(std::wstring(FileNamePart(path)), std::wstring(::PathFindFileNameW(path)))
        << testing::PrintToString(std::wstring(path));
  }
}

}  // namespace
}  // namespace pathmoor
