// The dialog's two workers and the transfer they use. Each worker receives the dialog's
// window handle only, reads the application's state record (which nobody writes while the
// dialog runs), and reports by sending its completion message to that window; a send to a
// window that no longer exists does nothing.
#pragma once

#include <windows.h>

#include <string>

#include "dialog/process_run.h"
#include "dialog/tree_ops.h"

namespace pathmoor {

// Fetches `url` into `target`, bypassing any cached copy. TRUE when the transfer succeeded.
BOOL DownloadFile(const std::wstring& url, const std::wstring& target);

// Fetches the package, then sends WM_DOWNLOAD_DONE (1 or 0).
void DownloadThreadProc(HWND dialog);

// Runs the package hidden, completes the staged folder with the launcher's wizard and
// resource files where they are missing, then sends WM_STAGE_DONE (1 or 0).
void StageThreadProc(HWND dialog);

}  // namespace pathmoor
