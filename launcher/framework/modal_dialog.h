// A modal dialog from a dialog template, with its messages dispatched to member functions.
// Derive, override what the dialog handles, call DoModal on the user-interface thread. The
// object outlives its window: it is bound to the window when the window is created and
// unbound when the window is destroyed, so no message reaches a destroyed object.
#pragma once

#include <windows.h>

namespace pathmoor {

class ModalDialog {
 public:
  explicit ModalDialog(int template_id) : template_id_(template_id) {}
  ModalDialog(const ModalDialog&) = delete;
  ModalDialog& operator=(const ModalDialog&) = delete;
  virtual ~ModalDialog() = default;

  // Runs the dialog until it ends; returns the code given to EndDialog, or -1 when the
  // dialog could not be created.
  INT_PTR DoModal(HINSTANCE instance, HWND parent);

  HWND hwnd() const { return hwnd_; }
  HWND Item(int id) const { return ::GetDlgItem(hwnd_, id); }

 protected:
  // Called once the window and its controls exist. The return value is WM_INITDIALOG's.
  virtual BOOL OnInitDialog() { return TRUE; }
  // A button press (BN_CLICKED) of control `id`. IDCANCEL (Escape, the close box, or a
  // posted WM_CLOSE) ends the dialog unless overridden.
  virtual void OnCommand(int id);
  // Every other message; return true when handled, with `result` as the message's result.
  virtual bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);

  void EndDialog(INT_PTR code) { ::EndDialog(hwnd_, code); }

 private:
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  INT_PTR Dispatch(UINT message, WPARAM wparam, LPARAM lparam);

  int template_id_;
  HWND hwnd_ = nullptr;
};

}  // namespace pathmoor
