// What the driver's interface code may rely on in each dialog template of Vantel.dll: its
// kind, caption, size, number of controls and the identifiers of those controls, and the
// controls that deliberately share a place.
#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <vector>

namespace vantel_test {

// The role of a template, which fixes its window styles.
enum class DialogKind {
  kPropertyPage,       // a page of the settings sheet
  kEmbeddedPage,       // a page the driver places inside its own window
  kMaintenancePage,
  kSettings,           // a settings dialog opened from a page
  kStatusPanel,        // print preview
  kQuestion,           // print preview
  kQuestionWithMenu,   // print preview
  kToolWindow,         // print preview, fixed size
  kSizableToolWindow,  // print preview
};

DWORD ExpectedStyle(DialogKind kind);
bool IsExtendedForm(DialogKind kind);  // DIALOGEX with WS_EX_CLIENTEDGE

struct ExpectedDialog {
  int id;
  DialogKind kind;
  const wchar_t* caption;
  int width;
  int height;
  int control_count;        // IDC_STATIC controls included
  const char* control_ids;  // identifiers other than IDC_STATIC, e.g. "2751-2772, 2775"
};

const std::vector<ExpectedDialog>& ExpectedDialogs();

// "2751-2772, 2775" -> {2751, ..., 2772, 2775}
std::set<int> ParseIdList(const std::string& list);

// Controls in one place, of which the driver shows one according to the printer.
struct StackedGroup {
  int dialog;
  std::vector<int> controls;
  bool same_size;  // false: same position, different widths
};

const std::vector<StackedGroup>& StackedGroups();

// A control drawn over another on purpose: the text on the status panel's button face.
struct Overlay {
  int dialog;
  int top;
  int below;
};

const std::vector<Overlay>& Overlays();

constexpr int kFontPoints = 8;
constexpr wchar_t kFontName[] = L"MS Shell Dlg 2";
constexpr WORD kAzerbaijaniLatin = 0x042C;

}  // namespace vantel_test
