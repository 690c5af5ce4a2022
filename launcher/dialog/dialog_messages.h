// The private messages by which the dialog's workers report. Both are sent (synchronously)
// to the dialog's window with the result in wParam (1 success, 0 failure) and 0 in lParam.
#pragma once

#include <windows.h>

#define WM_DOWNLOAD_DONE (WM_APP + 100)
#define WM_STAGE_DONE (WM_APP + 101)
