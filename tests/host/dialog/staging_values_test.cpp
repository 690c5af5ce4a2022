#include "dialog/staging_values.h"

#include <gtest/gtest.h>

namespace pathmoor {
namespace {

TEST(FormatCaption, PutsTheProductIntoTheFirstPlaceholderOnly) {
  const struct {
    const wchar_t* title;
    const wchar_t* caption;
  } cases[] = {
      {L"%s - Software Update", L"Korva LX - Software Update"},
      {L"Update", L"Update"},
      {L"100%% %s", L"100% Korva LX"},
      {L"%s and %s", L"Korva LX and %s"},  // a second %s is not a format: it stays
      {L"%d %n %x %S %", L"%d %n %x %S %"},  // nothing but %s and %% is ever interpreted
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatCaption(c.title, L"Korva LX"), c.caption) << testing::PrintToString(std::wstring(c.title));
  EXPECT_EQ(FormatCaption(L"%s", L"50%s"), L"50%s");  // the product is put in as it is
}

TEST(StagedFolder, IsAlwaysStrictlyBelowTheTempFolder) {
  EXPECT_EQ(StagedFolder(L"C:\\Users\\José\\Temp", L"New\\Orvend.exe"), L"C:\\Users\\José\\Temp\\New");
  EXPECT_EQ(StagedFolder(L"C:\\T", L"a\\b\\Setup.exe"), L"C:\\T\\a\\b");
  for (const wchar_t* bad : {L"Orvend.exe", L"..\\x.exe", L"C:\\x\\y.exe", L"\\x\\y.exe", L"", L"a\\..\\y.exe"}) {
    EXPECT_EQ(StagedFolder(L"C:\\T", bad), std::nullopt) << testing::PrintToString(std::wstring(bad));
  }
  EXPECT_EQ(StagedFolder(L"", L"New\\Orvend.exe"), std::nullopt);
}

TEST(NewWizardCommandLine, QuotesTheProgramAndTheLauncherFolder) {
  EXPECT_EQ(NewWizardCommandLine(L"C:\\Users\\José Müller\\Temp", L"New\\Orvend.exe", L"D:\\Pkg 1"),
            L"\"C:\\Users\\José Müller\\Temp\\New\\Orvend.exe\" /PATH=\"D:\\Pkg 1\"");
  // A launcher at a drive root keeps the root's backslash before the closing quote.
  EXPECT_EQ(NewWizardCommandLine(L"C:\\T", L"N\\O.exe", L"E:\\"), L"\"C:\\T\\N\\O.exe\" /PATH=\"E:\\\"");

  // 259 characters fit; one more does not, and nothing is cut.
  const std::wstring fixed = L"\"C:\\T\\N\\O.exe\" /PATH=\"\"";
  const std::wstring app(kMaxCommandLineChars - fixed.size(), L'a');
  EXPECT_EQ(NewWizardCommandLine(L"C:\\T", L"N\\O.exe", app)->size(), kMaxCommandLineChars);
  EXPECT_EQ(NewWizardCommandLine(L"C:\\T", L"N\\O.exe", app + L"a"), std::nullopt);
}

TEST(QuotedProgramCommandLine, FitsOrRefuses) {
  EXPECT_EQ(QuotedProgramCommandLine(L"C:\\Temp A\\Setup.exe"), L"\"C:\\Temp A\\Setup.exe\"");
  EXPECT_EQ(QuotedProgramCommandLine(std::wstring(257, L'x'))->size(), 259u);
  EXPECT_EQ(QuotedProgramCommandLine(std::wstring(258, L'x')), std::nullopt);
}

}  // namespace
}  // namespace pathmoor
