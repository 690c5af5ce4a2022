#include "dialog/process_run.h"

#include "dialog/staging_values.h"
#include "framework/unique_any.h"

namespace pathmoor {
namespace {

constexpr DWORD kFirstWaitMs = 2000;
constexpr DWORD kPollMs = 500;
constexpr UINT kProbeTimeoutMs = 10000;
constexpr UINT kExitCodeWhenTerminated = 0;
constexpr size_t kCommandLineBuffer = kMaxCommandLineChars + 1;

// The first top-level window, in Z order, that belongs to the process.
HWND FirstWindowOf(DWORD pid) {
  for (HWND w = ::GetTopWindow(nullptr); w; w = ::GetWindow(w, GW_HWNDNEXT)) {
    DWORD owner = 0;
    ::GetWindowThreadProcessId(w, &owner);
    if (owner == pid) return w;
  }
  return nullptr;
}

}  // namespace

BOOL RunAndWait(const std::wstring& program, const std::wstring& command_line, bool hide) {
  if (command_line.size() >= kCommandLineBuffer) return FALSE;  // a cut line would run something else
  STARTUPINFOW startup{};
  ::GetStartupInfoW(&startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = hide ? SW_HIDE : SW_SHOWDEFAULT;
  PROCESS_INFORMATION info{};
  wchar_t buffer[kCommandLineBuffer] = {};
  command_line.copy(buffer, command_line.size());
  if (!::CreateProcessW(program.c_str(), buffer, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
    return FALSE;
  }
  UniqueHandle process(info.hProcess);
  UniqueHandle(info.hThread).reset();  // not needed

  if (::WaitForSingleObject(process.get(), kFirstWaitMs) != WAIT_TIMEOUT) return TRUE;
  const HWND window = FirstWindowOf(info.dwProcessId);
  if (!window) {
    ::WaitForSingleObject(process.get(), INFINITE);
    return TRUE;
  }
  while (::WaitForSingleObject(process.get(), kPollMs) == WAIT_TIMEOUT) {
    DWORD_PTR ignored = 0;
    if (!::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kProbeTimeoutMs, &ignored)) {
      // Hung, not answering, or its window is gone while the process runs on: no user
      // could finish it, so the run counts as done.
      ::TerminateProcess(process.get(), kExitCodeWhenTerminated);
    }
  }
  return TRUE;
}

}  // namespace pathmoor
