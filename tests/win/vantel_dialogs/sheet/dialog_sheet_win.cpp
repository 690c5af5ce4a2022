// Renders every dialog template of Vantel.dll to a picture, for a reviewer to look at the
// layouts as the platform draws them:
//   dialog_sheet_render VANTEL_DLL OUT_DIR
// Each dialog is created from the library, shown at the screen's top-left corner, and copied
// from the screen into OUT_DIR\<id>.bmp; OUT_DIR\index.txt lists "id<TAB>caption" in UTF-8.
// Pages that are child windows are shown inside a plain frame of their size. Areas the
// driver paints itself (owner-drawn controls) are shaded and marked with their identifier.
// Where controls of the same class share a place, the driver shows one of them; so does
// this program (the first in the template), so that the picture reads as a user sees it.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr DWORD kSettleMs = 150;  // time for the controls' first paint to reach the screen
constexpr COLORREF kOwnerDrawnShade = RGB(230, 236, 244);
constexpr COLORREF kOwnerDrawnMark = RGB(90, 110, 150);
constexpr wchar_t kFrameClass[] = L"DialogSheetFrame";

std::wstring WindowsPath(const char* arg) {
  std::wstring path;
  for (const char* p = arg; *p; ++p) path += static_cast<wchar_t>(*p == '/' ? '\\' : *p);
  return arg[0] == '/' ? L"Z:" + path : path;
}

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}

void PaintOwnerDrawn(const DRAWITEMSTRUCT& item) {
  HBRUSH shade = CreateSolidBrush(kOwnerDrawnShade);
  FillRect(item.hDC, &item.rcItem, shade);
  DeleteObject(shade);
  if (item.CtlType == ODT_BUTTON) {  // the colour circle
    SelectObject(item.hDC, GetStockObject(NULL_BRUSH));
    Ellipse(item.hDC, item.rcItem.left + 2, item.rcItem.top + 2, item.rcItem.right - 2, item.rcItem.bottom - 2);
  }
  wchar_t label[16];
  swprintf(label, 16, L"%u", item.CtlID);
  RECT text = item.rcItem;
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, kOwnerDrawnMark);
  DrawTextW(item.hDC, label, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

INT_PTR CALLBACK SheetDialogProc(HWND, UINT message, WPARAM, LPARAM lparam) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_DRAWITEM) {
    PaintOwnerDrawn(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
    return TRUE;
  }
  return FALSE;
}

void PumpFor(DWORD ms) {
  DWORD end = GetTickCount() + ms;
  do {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(10);
  } while (static_cast<LONG>(end - GetTickCount()) > 0);
}

bool SaveScreenArea(const RECT& area, const std::wstring& path) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // bottom-up, as a BMP file stores it
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);

  const DWORD row = ((static_cast<DWORD>(width) * 3 + 3) / 4) * 4;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof(file) + sizeof(info.bmiHeader);
  file.bfSize = file.bfOffBits + row * static_cast<DWORD>(height);
  bool ok = false;
  if (FILE* out = _wfopen(path.c_str(), L"wb")) {
    ok = fwrite(&file, sizeof(file), 1, out) == 1 && fwrite(&info.bmiHeader, sizeof(info.bmiHeader), 1, out) == 1 &&
         fwrite(bits, row, static_cast<size_t>(height), out) == static_cast<size_t>(height);
    ok = fclose(out) == 0 && ok;
  }
  DeleteObject(bitmap);
  return ok;
}

DWORD TemplateStyle(HMODULE module, WORD id) {
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), RT_DIALOG);
  const auto* words = static_cast<const WORD*>(LockResource(LoadResource(module, found)));
  const bool extended = words[0] == 1 && words[1] == 0xFFFF;
  DWORD style;
  memcpy(&style, extended ? words + 6 : words, sizeof(style));
  return style;
}

void HideStackedAlternatives(HWND dialog) {
  struct Shown {
    POINT corner;
    wchar_t window_class[64];
  };
  std::vector<Shown> shown;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT rect;
    GetWindowRect(child, &rect);
    Shown current{{rect.left, rect.top}, L""};
    GetClassNameW(child, current.window_class, 64);
    bool stacked = false;
    for (const Shown& earlier : shown) {
      stacked = stacked || (earlier.corner.x == current.corner.x && earlier.corner.y == current.corner.y &&
                            wcscmp(earlier.window_class, current.window_class) == 0);
    }
    if (stacked) {
      ShowWindow(child, SW_HIDE);
    } else {
      shown.push_back(current);
    }
  }
}

// Shows one dialog, saves its picture and hands back its caption; false on failure.
bool RenderDialog(HMODULE module, WORD id, const std::wstring& out_dir, std::wstring& caption) {
  const bool child = (TemplateStyle(module, id) & WS_CHILD) != 0;
  HWND frame = nullptr;
  if (child) {
    frame = CreateWindowExW(0, kFrameClass, L"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  }
  HWND dialog = CreateDialogParamW(module, MAKEINTRESOURCEW(id), frame, SheetDialogProc, 0);
  if (!dialog) {
    fwprintf(stderr, L"dialog %u: creation failed (%lu)\n", id, GetLastError());
    if (frame) DestroyWindow(frame);
    return false;
  }
  HideStackedAlternatives(dialog);
  RECT rect;
  GetWindowRect(dialog, &rect);
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  if (frame) SetWindowPos(frame, HWND_TOP, 0, 0, width, height, SWP_SHOWWINDOW);
  SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  HWND top = frame ? frame : dialog;
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PumpFor(kSettleMs);

  RECT area;
  GetWindowRect(top, &area);
  wchar_t path[MAX_PATH];
  swprintf(path, MAX_PATH, L"%ls\\%u.bmp", out_dir.c_str(), id);
  wchar_t text[256] = L"";
  GetWindowTextW(dialog, text, 256);
  caption = text;
  const bool saved = SaveScreenArea(area, path);
  DestroyWindow(dialog);
  if (frame) DestroyWindow(frame);
  PumpFor(10);
  if (!saved) fwprintf(stderr, L"dialog %u: cannot write %ls\n", id, path);
  return saved;
}

BOOL CALLBACK CollectDialog(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) {
  if (IS_INTRESOURCE(name)) reinterpret_cast<std::vector<WORD>*>(list)->push_back(LOWORD(name));
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: dialog_sheet_render VANTEL_DLL OUT_DIR\n");
    return 2;
  }
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_USEREX_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSW frame_class{};
  frame_class.lpfnWndProc = DefWindowProcW;
  frame_class.hInstance = GetModuleHandleW(nullptr);
  frame_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  frame_class.lpszClassName = kFrameClass;
  RegisterClassW(&frame_class);

  const std::wstring dll = WindowsPath(argv[1]), out_dir = WindowsPath(argv[2]);
  HMODULE module = LoadLibraryW(dll.c_str());
  if (!module) {
    fwprintf(stderr, L"cannot load %ls (%lu)\n", dll.c_str(), GetLastError());
    return 1;
  }
  std::vector<WORD> ids;
  EnumResourceNamesW(module, RT_DIALOG, CollectDialog, reinterpret_cast<LONG_PTR>(&ids));
  std::string index;
  int failures = 0;
  for (WORD id : ids) {
    std::wstring caption;
    if (RenderDialog(module, id, out_dir, caption)) {
      index += std::to_string(id) + "\t" + Utf8(caption) + "\n";
    } else {
      ++failures;
    }
  }
  FILE* out = _wfopen((out_dir + L"\\index.txt").c_str(), L"wb");
  if (!out || fwrite(index.data(), 1, index.size(), out) != index.size() || fclose(out) != 0) {
    fprintf(stderr, "cannot write the index\n");
    return 1;
  }
  printf("%zu dialogs rendered, %d failed\n", ids.size() - static_cast<size_t>(failures), failures);
  return failures == 0 ? 0 : 1;
}
