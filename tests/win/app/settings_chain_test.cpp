// The settings chain on real files in a package folder whose path holds a space and
// letters beyond ASCII.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/pathmoor_app.h"
#include "win/support/temp_folder.h"

namespace pathmoor {
namespace {

using test::TempFolder;
using test::WriteUnicodeIni;

class SettingsChain : public testing::Test {
 protected:
  SettingsChain() {
    app_.m_strAppDir = package_.path();
    app_.m_strLanguage = L"French";
  }
  std::wstring LanguageFile(const wchar_t* name) const { return package_ / (std::wstring(L"res\\French\\") + name); }

  TempFolder package_;
  CPathmoorApp app_;
};

TEST_F(SettingsChain, StartupSettingsUseDefaultsAndConvertNumbers) {
  EXPECT_FALSE(app_.ReadStartupSettings());  // no res\tulzo.ini
  EXPECT_EQ(app_.m_nOSMajor, 0u);

  ASSERT_TRUE(WriteUnicodeIni(package_ / L"res\\tulzo.ini", L"[STARTUP]\r\nProductName=Imprimante Sérié\\t7\r\nOSMajor=six\r\nbicon=1\r\n"));
  ASSERT_TRUE(app_.ReadStartupSettings());
  EXPECT_EQ(app_.m_strProductName, L"Imprimante Sérié\t7");
  EXPECT_EQ(app_.m_nOSMajor, 0u);  // "six" is no number
  EXPECT_EQ(app_.m_nOSMinor, 1u);  // defaults
  EXPECT_EQ(app_.m_nSPMajor, 3u);
  EXPECT_EQ(app_.m_nBicon, 1);  // key names match without regard to case
}

TEST_F(SettingsChain, LongValuesAreCutAt259Characters) {
  const std::wstring long_name(300, L'x');
  ASSERT_TRUE(WriteUnicodeIni(package_ / L"res\\tulzo.ini", L"[STARTUP]\r\nProductName=" + long_name + L"\r\nOSMajor=6\r\n"));
  ASSERT_TRUE(app_.ReadStartupSettings());
  EXPECT_EQ(app_.m_strProductName, std::wstring(259, L'x'));
  EXPECT_EQ(app_.m_nOSMajor, 6u);
}

TEST_F(SettingsChain, LanguageSettingsPreferTheFileWithoutOne) {
  EXPECT_FALSE(app_.ReadLanguageSettings());  // neither file

  ASSERT_TRUE(WriteUnicodeIni(LanguageFile(L"language1.ini"),
                              L"[Alternative Drivers]\r\nDRVNAME=Drv One\r\nInstallerCtlFile=http://h/c.ini\r\nInstallerRevision=-1\r\n"));
  ASSERT_TRUE(app_.ReadLanguageSettings());
  EXPECT_EQ(app_.m_strDrvName, L"Drv One");
  EXPECT_EQ(app_.m_nInstallerRevision, 4294967295u);

  // language.ini wins as soon as it exists, even without the key that language1.ini has.
  ASSERT_TRUE(WriteUnicodeIni(LanguageFile(L"language.ini"), L"[Alternative Drivers]\r\nDRVNAME=Drv Zero\r\n"));
  CPathmoorApp fresh;
  fresh.m_strAppDir = app_.m_strAppDir;
  fresh.m_strLanguage = L"French";
  EXPECT_FALSE(fresh.ReadLanguageSettings());
  EXPECT_EQ(fresh.m_strDrvName, L"Drv Zero");
  EXPECT_EQ(fresh.m_nInstallerRevision, 0u);  // not read after the failure
}

TEST_F(SettingsChain, MissingDriverNameIsNoFailure) {
  ASSERT_TRUE(WriteUnicodeIni(LanguageFile(L"language.ini"), L"[Alternative Drivers]\r\nInstallerCtlFile=http://h/c.ini\r\n"));
  ASSERT_TRUE(app_.ReadLanguageSettings());
  EXPECT_EQ(app_.m_strDrvName, L"");
  EXPECT_EQ(app_.m_strInstallerCtlFile, L"http://h/c.ini");
}

TEST_F(SettingsChain, UiStringsComeWholeFromOneFile) {
  EXPECT_FALSE(app_.ReadUiStrings());
  ASSERT_TRUE(WriteUnicodeIni(LanguageFile(L"uistrings1.ini"),
                              L"[STARTUP]\r\nTitleUpdate=Mise à jour de %s\r\nMessageUpdate=Ligne 1\\nLigne 2\r\n"
                              L"NoBtn=Non\r\nRetryBtn=Réessayer\r\nMessageOSCap=Système non pris en charge\\x\r\n"));
  ASSERT_TRUE(app_.ReadUiStrings());
  EXPECT_EQ(app_.m_strTitleUpdate, L"Mise à jour de %s");
  EXPECT_EQ(app_.m_strMessageUpdate, L"Ligne 1\nLigne 2");
  EXPECT_EQ(app_.m_strRetryBtn, L"Réessayer");
  EXPECT_EQ(app_.m_strMessageOSCap, L"Système non pris en charge\\x");
  EXPECT_EQ(app_.m_strYesBtn, L"");  // missing keys are empty
}

class TempVariables : public testing::Test {
 protected:
  void SetUp() override {
    Save(L"temp", saved_temp_);
    Save(L"tmp", saved_tmp_);
  }
  void TearDown() override {
    ::SetEnvironmentVariableW(L"temp", saved_temp_.empty() ? nullptr : saved_temp_.c_str());
    ::SetEnvironmentVariableW(L"tmp", saved_tmp_.empty() ? nullptr : saved_tmp_.c_str());
  }
  static void Save(const wchar_t* name, std::wstring& out) {
    wchar_t buffer[32768];
    const DWORD n = ::GetEnvironmentVariableW(name, buffer, 32768);
    out.assign(buffer, n < 32768 ? n : 0);
  }
  std::wstring saved_temp_, saved_tmp_;
};

TEST_F(TempVariables, TempThenTmpAndNeverACutValue) {
  const struct {
    const wchar_t* temp;
    const wchar_t* tmp;
    const wchar_t* expected;  // nullptr: the step fails before any language is chosen
  } cases[] = {
      {L"C:\\Temp A", L"C:\\Tmp B", L"C:\\Temp A"},
      {nullptr, L"C:\\Tmp B", L"C:\\Tmp B"},
      {L"", L"C:\\Tmp B", L"C:\\Tmp B"},
      {nullptr, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    ::SetEnvironmentVariableW(L"temp", c.temp);
    ::SetEnvironmentVariableW(L"tmp", c.tmp);
    CPathmoorApp app;
    // No res folder lies beside the test program, so the step fails at the language; what
    // counts here is the temp folder it stored before that.
    EXPECT_FALSE(app.ResolveFoldersAndLanguage());
    EXPECT_EQ(app.m_strTempDir, c.expected ? c.expected : L"");
    EXPECT_EQ(app.m_strLanguage, c.expected ? L"Spanish" : L"");
    EXPECT_FALSE(app.m_strAppDir.empty());
  }

  // A value that does not fit the path buffer is refused, not cut.
  const std::wstring too_long = L"C:\\" + std::wstring(300, L'a');
  ::SetEnvironmentVariableW(L"temp", too_long.c_str());
  ::SetEnvironmentVariableW(L"tmp", L"C:\\Tmp B");
  CPathmoorApp app;
  EXPECT_FALSE(app.ResolveFoldersAndLanguage());
  EXPECT_EQ(app.m_strTempDir, L"");
}

}  // namespace
}  // namespace pathmoor
