#include <windows.h>
#include <shlwapi.h>
#include <urlmon.h>
#include <wininet.h>

#include "app/pathmoor_app.h"
#include "app/startup_rules.h"
#include "app/text_values.h"
#include "app/update_contract.h"

namespace pathmoor {

BOOL CPathmoorApp::CheckOSVersion() {
  OSVERSIONINFOEXW info{};
  info.dwOSVersionInfoSize = sizeof(info);
  // A failed call leaves the record zero, which no minimum passes.
  ::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info));
  const OsVersion running{info.dwMajorVersion, info.dwMinorVersion, info.wServicePackMajor};
  return MeetsMinimumVersion(running, {m_nOSMajor, m_nOSMinor, m_nSPMajor});
}

BOOL CPathmoorApp::DownloadUrlToFile(std::wstring url, std::wstring target) {
  if (!::PathIsURLW(url.c_str())) return FALSE;
  if (target.size() >= MAX_PATH) return FALSE;  // the folder test below needs a path buffer
  wchar_t folder[MAX_PATH] = {};
  target.copy(folder, target.size());
  if (!::PathRemoveFileSpecW(folder)) return FALSE;
  if (!::PathIsDirectoryW(folder)) return FALSE;
  // A cached copy would hide a newer file on the server.
  ::DeleteUrlCacheEntryW(url.c_str());
  return SUCCEEDED(::URLDownloadToFileW(nullptr, url.c_str(), target.c_str(), 0, nullptr));
}

BOOL CPathmoorApp::CheckForUpdate() {
  const std::wstring control_file = m_strTempDir + L"\\" + std::wstring(FileNamePart(m_strInstallerCtlFile));
  if (!DownloadUrlToFile(m_strInstallerCtlFile, control_file)) return FALSE;

  // From here on the control file is deleted on every path.
  auto finish = [&control_file](BOOL result) {
    ::DeleteFileW(control_file.c_str());
    return result;
  };

  m_strDownloadUrl = ReadIniString(m_strDrvName, L"DownloadUrl", L"", control_file);
  const std::wstring_view package_name = FileNamePart(m_strDownloadUrl);
  m_strDownloadFile = m_strTempDir + L"\\" + std::wstring(package_name);
  // The package's name and ExePath come from the network and are joined to the temp
  // folder: only plain names below it are accepted, anything else counts as no update.
  if (m_strDownloadUrl.empty() || !IsPlainFileName(package_name)) return finish(FALSE);

  m_strExePath = ReadIniString(m_strDrvName, L"ExePath", L"", control_file);
  if (!IsAcceptableExePath(m_strExePath)) {
    m_strExePath.clear();
    return finish(FALSE);
  }

  m_nRevision = static_cast<DWORD>(ParseSettingNumber(ReadIniString(m_strDrvName, L"Revision", L"0", control_file)));
  return finish(IsNewerRevision(m_nRevision, m_nInstallerRevision));
}

}  // namespace pathmoor
