// Controls whose role fixes their class, style or text, and rules every template keeps.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <map>
#include <set>

#include "dialog_cases.h"

namespace vantel_test {
namespace {

bool ClassIs(const ControlTemplate& control, const wchar_t* name) {
  return _wcsicmp(control.window_class.c_str(), name) == 0;
}

std::wstring Lower(std::wstring text) {
  std::transform(text.begin(), text.end(), text.begin(), ::towlower);
  return text;
}

bool IsAutoRadio(const ControlTemplate& control) {
  return ClassIs(control, L"Button") && (control.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

bool IsCheckBox(const ControlTemplate& control) {
  return ClassIs(control, L"Button") && (control.style & BS_TYPEMASK) == BS_AUTOCHECKBOX;
}

// An access key is a single '&'; "&&" shows one ampersand.
bool HasAccessKey(const std::wstring& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'&') continue;
    if (i + 1 < text.size() && text[i + 1] == L'&') {
      ++i;
    } else {
      return true;
    }
  }
  return false;
}

const ControlTemplate* FindControl(const DialogTemplate& dialog, int id) {
  auto found = std::find_if(dialog.controls.begin(), dialog.controls.end(),
                            [id](const ControlTemplate& c) { return c.id == id; });
  return found == dialog.controls.end() ? nullptr : &*found;
}

class TemplateControls : public DialogCaseTest {};

// Auto radio buttons exclude each other within a group (from one WS_GROUP control to the
// next); a radio alone in its group could never be turned off.
TEST_P(TemplateControls, RadioButtonsComeTwoOrMoreToAGroup) {
  std::vector<int> group_radios;
  auto close_group = [&] {
    EXPECT_NE(group_radios.size(), 1u) << "radio " << (group_radios.empty() ? 0 : group_radios[0]) << " is alone";
    group_radios.clear();
  };
  for (const ControlTemplate& control : dialog_.controls) {
    if (control.style & WS_GROUP) close_group();
    if (IsAutoRadio(control)) group_radios.push_back(control.id);
  }
  close_group();
}

// An up-down control that finds its own buddy takes the control before it.
TEST_P(TemplateControls, SpinButtonsFollowTheEditTheyStep) {
  for (size_t i = 0; i < dialog_.controls.size(); ++i) {
    const ControlTemplate& control = dialog_.controls[i];
    if (!ClassIs(control, L"msctls_updown32") || !(control.style & UDS_AUTOBUDDY)) continue;
    ASSERT_GT(i, 0u) << "spin " << control.id;
    EXPECT_TRUE(ClassIs(dialog_.controls[i - 1], L"Edit")) << "spin " << control.id << " follows "
                                                           << dialog_.controls[i - 1].id;
  }
}

TEST_P(TemplateControls, TextsCarryNoAccessKeys) {
  EXPECT_FALSE(HasAccessKey(dialog_.caption));
  for (const ControlTemplate& control : dialog_.controls) {
    EXPECT_FALSE(HasAccessKey(control.text.name)) << control.id << ": " << testing::PrintToString(control.text.name);
  }
}

TEST_P(TemplateControls, UseOnlyTheStandardAndNamedCommonClasses) {
  static const std::set<std::wstring> allowed{L"button",        L"static",           L"edit",
                                              L"combobox",      L"listbox",          L"syslistview32",
                                              L"comboboxex32",  L"msctls_trackbar32", L"msctls_updown32"};
  for (const ControlTemplate& control : dialog_.controls) {
    EXPECT_TRUE(allowed.count(Lower(control.window_class)))
        << control.id << ": " << testing::PrintToString(control.window_class);
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TemplateControls, testing::ValuesIn(AllDialogCases()), DialogCaseName);

// Controls named in the catalogue by their role.
struct RoleCase {
  int dialog;
  int control;
  const wchar_t* window_class;
  DWORD style_mask;
  DWORD style;
  const wchar_t* text;  // nullptr: the text is not fixed
};

const RoleCase kRoles[] = {
    {2750, 2753, L"SysListView32", 0, 0, nullptr},
    {3800, 3802, L"SysListView32", 0, 0, nullptr},
    {4320, 4331, L"ComboBoxEx32", 0, 0, nullptr},
    {4130, 4190, L"Button", BS_TYPEMASK, BS_OWNERDRAW, nullptr},
    // The status panel's button only gives its text a raised face, and leaves the text unpainted.
    {32033, 32048, L"Button", WS_DISABLED | WS_CLIPSIBLINGS | BS_TYPEMASK,
     WS_DISABLED | WS_CLIPSIBLINGS | BS_PUSHBUTTON, nullptr},
    {32033, 32049, L"Static", SS_TYPEMASK, SS_CENTER, nullptr},
    {32034, IDOK, L"Button", BS_TYPEMASK, BS_DEFPUSHBUTTON, L"Bəli"},
    {32034, IDCANCEL, L"Button", BS_TYPEMASK, BS_PUSHBUTTON, L"Xeyr"},
    {32035, 32046, L"Edit", 0, 0, nullptr},
    {32035, 32047, L"Button", BS_TYPEMASK, BS_DEFPUSHBUTTON, L"Keç"},
    {32035, IDCANCEL, L"Button", BS_TYPEMASK, BS_PUSHBUTTON, L"Bağla"},
};

class LibraryControls : public testing::TestWithParam<VantelBuild> {
 protected:
  void SetUp() override {
    const LoadedLibrary& library = Vantel(GetParam());
    if (!library.module) GTEST_SKIP() << library.problem;
    for (const ExpectedDialog& expected : ExpectedDialogs()) {
      auto dialog = LoadDialogTemplate(library.module, expected.id);
      ASSERT_TRUE(dialog) << expected.id;
      dialogs_[expected.id] = std::move(*dialog);
    }
  }

  std::map<int, DialogTemplate> dialogs_;
};

TEST_P(LibraryControls, RoleControlsHaveTheirClassStyleAndText) {
  for (const RoleCase& role : kRoles) {
    const ControlTemplate* control = FindControl(dialogs_[role.dialog], role.control);
    ASSERT_TRUE(control) << role.dialog << "/" << role.control;
    EXPECT_TRUE(ClassIs(*control, role.window_class))
        << role.dialog << "/" << role.control << ": " << testing::PrintToString(control->window_class);
    EXPECT_EQ(control->style & role.style_mask, role.style) << role.dialog << "/" << role.control;
    if (role.text) {
      EXPECT_EQ(control->text.name, role.text) << role.dialog << "/" << role.control;
    }
  }
}

TEST_P(LibraryControls, CommonControlsAppearOnlyWhereTheRolesNameThem) {
  std::map<std::wstring, std::set<int>> dialogs_with;  // class names match in any case
  for (const auto& [id, dialog] : dialogs_) {
    for (const ControlTemplate& control : dialog.controls) dialogs_with[Lower(control.window_class)].insert(id);
  }
  EXPECT_EQ(dialogs_with[L"syslistview32"], (std::set<int>{2750, 3250, 3800}));
  EXPECT_EQ(dialogs_with[L"comboboxex32"], (std::set<int>{4320, 6180}));
}

TEST_P(LibraryControls, ExtendedSettingsEndWithTheThreeFarCheckBoxes) {
  std::vector<int> checks;
  for (const ControlTemplate& control : dialogs_[4470].controls) {
    if (IsCheckBox(control)) checks.push_back(control.id);
  }
  ASSERT_GE(checks.size(), 3u);
  EXPECT_EQ(std::vector<int>(checks.end() - 3, checks.end()), (std::vector<int>{56001, 56002, 56003}));
}

TEST_P(LibraryControls, AmpersandsInDensityTypesAreDoubled) {
  for (int id : {4038, 4039}) {
    const ControlTemplate* control = FindControl(dialogs_[4035], id);
    ASSERT_TRUE(control);
    EXPECT_NE(control->text.name.find(L"&&"), std::wstring::npos) << id;
  }
}

TEST_P(LibraryControls, PreviewQuestionsCarryTheirQuotedLabels) {
  const std::pair<int, const wchar_t*> labels[] = {
      {32034, L"Önbaxış bağlanır. Sənədi çap etmək istəyirsinizmi?"},
      {32035, L"Səhifə nömrəsini daxil et :"},
  };
  for (const auto& [dialog, text] : labels) {
    const ControlTemplate* label = FindControl(dialogs_[dialog], -1);
    ASSERT_TRUE(label) << dialog;
    EXPECT_TRUE(ClassIs(*label, L"Static"));
    EXPECT_EQ(label->text.name, text);
  }
}

// The status panel: a frame round everything, the logo at its lower left, and the text
// centred over the disabled button that gives it a raised face.
TEST_P(LibraryControls, StatusPanelFramesTheLogoAndTheButtonText) {
  constexpr int kLogoBitmap = 32026;
  constexpr LONG kFaceWidth = 180, kFaceHeight = 30;
  const DialogTemplate& panel = dialogs_[32033];
  const ControlTemplate *frame = nullptr, *logo = nullptr;
  for (const ControlTemplate& control : panel.controls) {
    if (control.id != -1) continue;
    if (ClassIs(control, L"Button") && (control.style & BS_TYPEMASK) == BS_GROUPBOX) frame = &control;
    if (ClassIs(control, L"Static") && (control.style & SS_TYPEMASK) == SS_BITMAP) logo = &control;
  }
  ASSERT_TRUE(frame && logo);
  EXPECT_EQ(logo->text.ordinal, kLogoBitmap);
  EXPECT_LT(logo->rect.left, panel.width / 2);
  EXPECT_GT(logo->rect.top, panel.height / 2);
  const ControlTemplate* face = FindControl(panel, 32048);
  const ControlTemplate* text = FindControl(panel, 32049);
  ASSERT_TRUE(face && text);
  EXPECT_EQ(face->rect.right - face->rect.left, kFaceWidth);
  EXPECT_EQ(face->rect.bottom - face->rect.top, kFaceHeight);
  EXPECT_TRUE(text->rect.left >= face->rect.left && text->rect.right <= face->rect.right &&
              text->rect.top >= face->rect.top && text->rect.bottom <= face->rect.bottom);
  // Earlier in the template is higher in the z-order. The text must lie above the face, and
  // the frame below it: the face clips its siblings, so one above it would blank it out.
  const auto order = [&panel](const ControlTemplate* control) { return control - panel.controls.data(); };
  EXPECT_LT(order(text), order(face));
  EXPECT_GT(order(frame), order(face));
  for (const ControlTemplate& control : panel.controls) {
    if (&control == frame) continue;
    EXPECT_TRUE(control.rect.left >= frame->rect.left && control.rect.right <= frame->rect.right &&
                control.rect.top >= frame->rect.top && control.rect.bottom <= frame->rect.bottom)
        << control.id;
  }
}

INSTANTIATE_TEST_SUITE_P(Builds, LibraryControls, testing::Values(VantelBuild::kShipped32, VantelBuild::kModule64),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vantel_test
