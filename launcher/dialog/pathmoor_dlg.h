// The launcher's only window: the modal update dialog. It reports an unsupported system or
// offers a newer package, fetches and checks it on worker threads, and hands over to the
// installer wizard. Made, run and destroyed on the user-interface thread by the application
// object; its workers get only its window handle and report by WM_DOWNLOAD_DONE and
// WM_STAGE_DONE. It reads the application's state record and never writes it.
//
// Teardown order: the picture control stops its animation thread on WM_DESTROY, before the
// controls go; the font is released after the window, since the controls use it until then.
#pragma once

#include <windows.h>

#include <string>

#include "dialog/dialog_state_machine.h"
#include "framework/modal_dialog.h"
#include "framework/unique_any.h"
#include "picture/picture_ex.h"

namespace pathmoor {

class CPathmoorApp;

class CPathmoorDlg : public ModalDialog {
 public:
  explicit CPathmoorDlg(const CPathmoorApp& app);

  void SetState(int state);
  int state() const { return m_nState; }
  BOOL ShowPicture();

 protected:
  BOOL OnInitDialog() override;
  void OnCommand(int id) override;
  bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  void OnPaint();
  void OnBnClickedYesBtn();
  void OnBnClickedNoBtn();
  void OnBnClickedCanBtn();
  LRESULT OnDownloadDone(WPARAM wparam);
  LRESULT OnStageDone(WPARAM wparam);

  // Carries out what the state table says for `event`.
  void Handle(DialogEvent event);
  void ApplyFontAndCaption();
  void StartLocalWizard();
  void RunNewWizardAndCleanUp();
  void Close();

  const CPathmoorApp& m_app;
  // Loaded with LoadIconW: a shared icon that the system owns, so it is never destroyed here.
  HICON m_hIcon = nullptr;
  UniqueGdiObject m_fontText;
  CPictureEx m_picture;
  int m_nState = STATE_INIT;
  // Set once the dialog has started to close: late worker reports then start nothing.
  bool m_bClosing = false;
  // The downloaded package, held open from before its vendor test until staging has run
  // it, sharing reads only: nothing can replace or delete the tested file meanwhile.
  UniqueFile m_heldPackage;
};

}  // namespace pathmoor
