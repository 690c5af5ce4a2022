#include <windows.h>
#include <psapi.h>
#include <shlwapi.h>

#include <vector>

#include "app/pathmoor_app.h"
#include "app/startup_rules.h"
#include "framework/unique_any.h"

namespace pathmoor {
namespace {

constexpr DWORD kOwnPathChars = 2048;
constexpr DWORD kMaxProcesses = 2000;
constexpr DWORD kImageNameChars = 1024;

// The image path of a process in the kernel's device form, or nothing when the process
// cannot be opened or its name read (it then does not count).
std::optional<std::wstring> ImageNameOf(DWORD pid) {
  UniqueHandle process(::OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, pid));
  if (!process) return std::nullopt;
  wchar_t name[kImageNameChars] = {};
  if (::GetProcessImageFileNameW(process.get(), name, kImageNameChars) == 0) return std::nullopt;
  return std::wstring(name);
}

}  // namespace

BOOL CPathmoorApp::IsAnotherInstanceRunning() {
  wchar_t own_path[kOwnPathChars] = {};
  ::GetModuleFileNameW(nullptr, own_path, kOwnPathChars);
  // Device-form image paths carry no drive letter, so only the part below the root is
  // compared; the same folder under another drive letter therefore also counts.
  const wchar_t* tail = ::PathSkipRootW(own_path);

  std::vector<DWORD> pids(kMaxProcesses);
  DWORD bytes = 0;
  if (!::EnumProcesses(pids.data(), kMaxProcesses * sizeof(DWORD), &bytes)) {
    return FALSE;  // the byte count means nothing then; assume no other instance
  }
  pids.resize(std::min<DWORD>(bytes / sizeof(DWORD), kMaxProcesses));

  std::vector<ProcessImage> processes;
  const DWORD own_pid = ::GetCurrentProcessId();
  for (DWORD pid : pids) {
    if (pid == own_pid) continue;
    processes.push_back({pid, ImageNameOf(pid)});
  }
  return AnotherInstanceRuns(processes, own_pid, tail ? tail : L"");
}

}  // namespace pathmoor
