#include <windows.h>
#include <shlwapi.h>

#include "app/pathmoor_app.h"
#include "app/startup_rules.h"
#include "app/text_values.h"

namespace pathmoor {
namespace {

constexpr DWORD kValueChars = 260;  // a value is at most 259 characters; longer ones are cut
constexpr DWORD kPathChars = MAX_PATH;

DWORD ReadNumber(const wchar_t* section, const wchar_t* key, const wchar_t* def, const std::wstring& file) {
  return static_cast<DWORD>(ParseSettingNumber(CPathmoorApp::ReadIniString(section, key, def, file)));
}

bool FileExists(const std::wstring& path) { return ::PathFileExistsW(path.c_str()) != FALSE; }

// The file of that name in the language folder, else its "1" variant; empty when neither
// exists. The two are never merged.
std::wstring LanguageFile(const CPathmoorApp& app, const wchar_t* name, const wchar_t* fallback) {
  const std::wstring folder = app.m_strAppDir + L"\\res\\" + app.m_strLanguage + L"\\";
  if (FileExists(folder + name)) return folder + name;
  if (FileExists(folder + fallback)) return folder + fallback;
  return {};
}

// An environment variable that fits the path buffer whole; empty when unset, empty or too
// long (a cut temp path would point somewhere else).
std::wstring ReadTempVariable(const wchar_t* name, bool& too_long) {
  wchar_t buffer[kPathChars] = {};
  const DWORD n = ::GetEnvironmentVariableW(name, buffer, kPathChars);
  too_long = n >= kPathChars;
  return (n == 0 || too_long) ? std::wstring() : std::wstring(buffer, n);
}

}  // namespace

std::wstring CPathmoorApp::ReadIniString(const std::wstring& section, const std::wstring& key,
                                         const std::wstring& def, const std::wstring& file) {
  wchar_t buffer[kValueChars] = {};
  ::GetPrivateProfileStringW(section.c_str(), key.c_str(), def.c_str(), buffer, kValueChars, file.c_str());
  return ExpandEscapes(buffer);  // up to the first NUL
}

BOOL CPathmoorApp::ResolveFoldersAndLanguage() {
  wchar_t exe[kPathChars] = {};
  ::GetModuleFileNameW(nullptr, exe, kPathChars);
  ::PathRemoveFileSpecW(exe);
  m_strAppDir = exe;

  bool too_long = false;
  std::wstring temp = ReadTempVariable(L"temp", too_long);
  if (temp.empty() && !too_long) temp = ReadTempVariable(L"tmp", too_long);
  if (temp.empty()) return FALSE;
  m_strTempDir = temp;

  auto folder_exists = [this] {
    return ::PathIsDirectoryW((m_strAppDir + L"\\res\\" + m_strLanguage).c_str()) != FALSE;
  };
  m_strLanguage = LanguageFolderForLocale(::GetUserDefaultLCID());
  if (folder_exists()) return TRUE;
  for (const wchar_t* fallback : kFallbackLanguageFolders) {
    m_strLanguage = fallback;
    if (folder_exists()) return TRUE;
  }
  return FALSE;
}

BOOL CPathmoorApp::ReadStartupSettings() {
  const std::wstring file = m_strAppDir + L"\\res\\tulzo.ini";
  if (!FileExists(file)) return FALSE;
  m_strProductName = ReadIniString(L"STARTUP", L"ProductName", L"", file);
  m_nOSMajor = ReadNumber(L"STARTUP", L"OSMajor", L"5", file);
  m_nOSMinor = ReadNumber(L"STARTUP", L"OSMinor", L"1", file);
  m_nSPMajor = ReadNumber(L"STARTUP", L"SPMajor", L"3", file);
  m_nBicon = static_cast<int>(ReadNumber(L"STARTUP", L"Bicon", L"0", file));
  return TRUE;
}

BOOL CPathmoorApp::ReadLanguageSettings() {
  const std::wstring file = LanguageFile(*this, L"language.ini", L"language1.ini");
  if (file.empty()) return FALSE;
  const wchar_t* section = L"Alternative Drivers";
  m_strDrvName = ReadIniString(section, L"DRVNAME", L"", file);
  m_strInstallerCtlFile = ReadIniString(section, L"InstallerCtlFile", L"", file);
  if (m_strInstallerCtlFile.empty()) return FALSE;
  m_nInstallerRevision = ReadNumber(section, L"InstallerRevision", L"0", file);
  return TRUE;
}

BOOL CPathmoorApp::ReadUiStrings() {
  const std::wstring file = LanguageFile(*this, L"uistrings.ini", L"uistrings1.ini");
  if (file.empty()) return FALSE;
  struct Text {
    const wchar_t* key;
    std::wstring CPathmoorApp::*member;
  };
  static constexpr Text kTexts[] = {
      {L"TitleUpdate", &CPathmoorApp::m_strTitleUpdate},   {L"MessageUpdate", &CPathmoorApp::m_strMessageUpdate},
      {L"MessageDownload", &CPathmoorApp::m_strMessageDownload},
      {L"DownloadError", &CPathmoorApp::m_strDownloadError}, {L"NoBtn", &CPathmoorApp::m_strNoBtn},
      {L"YesBtn", &CPathmoorApp::m_strYesBtn},               {L"CancelBtn", &CPathmoorApp::m_strCancelBtn},
      {L"CloseBtn", &CPathmoorApp::m_strCloseBtn},           {L"RetryBtn", &CPathmoorApp::m_strRetryBtn},
      {L"MessageOSCap", &CPathmoorApp::m_strMessageOSCap},
  };
  for (const Text& text : kTexts) this->*text.member = ReadIniString(L"STARTUP", text.key, L"", file);
  return TRUE;
}

}  // namespace pathmoor
