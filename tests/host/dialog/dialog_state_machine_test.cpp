#include "dialog/dialog_state_machine.h"

#include <gtest/gtest.h>

namespace pathmoor {
namespace {

using A = DialogAction;
using E = DialogEvent;

constexpr E kEvents[] = {E::kYes,           E::kNo,           E::kCancel,         E::kDownloadFailed,
                         E::kDownloadRejected, E::kDownloadAccepted, E::kStageFailed, E::kStageSucceeded};

// Every cell: one row per state, one column per event, in the order of kEvents.
constexpr A kTable[6][8] = {
    /* INIT */ {A::kNone, A::kNone, A::kNone, A::kShowError, A::kShowError, A::kStartStaging, A::kShowError, A::kRunNewWizard},
    /* OS_UNSUPPORTED */
    {A::kNone, A::kNone, A::kClose, A::kShowError, A::kShowError, A::kStartStaging, A::kShowError, A::kRunNewWizard},
    /* PROMPT */
    {A::kStartDownload, A::kStartLocalWizard, A::kNone, A::kShowError, A::kShowError, A::kStartStaging, A::kShowError,
     A::kRunNewWizard},
    /* DOWNLOADING */
    {A::kNone, A::kNone, A::kStartLocalWizard, A::kShowError, A::kShowError, A::kStartStaging, A::kShowError,
     A::kRunNewWizard},
    /* STAGING */ {A::kNone, A::kNone, A::kNone, A::kShowError, A::kShowError, A::kStartStaging, A::kShowError, A::kRunNewWizard},
    /* ERROR */
    {A::kStartDownload, A::kStartLocalWizard, A::kNone, A::kShowError, A::kShowError, A::kStartStaging, A::kShowError,
     A::kRunNewWizard},
};

TEST(DialogStateMachine, EveryCellOfTheTable) {
  for (int state = STATE_INIT; state <= STATE_ERROR; ++state) {
    for (int e = 0; e < 8; ++e) {
      EXPECT_EQ(NextAction(state, kEvents[e], false), kTable[state][e]) << "state " << state << ", event " << e;
    }
  }
}

TEST(DialogStateMachine, NothingMoreStartsOnceTheDialogIsClosing) {
  // A report that arrives after Cancel has opened the local wizard must not start staging
  // or a second wizard; the buttons keep their table (the dialog is hidden by then).
  for (int state = STATE_INIT; state <= STATE_ERROR; ++state) {
    for (int e = 3; e < 8; ++e) EXPECT_EQ(NextAction(state, kEvents[e], true), A::kNone) << state << "/" << e;
    EXPECT_EQ(NextAction(state, E::kYes, true), kTable[state][0]);
  }
}

TEST(DialogStateMachine, ActionsLeadToTheirStates) {
  EXPECT_EQ(StateAfter(A::kStartDownload), STATE_DOWNLOADING);
  EXPECT_EQ(StateAfter(A::kStartStaging), STATE_STAGING);
  EXPECT_EQ(StateAfter(A::kShowError), STATE_ERROR);
  for (A a : {A::kNone, A::kStartLocalWizard, A::kRunNewWizard, A::kClose}) EXPECT_EQ(StateAfter(a), -1);
}

}  // namespace
}  // namespace pathmoor
