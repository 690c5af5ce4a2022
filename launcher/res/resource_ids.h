// Identifiers of the launcher's resources and of the update dialog's controls.
#pragma once

#define IDD_PATHMOOR_DIALOG 102  // the update dialog's template
#define IDR_MAINFRAME 128        // the program icon group

#define IDC_NO_BTN 1000   // No
#define IDC_YES_BTN 1001  // Yes, and Retry in the error state
#define IDC_CAN_BTN 1002  // Cancel, and Close for an unsupported system; lies on top of No
#define IDC_UPD_MES 1003  // the message text
#define IDC_PICTURE 1004  // the animated picture
