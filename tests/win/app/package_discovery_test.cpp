// Driver package discovery in the two package layouts.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/pathmoor_app.h"
#include "win/support/temp_folder.h"

namespace pathmoor {
namespace {

using test::TempFolder;
using test::WriteUnicodeIni;

constexpr wchar_t kCommonSetup[] = L"Common\\Printer\\WINX86\\SETUP\\";
constexpr wchar_t kDriverSetup[] = L"Driver\\Printer\\Driver\\WINX86\\SETUP\\";

std::wstring Dvf(const wchar_t* name) { return L"[Strings]\r\nDRVNAME=" + std::wstring(name) + L"\r\n"; }

TEST(FindDriverPackage, SearchesOnlyTheLayoutThatBiconSelects) {
  TempFolder package;
  ASSERT_TRUE(WriteUnicodeIni(package / (std::wstring(kCommonSetup) + L"drv.dvf"), Dvf(L"Common Drv")));
  ASSERT_TRUE(WriteUnicodeIni(package / (std::wstring(kDriverSetup) + L"drv.dvf"), Dvf(L"Driver Drv")));

  const struct {
    int bicon;
    const wchar_t* name;
  } cases[] = {{0, L"Common Drv"}, {1, L"Driver Drv"}, {-3, L"Driver Drv"}};
  for (const auto& c : cases) {
    CPathmoorApp app;
    app.m_strAppDir = package.path();
    app.m_nBicon = c.bicon;
    EXPECT_TRUE(app.FindDriverPackage());
    EXPECT_EQ(app.m_strDrvName, c.name) << "Bicon " << c.bicon;
  }
}

TEST(FindDriverPackage, NeverTriesTheOtherLayout) {
  TempFolder package;
  ASSERT_TRUE(WriteUnicodeIni(package / (std::wstring(kDriverSetup) + L"drv.dvf"), Dvf(L"Driver Drv")));
  CPathmoorApp app;
  app.m_strAppDir = package.path();
  EXPECT_FALSE(app.FindDriverPackage());  // Bicon 0: only the Common layout counts
  EXPECT_EQ(app.m_strDrvName, L"");
}

TEST(FindDriverPackage, KnownNameNeedsNoSearchAndEmptyNameIsNoFailure) {
  TempFolder package;
  CPathmoorApp named;
  named.m_strAppDir = package.path();
  named.m_strDrvName = L"From Language File";
  EXPECT_TRUE(named.FindDriverPackage());
  EXPECT_EQ(named.m_strDrvName, L"From Language File");

  ASSERT_TRUE(WriteUnicodeIni(package / (std::wstring(kCommonSetup) + L"x.dvf"), L"[Other]\r\nA=1\r\n"));
  CPathmoorApp unnamed;
  unnamed.m_strAppDir = package.path();
  EXPECT_TRUE(unnamed.FindDriverPackage());
  EXPECT_EQ(unnamed.m_strDrvName, L"");
}

TEST(FindDriverPackage, RefusesAPatternThatDoesNotFitAPathBuffer) {
  CPathmoorApp app;
  app.m_strAppDir = L"C:\\" + std::wstring(240, L'p');
  EXPECT_FALSE(app.FindDriverPackage());
}

}  // namespace
}  // namespace pathmoor
