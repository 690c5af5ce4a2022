#include "dialog/workers.h"

#include <shlwapi.h>
#include <urlmon.h>
#include <wininet.h>

#include "app/pathmoor_app.h"
#include "dialog/dialog_messages.h"
#include "dialog/staging_values.h"

namespace pathmoor {

BOOL DownloadFile(const std::wstring& url, const std::wstring& target) {
  ::DeleteUrlCacheEntryW(url.c_str());  // no entry is no failure
  return SUCCEEDED(::URLDownloadToFileW(nullptr, url.c_str(), target.c_str(), 0, nullptr));
}

void DownloadThreadProc(HWND dialog) {
  const CPathmoorApp& app = TheApp();
  const BOOL ok = DownloadFile(app.m_strDownloadUrl, app.m_strDownloadFile);
  ::SendMessageW(dialog, WM_DOWNLOAD_DONE, ok ? 1 : 0, 0);
}

namespace {

// Steps after the package has run: the staged folder, the wizard and the resources.
bool CompleteStagedFolder(const CPathmoorApp& app) {
  const std::optional<std::wstring> staged = StagedFolder(app.m_strTempDir, app.m_strExePath);
  if (!staged) return false;
  const BOOL folder_ready = EnsureDirectory(*staged, app.m_strAppDir);
  const std::wstring wizard = *staged + L"\\Orvend.exe";
  bool ok;
  if (::PathFileExistsW(wizard.c_str())) {
    ok = folder_ready;
  } else {
    ok = folder_ready && ::CopyFileW((app.m_strAppDir + L"\\Orvend.exe").c_str(), wizard.c_str(), TRUE);
  }
  if (!ok) return false;
  const std::wstring res = *staged + L"\\res";
  const std::wstring own_res = app.m_strAppDir + L"\\res";
  return EnsureDirectory(res, own_res) && CopyTree(res, own_res);
}

}  // namespace

void StageThreadProc(HWND dialog) {
  const CPathmoorApp& app = TheApp();
  bool ok = false;
  // The package path is quoted as the first element of its command line, as a program's
  // own argument parsing expects when the path holds spaces.
  if (const auto command_line = QuotedProgramCommandLine(app.m_strDownloadFile)) {
    ok = RunAndWait(app.m_strDownloadFile, *command_line, true) && CompleteStagedFolder(app);
  }
  ::SendMessageW(dialog, WM_STAGE_DONE, ok ? 1 : 0, 0);
}

}  // namespace pathmoor
