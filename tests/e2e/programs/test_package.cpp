// The installer package of the end-to-end tests: a program that runs without arguments and
// unpacks a new wizard (the stand-in wizard it carries as a resource) into a folder of the
// temp folder, as a vendor's self-extracting package would. What else it does is chosen by
// the environment it inherits from the launcher:
//   PKG_FOLDER        the folder below %TEMP% to unpack into (default "NewPkg")
//   PKG_OWN_RES       "1": also unpack a res\English\uistrings.ini of its own
//   PKG_NO_WIZARD     "1": unpack no wizard (the launcher must copy its own)
//   PKG_BEHAVIOUR     "hang": show a window, then stop answering it;
//                     "quiet-wait": no window, stay 3 s; default: end at once
// It records its own start in PATHMOOR_E2E_RECORD like the wizard, marked "package".
#include <windows.h>
#include <shlobj.h>

#include <string>

namespace {

std::wstring Env(const wchar_t* name) {
  wchar_t buffer[4096];
  const DWORD n = ::GetEnvironmentVariableW(name, buffer, 4096);
  return (n == 0 || n >= 4096) ? std::wstring() : std::wstring(buffer, n);
}

bool Write(const std::wstring& path, const void* data, DWORD size) {
  ::SHCreateDirectoryExW(nullptr, path.substr(0, path.find_last_of(L'\\')).c_str(), nullptr);
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  ::WriteFile(h, data, size, &written, nullptr);
  ::CloseHandle(h);
  return written == size;
}

void Record(const std::wstring& line) {
  const std::wstring file = Env(L"PATHMOOR_E2E_RECORD");
  if (file.empty()) return;
  HANDLE h = ::CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(n - 1, '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, utf8.data(), n, nullptr, nullptr);
  utf8 += "\n";
  DWORD written = 0;
  ::WriteFile(h, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
  ::CloseHandle(h);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int show) {
  wchar_t self[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  Record(std::wstring(L"package\t") + self + L"\t" + ::GetCommandLineW() + L"\tshow=" + std::to_wstring(show));

  std::wstring folder = Env(L"PKG_FOLDER");
  if (folder.empty()) folder = L"NewPkg";
  const std::wstring target = Env(L"TEMP") + L"\\" + folder;
  if (Env(L"PKG_NO_WIZARD") != L"1") {
    HRSRC res = ::FindResourceW(instance, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (res) {
      Write(target + L"\\Orvend.exe", ::LockResource(::LoadResource(instance, res)), ::SizeofResource(instance, res));
    }
  }
  if (Env(L"PKG_OWN_RES") == L"1") {
    const char text[] = "[STARTUP]\r\nTitleUpdate=Package's own text\r\n";
    Write(target + L"\\res\\English\\uistrings.ini", text, sizeof(text) - 1);
  }

  const std::wstring behaviour = Env(L"PKG_BEHAVIOUR");
  if (behaviour == L"hang") {
    ::CreateWindowExW(0, L"STATIC", L"Unpacking...", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 100, nullptr,
                      nullptr, instance, nullptr);
    ::Sleep(INFINITE);  // never answers its window again
  } else if (behaviour == L"quiet-wait") {
    ::Sleep(3000);
  }
  return 0;
}
