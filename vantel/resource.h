// Names of the resource identifiers of Vantel.dll. The driver's interface code takes every
// resource by these numbers, so a value here never changes once shipped.
#pragma once

// Print preview window. One identifier names the menu, toolbar, toolbar bitmap and (for the
// full form) accelerator table that belong together.
#define IDR_PREVIEW_FULL           32012  // with the watermark commands
#define IDR_PREVIEW_PRINT_BAR      32021  // second toolbar: print and cancel
#define IDR_PREVIEW_PLAIN          32031  // without the watermark commands
#define IDR_PAGE_LIST_MENU         32032  // pop-up menu of the page list

// Commands of the print preview window. The string with the same identifier holds the
// status-bar prompt and, after a line feed, the tooltip.
#define IDM_PRINT_DOCUMENT         57607
#define IDM_CANCEL_PRINT_JOB       32086
#define IDM_SHOW_STANDARD_BAR      32091
#define IDM_SHOW_PRINT_BAR         32092
#define IDM_PRINTABLE_AREA         32071
#define IDM_FIT_TO_WINDOW          32073
#define IDM_ZOOM_LARGEST           32076
#define IDM_ZOOM_IN                32074
#define IDM_ZOOM_OUT               32075
#define IDM_ZOOM_TOOL              32077
#define IDM_DRAG_TOOL              32090
#define IDM_POSTER_VIEW            32078
#define IDM_MAGNIFIER              32079
#define IDM_NEXT_PAGE              32080
#define IDM_PREVIOUS_PAGE          32081
#define IDM_GO_TO_PAGE             32089
#define IDM_REMOVE_PAGE            32083
#define IDM_ADD_PAGE               32084
#define IDM_WATERMARK_PROPERTIES   32085
#define IDM_WATERMARK_RESTORE      57643
#define IDM_HELP                   32087

// Resource type of the toolbar layouts: version, button size, item count, command per item.
#define RT_VANTEL_TOOLBAR          241
#define VANTEL_TOOLBAR_VERSION     1

// Paper-name tables: pairs (paper-size string, same size named with its paper source).
#define RT_CASSETTE1_PAPER_NAMES   1030
#define RT_REAR_FEED_PAPER_NAMES   1031
#define IDR_CASSETTE1_PAPER_NAMES  1020
#define IDR_REAR_FEED_PAPER_NAMES  1021

// Bitmaps other than the toolbar images.
#define IDB_PANEL_MID_GREY         32016
#define IDB_PANEL_LIGHT_GREY       32017
#define IDB_PAGE_TO_PRINT          32019
#define IDB_LOGO                   32026
#define IDB_PAGE_REMOVED           32027
#define IDB_STATUS_PANEL           32030

// Cursor groups.
#define IDCUR_ZOOM                 32014
#define IDCUR_NOT_ALLOWED          32029

#define IDV_VERSION                1

#include "dialogs/dialog_ids.h"
