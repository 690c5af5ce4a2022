#include "framework/modal_dialog.h"

namespace pathmoor {

INT_PTR ModalDialog::DoModal(HINSTANCE instance, HWND parent) {
  return ::DialogBoxParamW(instance, MAKEINTRESOURCEW(template_id_), parent, DialogProc,
                           reinterpret_cast<LPARAM>(this));
}

void ModalDialog::OnCommand(int id) {
  if (id == IDCANCEL) EndDialog(IDCANCEL);
}

bool ModalDialog::OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

INT_PTR CALLBACK ModalDialog::DialogProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  ModalDialog* self = nullptr;
  if (message == WM_INITDIALOG) {
    self = reinterpret_cast<ModalDialog*>(lparam);
    self->hwnd_ = hwnd;
    ::SetWindowLongPtrW(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
  } else {
    self = reinterpret_cast<ModalDialog*>(::GetWindowLongPtrW(hwnd, DWLP_USER));
  }
  if (!self) return FALSE;  // messages before WM_INITDIALOG (WM_SETFONT) need no object
  INT_PTR handled = FALSE;
  try {
    handled = self->Dispatch(message, wparam, lparam);
  } catch (...) {
    // Nothing may unwind through the system's dialog manager; an unexpected failure ends
    // the dialog as Escape would, which leaves the launcher's fallback paths intact.
    ::EndDialog(hwnd, IDCANCEL);
    handled = TRUE;
  }
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(hwnd, DWLP_USER, 0);
    self->hwnd_ = nullptr;
  }
  return handled;
}

INT_PTR ModalDialog::Dispatch(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) return OnInitDialog();
  if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) {
    OnCommand(LOWORD(wparam));
    return TRUE;
  }
  LRESULT result = 0;
  if (!OnMessage(message, wparam, lparam, result)) return FALSE;
  // A dialog procedure returns message results through DWLP_MSGRESULT, except for the few
  // messages whose result is the procedure's own return value.
  switch (message) {
    case WM_QUERYDRAGICON:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return static_cast<INT_PTR>(result);
    default:
      ::SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, result);
      return TRUE;
  }
}

}  // namespace pathmoor
