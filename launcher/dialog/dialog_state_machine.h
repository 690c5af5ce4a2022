// The update dialog's states and the table that says what each user action and each
// worker report does in each state. Portable; any thread may call it (it keeps no state).
#pragma once

namespace pathmoor {

enum DialogState : int {
  STATE_INIT = 0,             // while the font and caption are applied
  STATE_OS_UNSUPPORTED = 1,   // the system is older than the package supports: Close only
  STATE_PROMPT = 2,           // a newer package is offered: Yes or No
  STATE_DOWNLOADING = 3,      // the package is being fetched: Cancel
  STATE_STAGING = 4,          // the package passed the vendor test and is being prepared
  STATE_ERROR = 5,            // download, vendor test or staging failed: Retry or No
};

enum class DialogEvent {
  kYes,                // button 1001 (also Retry)
  kNo,                 // button 1000
  kCancel,             // button 1002 (also Close)
  kDownloadFailed,     // the transfer failed
  kDownloadRejected,   // the transfer succeeded but the file is not the vendor's
  kDownloadAccepted,   // the transfer succeeded and the file passed the vendor test
  kStageFailed,
  kStageSucceeded,
};

enum class DialogAction {
  kNone,
  kStartDownload,     // enter STATE_DOWNLOADING and start a download worker
  kStartStaging,      // enter STATE_STAGING and start the staging worker
  kShowError,         // enter STATE_ERROR
  kStartLocalWizard,  // open the package's own wizard and close
  kRunNewWizard,      // run the staged wizard, clean up and close
  kClose,             // close, starting nothing
};

// What `event` does in `state`. Buttons act only in the states where they are offered;
// worker reports act in any state, since only the state that started the worker can see
// them, unless the dialog is already closing (the user cancelled while the report was on
// its way): then nothing more may start.
DialogAction NextAction(int state, DialogEvent event, bool closing);

// The state an action leads to, or -1 when it leaves the state as it is.
int StateAfter(DialogAction action);

}  // namespace pathmoor
