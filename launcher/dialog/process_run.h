// Runs a program and waits for it, with a watchdog on its window. Any thread; it blocks the
// caller until the process has ended.
#pragma once

#include <windows.h>

#include <string>

namespace pathmoor {

// Starts `program` with `command_line` (hidden when `hide`), in the launcher's environment
// and current folder, and waits until it ends. When the process still runs after 2000 ms
// and has a top-level window, that window is probed every 500 ms; a process whose window
// stops answering for 10 s, is judged hung or is gone while the process runs is terminated.
// FALSE when the process could not be created, or when the command line does not fit the
// 260-character buffer (it is never cut); TRUE once the process has ended.
BOOL RunAndWait(const std::wstring& program, const std::wstring& command_line, bool hide);

}  // namespace pathmoor
