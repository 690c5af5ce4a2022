// Starts a Windows program with an environment of the test's choosing and waits for it.
// Under Wine a program's TEMP and TMP come from the prefix's registry rather than from the
// Linux environment, so the tests set them here, in the new process's environment block.
//   e2e_spawn [--env NAME=VALUE]... [--cwd DIR] [--wait-ms N] [--no-wait] -- PROGRAM [ARGS]...
// Prints "pid N" when started and "exit N" when the program has ended (or "timeout"), and
// the system time of both moments ("created T", "ended T", in 100 ns units) for timings.
#include <windows.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

unsigned long long Now() {
  FILETIME ft;
  ::GetSystemTimePreciseAsFileTime(&ft);
  return (static_cast<unsigned long long>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

// Environment names compare without regard to case on Windows.
struct NoCase {
  bool operator()(const std::wstring& a, const std::wstring& b) const { return _wcsicmp(a.c_str(), b.c_str()) < 0; }
};

std::wstring Quote(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
  std::wstring out = L"\"";
  for (wchar_t c : arg) {
    if (c == L'"') out += L'\\';
    out += c;
  }
  return out + L"\"";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::map<std::wstring, std::wstring, NoCase> env;
  for (wchar_t* block = ::GetEnvironmentStringsW(), *p = block; *p; p += wcslen(p) + 1) {
    const std::wstring entry = p;
    const size_t eq = entry.find(L'=', 1);
    if (eq != std::wstring::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  std::wstring cwd;
  DWORD wait_ms = 120000;
  bool wait = true;
  int i = 1;
  for (; i < argc; ++i) {
    const std::wstring a = argv[i];
    if (a == L"--") {
      ++i;
      break;
    } else if (a == L"--env" && i + 1 < argc) {
      const std::wstring kv = argv[++i];
      const size_t eq = kv.find(L'=');
      env[kv.substr(0, eq)] = eq == std::wstring::npos ? L"" : kv.substr(eq + 1);
      if (eq != std::wstring::npos && kv.size() == eq + 1) env.erase(kv.substr(0, eq));  // NAME= removes it
    } else if (a == L"--cwd" && i + 1 < argc) {
      cwd = argv[++i];
    } else if (a == L"--wait-ms" && i + 1 < argc) {
      wait_ms = static_cast<DWORD>(_wtoi(argv[++i]));
    } else if (a == L"--no-wait") {
      wait = false;
    }
  }
  if (i >= argc) {
    std::fwprintf(stderr, L"usage: e2e_spawn [--env N=V]... [--cwd DIR] [--wait-ms N] [--no-wait] -- PROGRAM [ARGS]...\n");
    return 2;
  }
  std::wstring command = Quote(argv[i]);
  for (int j = i + 1; j < argc; ++j) command += L" " + Quote(argv[j]);

  std::vector<wchar_t> block;
  for (const auto& [name, value] : env) {
    const std::wstring entry = name + L"=" + value;
    block.insert(block.end(), entry.begin(), entry.end());
    block.push_back(L'\0');
  }
  block.push_back(L'\0');

  STARTUPINFOW si{sizeof(si)};
  PROCESS_INFORMATION pi{};
  const unsigned long long created = Now();
  std::vector<wchar_t> cmd(command.begin(), command.end());
  cmd.push_back(L'\0');
  if (!::CreateProcessW(argv[i], cmd.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT, block.data(),
                        cwd.empty() ? nullptr : cwd.c_str(), &si, &pi)) {
    std::printf("error %lu\n", ::GetLastError());
    return 3;
  }
  std::printf("pid %lu\ncreated %llu\n", pi.dwProcessId, created);
  std::fflush(stdout);
  int rc = 0;
  if (wait) {
    if (::WaitForSingleObject(pi.hProcess, wait_ms) == WAIT_OBJECT_0) {
      std::printf("ended %llu\n", Now());
      DWORD code = 0;
      ::GetExitCodeProcess(pi.hProcess, &code);
      std::printf("exit %lu\n", code);
    } else {
      std::printf("timeout\n");
      rc = 4;
    }
  }
  ::CloseHandle(pi.hThread);
  ::CloseHandle(pi.hProcess);
  return rc;
}
