#include "app/pathmoor_app.h"
#include "dialog/pathmoor_dlg.h"

namespace pathmoor {

// The dialog, without a parent, is the application's only window while it runs; it ends
// itself (its close requests go to its own window).
void CPathmoorApp::ShowUpdateDialog() {
  CPathmoorDlg dialog(*this);
  dialog.DoModal(instance(), nullptr);
}

}  // namespace pathmoor
