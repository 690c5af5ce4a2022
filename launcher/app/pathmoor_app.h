// The launcher's application object and its state record. Exactly one exists (theApp in
// pathmoor_app_win.cpp). The record is written only by the main thread during InitInstance;
// afterwards the dialog and its worker threads only read it, so it needs no lock.
#pragma once

#include <windows.h>

#include <string>

#include "framework/win_app.h"

namespace pathmoor {

class CPathmoorApp : public WinApp {
 public:
  CPathmoorApp() = default;

  // Reads one value from an INI file: at most 259 characters, `def` when the file, section
  // or key is missing; escapes expanded in the value and in the default alike.
  static std::wstring ReadIniString(const std::wstring& section, const std::wstring& key,
                                    const std::wstring& def, const std::wstring& file);

  // True when another process runs the launcher's own path below its root.
  static BOOL IsAnotherInstanceRunning();

  // The settings chain, run in this order, each only when those before it succeeded.
  BOOL ResolveFoldersAndLanguage();
  BOOL ReadStartupSettings();
  BOOL ReadLanguageSettings();
  BOOL ReadUiStrings();
  BOOL FindDriverPackage();

  BOOL CheckOSVersion();
  BOOL CheckForUpdate();
  static BOOL DownloadUrlToFile(std::wstring url, std::wstring target);

  // Opens the package's own wizard beside the launcher and returns without waiting.
  BOOL LaunchInstallerWizard();

  // The state record.
  std::wstring m_strAppDir;
  std::wstring m_strTempDir;
  std::wstring m_strLanguage;
  std::wstring m_strDrvName;
  std::wstring m_strTitleUpdate;
  std::wstring m_strMessageUpdate;
  std::wstring m_strMessageDownload;
  std::wstring m_strDownloadError;
  std::wstring m_strNoBtn;
  std::wstring m_strYesBtn;
  std::wstring m_strCancelBtn;
  std::wstring m_strCloseBtn;
  std::wstring m_strRetryBtn;
  std::wstring m_strMessageOSCap;
  std::wstring m_strProductName;
  DWORD m_nOSMajor = 0;
  DWORD m_nOSMinor = 0;
  DWORD m_nSPMajor = 0;
  BOOL m_bOSSupported = FALSE;
  int m_nBicon = 0;
  std::wstring m_strInstallerCtlFile;
  DWORD m_nInstallerRevision = 0;
  std::wstring m_strDownloadUrl;
  std::wstring m_strDownloadFile;
  std::wstring m_strExePath;
  DWORD m_nRevision = 0;
  BOOL m_bUpdateAvailable = FALSE;
  BOOL m_bOnline = FALSE;

 protected:
  BOOL InitInstance() override;

 private:
  // The dialog for an unsupported system or an offered update; returns when it has ended.
  void ShowUpdateDialog();
};

// The one application object.
CPathmoorApp& TheApp();

}  // namespace pathmoor
