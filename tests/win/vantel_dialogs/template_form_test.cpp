// Each template's form, styles, caption, size, font and controls, read from the binary.
#include <algorithm>
#include <set>

#include "dialog_cases.h"

namespace vantel_test {
namespace {

constexpr int kPreviewFirst = 32033, kPreviewLast = 32035;  // the only dialogs with IDC_STATIC

class LibraryDialogs : public testing::TestWithParam<VantelBuild> {};

TEST_P(LibraryDialogs, HoldExactlyTheCataloguedDialogsInAzerbaijaniOnly) {
  const LoadedLibrary& library = Vantel(GetParam());
  if (!library.module) GTEST_SKIP() << library.problem;
  std::set<int> expected;
  for (const ExpectedDialog& dialog : ExpectedDialogs()) expected.insert(dialog.id);
  const std::vector<int> found = DialogIdentifiers(library.module);
  EXPECT_EQ(std::set<int>(found.begin(), found.end()), expected);
  EXPECT_EQ(found.size(), expected.size()) << "a dialog name occurs twice";
  for (int id : found) {
    EXPECT_EQ(DialogLanguages(library.module, id), std::vector<WORD>{kAzerbaijaniLatin}) << "dialog " << id;
  }
}

INSTANTIATE_TEST_SUITE_P(Builds, LibraryDialogs, testing::Values(VantelBuild::kShipped32, VantelBuild::kModule64),
                         testing::PrintToStringParamName());

class TemplateForm : public DialogCaseTest {};

TEST_P(TemplateForm, HasTheFormStylesCaptionSizeAndFontOfItsKind) {
  const bool extended = IsExtendedForm(expected().kind);
  EXPECT_EQ(dialog_.extended, extended);
  EXPECT_EQ(dialog_.style, ExpectedStyle(expected().kind)) << std::hex << dialog_.style;
  EXPECT_EQ(dialog_.ex_style, extended ? static_cast<DWORD>(WS_EX_CLIENTEDGE) : 0u) << std::hex << dialog_.ex_style;
  EXPECT_EQ(dialog_.caption, expected().caption);
  EXPECT_EQ(dialog_.width, expected().width);
  EXPECT_EQ(dialog_.height, expected().height);
  EXPECT_EQ(dialog_.font, kFontName);
  EXPECT_EQ(dialog_.point_size, kFontPoints);
  EXPECT_TRUE(dialog_.menu.name.empty() && dialog_.menu.ordinal < 0) << "no menu";
  EXPECT_TRUE(dialog_.window_class.name.empty() && dialog_.window_class.ordinal < 0) << "the standard class";
}

TEST_P(TemplateForm, HoldsExactlyItsControlIdentifiers) {
  std::multiset<int> ids;
  int unnamed = 0;
  for (const ControlTemplate& control : dialog_.controls) {
    if (control.id == -1) {
      ++unnamed;
    } else {
      ids.insert(control.id);
    }
  }
  EXPECT_EQ(static_cast<int>(dialog_.controls.size()), expected().control_count);
  const std::set<int> listed = ParseIdList(expected().control_ids);
  EXPECT_EQ(ids, std::multiset<int>(listed.begin(), listed.end()));
  if (expected().id < kPreviewFirst || expected().id > kPreviewLast) {
    EXPECT_EQ(unnamed, 0) << "every settings control has an identifier of its own";
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TemplateForm, testing::ValuesIn(AllDialogCases()), DialogCaseName);

}  // namespace
}  // namespace vantel_test
