#include "app/pathmoor_app.h"
#include "dialog/pathmoor_dlg.h"

namespace pathmoor {

// The dialog is the application's main window while it runs; it ends itself.
void CPathmoorApp::ShowUpdateDialog() {
  CPathmoorDlg dialog(*this);
  dialog.DoModal(instance(), nullptr);
  set_main_window(nullptr);
}

}  // namespace pathmoor
