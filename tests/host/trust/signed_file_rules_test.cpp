#include "trust/signed_file_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace pathmoor {
namespace {

struct ExtensionCase {
  const wchar_t* path;
  bool accepted;
};

TEST(SignedFileExtension, AcceptsOnlyTheFourWordsInAnyCase) {
  const ExtensionCase cases[] = {
      {L"C:\\Temp\\setup.exe", true},
      {L"C:\\Temp\\Driver.dll", true},
      {L"C:\\Temp\\run.vbs", true},
      {L"C:\\Temp\\pack.msi", true},
      {L"C:\\Temp\\SETUP.EXE", true},
      {L"C:\\Temp\\pack.Msi", true},
      {L"C:\\Temp\\x.dLl", true},
      {L"C:\\Temp\\setup.zip", false},
      {L"C:\\Temp\\setup.cab", false},
      {L"C:\\Temp\\setup.exe.tmp", false},  // only the last dot counts
      {L"C:\\Temp\\setup.exex", false},
      {L"C:\\Temp\\setup.ex", false},
      {L"C:\\Temp\\setup.exe ", false},
      {L"C:\\Temp\\setup.", false},
      {L"C:\\Temp\\setup", false},  // no dot: the whole path is the extension
      {L"exe", true},               // ... which may itself be one of the words
      {L"MSI", true},
      {L"C:\\my.folder\\setup", false},  // a folder's dot: "folder\setup" is the extension
      {L"C:\\pkg.exe\\setup", false},
      {L"C:\\pkg.exe\\exe", false},
      {L"", false},
      {L"setup.\xFF45xe", false},  // a full-width letter is not folded to ASCII
  };
  for (const ExtensionCase& c : cases) {
    EXPECT_EQ(HasSignedFileExtension(c.path), c.accepted) << testing::PrintToString(std::wstring(c.path));
  }
}

TEST(SignedFileExtension, RefusesAPathThatHoldsANul) {
  // The platform would open C:\Temp\tool.zip, not a file ending in .exe.
  using namespace std::literals;
  EXPECT_FALSE(HasSignedFileExtension(L"C:\\Temp\\tool.zip\0.exe"sv));
}

struct SignerCase {
  const wchar_t* signer;
  bool vendor;
};

TEST(SignerVendorMatch, FindsTheVendorNameAnywhereInAnyCase) {
  const SignerCase cases[] = {
      {L"KORVA", true},
      {L"korva", true},
      {L"Korva", true},
      {L"Printworks KoRvA Imaging Ltd", true},
      {L"NeoKorvatec GmbH", true},  // inside a word: the position does not matter
      {L"Korva Korva", true},
      {L"KORV", false},
      {L"KOR VA", false},
      {L"Other Publisher Ltd", false},
      {L"K\x00D6RVA", false},       // an accented letter is a different letter
      {L"\xFF2BORVA", false},       // so is a full-width one
      {L"", false},
  };
  for (const SignerCase& c : cases) {
    EXPECT_EQ(SignerNameHasVendor(c.signer, L"KORVA"), c.vendor) << testing::PrintToString(std::wstring(c.signer));
  }
}

TEST(SignerVendorMatch, CaseFoldingIgnoresTheLocale) {
  // A dotted or dotless i from a Turkic alphabet is not the ASCII letter.
  EXPECT_TRUE(SignerNameHasVendor(L"Bilim", L"BILIM"));
  EXPECT_FALSE(SignerNameHasVendor(L"B\x0131l\x0131m", L"BILIM"));
  EXPECT_FALSE(SignerNameHasVendor(L"B\x0130L\x0130M", L"BILIM"));
}

TEST(SignerVendorMatch, AnEmptyVendorNameMatchesNothing) {
  EXPECT_FALSE(SignerNameHasVendor(L"Any Publisher", L""));
  EXPECT_FALSE(SignerNameHasVendor(L"", L""));
}

}  // namespace
}  // namespace pathmoor
