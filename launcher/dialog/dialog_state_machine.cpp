#include "dialog/dialog_state_machine.h"

namespace pathmoor {

DialogAction NextAction(int state, DialogEvent event, bool closing) {
  const bool offers_choice = state == STATE_PROMPT || state == STATE_ERROR;
  switch (event) {
    case DialogEvent::kYes:
      return offers_choice ? DialogAction::kStartDownload : DialogAction::kNone;
    case DialogEvent::kNo:
      return offers_choice ? DialogAction::kStartLocalWizard : DialogAction::kNone;
    case DialogEvent::kCancel:
      if (state == STATE_OS_UNSUPPORTED) return DialogAction::kClose;
      if (state == STATE_DOWNLOADING) return DialogAction::kStartLocalWizard;
      return DialogAction::kNone;
    case DialogEvent::kDownloadFailed:
    case DialogEvent::kDownloadRejected:
    case DialogEvent::kStageFailed:
      return closing ? DialogAction::kNone : DialogAction::kShowError;
    case DialogEvent::kDownloadAccepted:
      return closing ? DialogAction::kNone : DialogAction::kStartStaging;
    case DialogEvent::kStageSucceeded:
      return closing ? DialogAction::kNone : DialogAction::kRunNewWizard;
  }
  return DialogAction::kNone;
}

int StateAfter(DialogAction action) {
  switch (action) {
    case DialogAction::kStartDownload: return STATE_DOWNLOADING;
    case DialogAction::kStartStaging: return STATE_STAGING;
    case DialogAction::kShowError: return STATE_ERROR;
    default: return -1;
  }
}

}  // namespace pathmoor
