#include <windows.h>
#include <shellapi.h>

#include "app/pathmoor_app.h"
#include "framework/file_search.h"

namespace pathmoor {

BOOL CPathmoorApp::FindDriverPackage() {
  if (!m_strDrvName.empty()) return TRUE;
  // Only the layout that Bicon selects is searched; the other is never tried.
  const wchar_t* layout = m_nBicon != 0 ? L"\\Driver\\Printer\\Driver\\WINX86\\SETUP\\*.dvf"
                                        : L"\\Common\\Printer\\WINX86\\SETUP\\*.dvf";
  const std::optional<std::wstring> description = FindFirstMatch(m_strAppDir + layout);
  if (!description) return FALSE;
  // An empty DRVNAME is no failure: the update check then uses an empty section name.
  m_strDrvName = ReadIniString(L"Strings", L"DRVNAME", L"", *description);
  return TRUE;
}

BOOL CPathmoorApp::LaunchInstallerWizard() {
  const std::wstring wizard = m_strAppDir + L"\\Orvend.exe";
  // The path goes to the shell as the file, not inside a command line, so spaces in it are
  // safe; the wizard inherits the launcher's current directory.
  ::ShellExecuteW(nullptr, L"open", wizard.c_str(), nullptr, nullptr, SW_SHOW);
  return TRUE;
}

}  // namespace pathmoor
