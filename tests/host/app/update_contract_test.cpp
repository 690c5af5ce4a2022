#include "app/update_contract.h"

#include <gtest/gtest.h>

namespace pathmoor {
namespace {

TEST(IsAcceptableExePath, AcceptsOnlyStrictSubfoldersOfTheTempFolder) {
  const struct {
    const wchar_t* path;
    bool accepted;
  } cases[] = {
      {L"NewSetup\\Orvend.exe", true},
      {L"a/b/Orvend.exe", true},
      {L"Pkg 2\\Setup Wizard.exe", true},
      {L"Ünïcödé\\Orvend.exe", true},
      {L"Orvend.exe", false},               // no folder part: the temp folder itself would be staged
      {L"", false},
      {L"..\\Orvend.exe", false},
      {L"a\\..\\..\\Orvend.exe", false},
      {L"a\\.\\Orvend.exe", false},
      {L".\\Orvend.exe", false},
      {L"...\\Orvend.exe", false},          // trailing dots are dropped by Windows
      {L"a. \\Orvend.exe", false},
      {L"\\Windows\\evil.exe", false},       // rooted
      {L"/abs/evil.exe", false},
      {L"C:\\Windows\\evil.exe", false},
      {L"C:evil\\x.exe", false},             // drive-relative
      {L"\\\\server\\share\\x.exe", false},  // UNC
      {L"a\\x.exe:stream", false},           // alternate data stream
      {L"a\\\\x.exe", false},                // empty element
      {L"a\\x.exe\\", false},                // no program name
      {L"a\\x\".exe", false},                // would break the quoted command line
      {L"a\\x?.exe", false},
      {L"a\\x\n.exe", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsAcceptableExePath(c.path), c.accepted) << testing::PrintToString(std::wstring(c.path));
}

TEST(IsPlainFileName, AcceptsOneNameOnly) {
  const struct {
    const wchar_t* name;
    bool accepted;
  } cases[] = {
      {L"Setup.exe", true}, {L"Setup 2.exe", true}, {L"", false},          {L".", false},
      {L"..", false},       {L"pkg/", false},       {L"a\\b.exe", false},   {L"x.exe:ads", false},
      {L"x\".exe", false},  {L"setup.exe ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPlainFileName(c.name), c.accepted) << testing::PrintToString(std::wstring(c.name));
}

}  // namespace
}  // namespace pathmoor
