// Stand-in for the package's installer wizard in the end-to-end tests and the demo. It
// records how it was started (its own path, its command line and its working folder) as one
// UTF-8 line, with the system time of its start, in the file that PATHMOOR_E2E_RECORD names, or beside itself; with
// ORVEND_SHOW_MS set it also shows that line in a window for that many milliseconds.
#include <windows.h>

#include <string>

namespace {

std::wstring Env(const wchar_t* name) {
  wchar_t buffer[32768];
  const DWORD n = ::GetEnvironmentVariableW(name, buffer, 32768);
  return (n == 0 || n >= 32768) ? std::wstring() : std::wstring(buffer, n);
}

std::string Utf8(const std::wstring& text) {
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(n, '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

void AppendRecord(const std::wstring& file, const std::wstring& line) {
  HANDLE h = ::CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  const std::string bytes = Utf8(line) + "\n";
  DWORD written = 0;
  ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(h);
}

void ListFiles(const std::wstring& root, const std::wstring& rel, const std::wstring& record) {
  WIN32_FIND_DATAW data;
  HANDLE find = ::FindFirstFileW((root + rel + L"*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = data.cFileName;
    if (name == L"." || name == L"..") continue;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      ListFiles(root, rel + name + L"\\", record);
    } else {
      AppendRecord(record, L"file\t" + rel + name + L"\t" + std::to_wstring(data.nFileSizeLow));
    }
  } while (::FindNextFileW(find, &data));
  ::FindClose(find);
}

void ShowFor(const std::wstring& text, UINT ms) {
  HWND window = ::CreateWindowExW(0, L"STATIC", text.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE | SS_LEFT, 40, 40, 720, 160,
                                  nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ::SetWindowTextW(window, text.c_str());
  const DWORD end = ::GetTickCount() + ms;
  MSG msg;
  while (static_cast<LONG>(end - ::GetTickCount()) > 0) {
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    ::Sleep(20);
  }
  ::DestroyWindow(window);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  FILETIME now;
  ::GetSystemTimePreciseAsFileTime(&now);
  const unsigned long long started = (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  wchar_t self[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  wchar_t cwd[MAX_PATH] = {};
  ::GetCurrentDirectoryW(MAX_PATH, cwd);
  const std::wstring line = std::wstring(L"started\t") + self + L"\t" + ::GetCommandLineW() + L"\t" + cwd + L"\t" +
                           std::to_wstring(started);

  std::wstring record = Env(L"PATHMOOR_E2E_RECORD");
  if (record.empty()) {
    record = self;
    record = record.substr(0, record.find_last_of(L'\\') + 1) + L"orvend-record.txt";
  }
  AppendRecord(record, line);
  if (!Env(L"ORVEND_LIST").empty()) {
    std::wstring folder = self;
    ListFiles(folder.substr(0, folder.find_last_of(L'\\') + 1), L"", record);
  }

  const std::wstring show = Env(L"ORVEND_SHOW_MS");
  if (!show.empty()) {
    ShowFor(std::wstring(L"Installer wizard (stand-in) started\n\nProgram: ") + self + L"\nCommand line: " +
                ::GetCommandLineW() + L"\nWorking folder: " + cwd,
            static_cast<UINT>(_wtoi(show.c_str())));
  }
  return 0;
}
