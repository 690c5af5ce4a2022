#include "app/startup_rules.h"

#include <gtest/gtest.h>

namespace pathmoor {
namespace {

TEST(LanguageFolderForLocale, UsesOnlyThePrimaryLanguage) {
  const struct {
    std::uint32_t lcid;
    const wchar_t* folder;
  } cases[] = {
      {0x0409, L"English"},    {0x0809, L"English"},    {0x0C0C, L"French"},  {0x040C, L"French"},
      {0x0416, L"Portuguese"}, {0x0816, L"Portuguese"}, {0x080A, L"Spanish"}, {0x0C0A, L"Spanish"},
      {0x0407, L"English"},    {0x042C, L"English"},    {0, L"English"},
  };
  for (const auto& c : cases) EXPECT_STREQ(LanguageFolderForLocale(c.lcid), c.folder) << std::hex << c.lcid;
}

TEST(MeetsMinimumVersion, ServicePackCountsOnlyAtTheExactVersion) {
  const struct {
    OsVersion running;
    OsVersion minimum;
    bool supported;
  } cases[] = {
      {{5, 1, 2}, {5, 1, 3}, false}, {{5, 1, 3}, {5, 1, 3}, true}, {{5, 2, 0}, {5, 1, 3}, true},
      {{6, 0, 0}, {5, 1, 3}, true},  {{5, 0, 4}, {5, 1, 3}, false}, {{6, 1, 0}, {6, 1, 0}, true},
      {{6, 1, 7}, {6, 1, 0}, true},  {{6, 0, 2}, {6, 1, 0}, false}, {{6, 2, 0}, {6, 1, 1}, true},
      {{0, 0, 0}, {5, 1, 3}, false},  // a failed version query
      {{6, 1, 0}, {0xFFFFFFFFu, 0, 0}, false},  // a negative minimum is a huge unsigned one
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MeetsMinimumVersion(c.running, c.minimum), c.supported)
        << c.running.major << "." << c.running.minor << " SP" << c.running.service_pack << " vs " << c.minimum.major
        << "." << c.minimum.minor << " SP" << c.minimum.service_pack;
  }
}

TEST(IsNewerRevision, ComparesUnsigned) {
  EXPECT_FALSE(IsNewerRevision(3, 3));
  EXPECT_TRUE(IsNewerRevision(4, 3));
  EXPECT_FALSE(IsNewerRevision(0, 0));  // a missing Revision is never newer
  EXPECT_TRUE(IsNewerRevision(static_cast<std::uint32_t>(-1), 1000000));
  EXPECT_FALSE(IsNewerRevision(static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-1)));
}

TEST(AnotherInstanceRuns, MatchesTheOwnTailAnywhereInOtherImages) {
  const std::wstring tail = L"Pkg\\Pathmoor.exe";
  const struct {
    const wchar_t* image;
    bool counts;
  } cases[] = {
      {L"\\Device\\HarddiskVolume2\\Pkg\\Pathmoor.exe", true},
      {L"\\Device\\HarddiskVolume3\\Backup\\Pkg\\Pathmoor.exe", true},
      {L"\\Device\\HarddiskVolume2\\Pkg2\\Pathmoor.exe", false},
      {L"\\Device\\HarddiskVolume2\\Other\\Pathmoor.exe", false},
      {L"\\Device\\HarddiskVolume2\\pkg\\pathmoor.exe", false},  // case-sensitive
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnotherInstanceRuns({{7, c.image}}, 1, tail), c.counts) << testing::PrintToString(std::wstring(c.image));
  }
  // The launcher's own process and processes whose image could not be read never count.
  EXPECT_FALSE(AnotherInstanceRuns({{1, L"\\Device\\HarddiskVolume2\\Pkg\\Pathmoor.exe"}, {2, std::nullopt}}, 1, tail));
  // Without a tail nothing can be recognised, rather than everything.
  EXPECT_FALSE(AnotherInstanceRuns({{2, L"\\Device\\X\\a.exe"}}, 1, L""));
}

TEST(DecideStartup, FollowsTheDecisionTable) {
  using O = StartupOutcome;
  const struct {
    StartupFacts facts;
    O outcome;
  } cases[] = {
      // another, settings, os, update, online
      {{true, true, true, true, true}, O::kExitAtOnce},
      {{false, false, false, false, true}, O::kDialogUnsupported},
      {{false, false, false, false, false}, O::kDialogUnsupported},
      {{false, true, false, false, true}, O::kDialogUnsupported},
      {{false, true, true, false, true}, O::kLaunchWizard},
      {{false, true, true, true, false}, O::kLaunchWizard},
      {{false, true, true, true, true}, O::kDialogPrompt},
  };
  for (const auto& c : cases) EXPECT_EQ(DecideStartup(c.facts), c.outcome);
}

}  // namespace
}  // namespace pathmoor
