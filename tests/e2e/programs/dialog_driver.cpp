// Reads and drives the launcher's update dialog from another process of the same Wine
// session, by control identifier. One command per run; prints one JSON line.
//   dialog_driver wait [MS]       wait until the dialog is shown; print its state
//   dialog_driver gone [MS]       wait until no dialog is shown
//   dialog_driver state           print the caption and, per control, visible/enabled/text
//   dialog_driver click ID        press a button as a user would (BM_CLICK)
//   dialog_driver command ID      send the button's command even if it is hidden or disabled
//   dialog_driver escape          press Escape in the dialog
//   dialog_driver closebox        use the window's close box
//   dialog_driver checksum ID     a checksum of the pixels the control shows
// Exit status 0 on success, 1 when the dialog is not there (or not gone) in time.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kControls[] = {1000, 1001, 1002, 1003, 1004};

HWND FindDialog() {
  struct Search {
    HWND found = nullptr;
  } search;
  ::EnumWindows(
      [](HWND w, LPARAM p) -> BOOL {
        wchar_t cls[64] = {};
        ::GetClassNameW(w, cls, 64);
        if (wcscmp(cls, L"#32770") == 0 && ::IsWindowVisible(w) && ::GetDlgItem(w, 1003) && ::GetDlgItem(w, 1004)) {
          reinterpret_cast<Search*>(p)->found = w;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string Json(const std::wstring& text) {
  std::string out = "\"";
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(n, '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8.data(), n, nullptr, nullptr);
  for (char c : utf8) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::wstring TextOf(HWND w) {
  wchar_t buffer[1024] = {};
  ::SendMessageTimeoutW(w, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 2000, nullptr);
  return buffer;
}

void PrintState(HWND dialog) {
  std::printf("{\"caption\":%s,\"controls\":{", Json(TextOf(dialog)).c_str());
  const char* separator = "";
  for (int id : kControls) {
    HWND c = ::GetDlgItem(dialog, id);
    std::printf("%s\"%d\":{\"visible\":%s,\"enabled\":%s,\"text\":%s}", separator, id,
                ::IsWindowVisible(c) ? "true" : "false", ::IsWindowEnabled(c) ? "true" : "false", Json(TextOf(c)).c_str());
    separator = ",";
  }
  std::printf("}}\n");
}

// Reads the control's pixels from the screen, where the display shows them, rather than
// from the window's own device context, which another process cannot read back here.
unsigned long Checksum(HWND control) {
  RECT r;
  ::GetWindowRect(control, &r);
  HDC screen = ::GetDC(nullptr);
  unsigned long sum = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) sum = sum * 31 + ::GetPixel(screen, x, y);
  }
  ::ReleaseDC(nullptr, screen);
  return sum;
}

HWND WaitFor(bool shown, DWORD ms) {
  const DWORD end = ::GetTickCount() + ms;
  for (;;) {
    HWND d = FindDialog();
    if ((d != nullptr) == shown) return d;
    if (static_cast<LONG>(end - ::GetTickCount()) <= 0) return d;
    ::Sleep(100);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  const std::wstring cmd = argv[1];
  const DWORD ms = argc > 2 ? static_cast<DWORD>(_wtoi(argv[2])) : 30000;
  if (cmd == L"wait") {
    HWND d = WaitFor(true, ms);
    if (!d) {
      std::printf("{\"error\":\"no dialog\"}\n");
      return 1;
    }
    PrintState(d);
    return 0;
  }
  if (cmd == L"gone") {
    const bool gone = WaitFor(false, ms) == nullptr;
    std::printf("{\"gone\":%s}\n", gone ? "true" : "false");
    return gone ? 0 : 1;
  }
  HWND d = FindDialog();
  if (!d) {
    std::printf("{\"error\":\"no dialog\"}\n");
    return 1;
  }
  const int id = argc > 2 ? _wtoi(argv[2]) : 0;
  if (cmd == L"state") {
    PrintState(d);
  } else if (cmd == L"click") {
    ::PostMessageW(::GetDlgItem(d, id), BM_CLICK, 0, 0);
    std::printf("{\"clicked\":%d}\n", id);
  } else if (cmd == L"command") {
    ::PostMessageW(d, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(d, id)));
    std::printf("{\"command\":%d}\n", id);
  } else if (cmd == L"escape") {
    HWND focus = ::GetDlgItem(d, 1003);
    ::PostMessageW(focus ? focus : d, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    ::PostMessageW(focus ? focus : d, WM_KEYUP, VK_ESCAPE, 0xC0010001);
    std::printf("{\"escape\":true}\n");
  } else if (cmd == L"closebox") {
    ::PostMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0);
    std::printf("{\"closebox\":true}\n");
  } else if (cmd == L"checksum") {
    std::printf("{\"checksum\":%lu}\n", Checksum(::GetDlgItem(d, id)));
  } else {
    return 2;
  }
  return 0;
}
