// Every template becomes a real dialog with all its controls, as the driver creates it.
#include <windows.h>
#include <commctrl.h>

#include "dialog_cases.h"

namespace vantel_test {
namespace {

constexpr wchar_t kHostClass[] = L"VantelDialogHost";

INT_PTR CALLBACK QuietDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

class DialogCreation : public DialogCaseTest {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_USEREX_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&controls));
    WNDCLASSW host{};
    host.lpfnWndProc = DefWindowProcW;
    host.hInstance = GetModuleHandleW(nullptr);
    host.lpszClassName = kHostClass;
    RegisterClassW(&host);
  }

  void TearDown() override {
    if (dialog_window_) DestroyWindow(dialog_window_);
    if (host_) DestroyWindow(host_);
  }

  HWND host_ = nullptr;
  HWND dialog_window_ = nullptr;
};

TEST_P(DialogCreation, CreatesWithEveryControlInTemplateOrder) {
  const auto bytes = FindDialogTemplate(module_, expected().id);
  ASSERT_TRUE(bytes);
  // Pages are child windows and need a parent; the other dialogs are created on their own.
  if (dialog_.style & WS_CHILD) {
    host_ = CreateWindowExW(0, kHostClass, L"", WS_OVERLAPPEDWINDOW, 0, 0, 800, 700, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(host_);
  }
  dialog_window_ = CreateDialogIndirectParamW(module_, static_cast<LPCDLGTEMPLATEW>(bytes->data), host_,
                                              QuietDialogProc, 0);
  ASSERT_TRUE(dialog_window_) << "error " << GetLastError();

  wchar_t caption[256] = L"";
  GetWindowTextW(dialog_window_, caption, 256);
  EXPECT_EQ(std::wstring(caption), expected().caption);

  // The platform's own reading of the template must agree with the parsed one. A classic
  // template holds 16-bit identifiers, so IDC_STATIC comes back as 0xFFFF there.
  std::vector<WORD> created;
  for (HWND child = GetWindow(dialog_window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    created.push_back(static_cast<WORD>(GetDlgCtrlID(child)));
  }
  std::vector<WORD> listed;
  for (const ControlTemplate& control : dialog_.controls) listed.push_back(static_cast<WORD>(control.id));
  EXPECT_EQ(created, listed);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, DialogCreation, testing::ValuesIn(AllDialogCases()), DialogCaseName);

}  // namespace
}  // namespace vantel_test
