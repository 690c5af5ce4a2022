// Test cases over every catalogued dialog in both builds of the library.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_catalogue.h"
#include "dialog_template.h"
#include "vantel_library.h"

namespace vantel_test {

struct DialogCase {
  VantelBuild build;
  ExpectedDialog expected;
};

inline std::vector<DialogCase> AllDialogCases() {
  std::vector<DialogCase> cases;
  for (VantelBuild build : {VantelBuild::kShipped32, VantelBuild::kModule64}) {
    for (const ExpectedDialog& dialog : ExpectedDialogs()) cases.push_back({build, dialog});
  }
  return cases;
}

inline std::string DialogCaseName(const testing::TestParamInfo<DialogCase>& info) {
  return testing::PrintToString(info.param.build) + "_" + std::to_string(info.param.expected.id);
}

inline void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.build << " dialog " << c.expected.id; }

// Loads the case's library (skipping when that build is missing) and parses its template.
class DialogCaseTest : public testing::TestWithParam<DialogCase> {
 protected:
  void SetUp() override {
    const LoadedLibrary& library = Vantel(GetParam().build);
    if (!library.module) GTEST_SKIP() << library.problem;
    module_ = library.module;
    auto parsed = LoadDialogTemplate(module_, GetParam().expected.id);
    ASSERT_TRUE(parsed) << "no readable Azerbaijani template " << GetParam().expected.id;
    dialog_ = std::move(*parsed);
  }

  const ExpectedDialog& expected() const { return GetParam().expected; }

  HMODULE module_ = nullptr;
  DialogTemplate dialog_;
};

}  // namespace vantel_test
