// Places of the controls: inside their dialog, apart from each other, and stacked only where
// the driver shows one control of a group.
#include <algorithm>

#include "dialog_cases.h"

namespace vantel_test {
namespace {

// A combo box's template height includes its dropped-down list, a pop-up that may reach past
// the dialog and over other controls; on the page it takes the height of its field.
constexpr LONG kComboFieldHeight = 14;

bool IsComboBox(const ControlTemplate& control) {
  return _wcsicmp(control.window_class.c_str(), L"ComboBox") == 0 ||
         _wcsicmp(control.window_class.c_str(), L"ComboBoxEx32") == 0;
}

RECT VisibleRect(const ControlTemplate& control) {
  RECT rect = control.rect;
  if (IsComboBox(control)) rect.bottom = std::min(rect.bottom, rect.top + kComboFieldHeight);
  return rect;
}

// Group boxes and frames enclose other controls.
bool IsFrame(const ControlTemplate& control) {
  const DWORD static_type = control.style & SS_TYPEMASK;
  if (_wcsicmp(control.window_class.c_str(), L"Button") == 0) return (control.style & BS_TYPEMASK) == BS_GROUPBOX;
  return _wcsicmp(control.window_class.c_str(), L"Static") == 0 &&
         (static_type == SS_ETCHEDFRAME || static_type == SS_BLACKFRAME || static_type == SS_GRAYFRAME ||
          static_type == SS_WHITEFRAME);
}

bool Intersect(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Contains(const RECT& outer, const RECT& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

bool MayShareAPlace(int dialog, int a, int b) {
  for (const StackedGroup& group : StackedGroups()) {
    if (group.dialog == dialog && std::count(group.controls.begin(), group.controls.end(), a) &&
        std::count(group.controls.begin(), group.controls.end(), b)) {
      return true;
    }
  }
  for (const Overlay& overlay : Overlays()) {
    const bool pair = (overlay.top == a && overlay.below == b) || (overlay.top == b && overlay.below == a);
    if (overlay.dialog == dialog && pair) return true;
  }
  return false;
}

testing::Message Describe(const ControlTemplate& c) {
  testing::Message out;
  out << c.id << " (" << testing::PrintToString(c.window_class) << " at " << c.rect.left << "," << c.rect.top << " "
      << c.rect.right - c.rect.left << "x" << c.rect.bottom - c.rect.top << ")";
  return out;
}

class TemplateLayout : public DialogCaseTest {};

TEST_P(TemplateLayout, ControlsLieInsideTheDialog) {
  const RECT frame{0, 0, dialog_.width, dialog_.height};
  for (const ControlTemplate& control : dialog_.controls) {
    EXPECT_TRUE(Contains(frame, VisibleRect(control))) << Describe(control);
    EXPECT_GT(control.rect.right, control.rect.left) << Describe(control);
    EXPECT_GT(control.rect.bottom, control.rect.top) << Describe(control);
  }
}

TEST_P(TemplateLayout, ControlsOverlapOnlyInsideFramesOrWhereStacked) {
  const auto& controls = dialog_.controls;
  for (size_t i = 0; i < controls.size(); ++i) {
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const RECT a = VisibleRect(controls[i]), b = VisibleRect(controls[j]);
      if (!Intersect(a, b)) continue;
      const bool framed = (IsFrame(controls[i]) && Contains(a, b)) || (IsFrame(controls[j]) && Contains(b, a));
      EXPECT_TRUE(framed || MayShareAPlace(expected().id, controls[i].id, controls[j].id))
          << Describe(controls[i]) << " overlaps " << Describe(controls[j]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TemplateLayout, testing::ValuesIn(AllDialogCases()), DialogCaseName);

struct StackedCase {
  VantelBuild build;
  StackedGroup group;
};

void PrintTo(const StackedCase& c, std::ostream* out) { *out << c.build << " dialog " << c.group.dialog; }

std::vector<StackedCase> AllStackedCases() {
  std::vector<StackedCase> cases;
  for (VantelBuild build : {VantelBuild::kShipped32, VantelBuild::kModule64}) {
    for (const StackedGroup& group : StackedGroups()) cases.push_back({build, group});
  }
  return cases;
}

class StackedGroupPlace : public testing::TestWithParam<StackedCase> {};

TEST_P(StackedGroupPlace, MembersShareTheirPlace) {
  const LoadedLibrary& library = Vantel(GetParam().build);
  if (!library.module) GTEST_SKIP() << library.problem;
  const StackedGroup& group = GetParam().group;
  const auto dialog = LoadDialogTemplate(library.module, group.dialog);
  ASSERT_TRUE(dialog);
  std::vector<RECT> places;
  for (int id : group.controls) {
    auto found = std::find_if(dialog->controls.begin(), dialog->controls.end(),
                              [id](const ControlTemplate& c) { return c.id == id; });
    ASSERT_NE(found, dialog->controls.end()) << "control " << id;
    places.push_back(found->rect);
  }
  for (size_t i = 1; i < places.size(); ++i) {
    const int id = group.controls[i];
    EXPECT_EQ(places[i].left, places[0].left) << "control " << id;
    EXPECT_EQ(places[i].top, places[0].top) << "control " << id;
    const LONG width = places[i].right - places[i].left, first_width = places[0].right - places[0].left;
    if (group.same_size) {
      EXPECT_EQ(width, first_width) << "control " << id;
      EXPECT_EQ(places[i].bottom - places[i].top, places[0].bottom - places[0].top) << "control " << id;
    } else {
      EXPECT_NE(width, first_width) << "control " << id;
    }
  }
}

std::string StackedCaseName(const testing::TestParamInfo<StackedCase>& info) {
  return testing::PrintToString(info.param.build) + "_" + std::to_string(info.param.group.dialog) + "_" +
         std::to_string(info.param.group.controls.front());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, StackedGroupPlace, testing::ValuesIn(AllStackedCases()), StackedCaseName);

}  // namespace
}  // namespace vantel_test
