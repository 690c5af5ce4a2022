// The decisions of the launcher's start-up, free of any platform call so that they can be
// tested natively: language folder choice, version and revision tests, the single-instance
// match and the start-up decision. Any thread may call these; they keep no state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathmoor {

// Name of the language folder under res for a user locale (LCID). Only the primary
// language counts; languages without a folder of their own get "English".
const wchar_t* LanguageFolderForLocale(std::uint32_t lcid);

// Folders tried, in order, when the chosen one is missing.
inline constexpr const wchar_t* kFallbackLanguageFolders[] = {L"English", L"Spanish"};

struct OsVersion {
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t service_pack = 0;
};

// True when the running system meets the minimum. The service pack counts only when major
// and minor are both equal to the minimum; all numbers compare as unsigned.
bool MeetsMinimumVersion(const OsVersion& running, const OsVersion& minimum);

// True when the announced revision is newer than the installed one (unsigned compare, so an
// announced -1 is newer than everything but -1).
bool IsNewerRevision(std::uint32_t announced, std::uint32_t installed);

// One other process seen by the single-instance test; image is empty when the process
// could not be opened or its image name not read.
struct ProcessImage {
  std::uint32_t pid = 0;
  std::optional<std::wstring> image;
};

// True when a process other than own_pid has an image path that contains own_tail (the
// launcher's path below its root), compared case-sensitively. An empty tail matches
// nothing: without it no instance can be recognised.
bool AnotherInstanceRuns(const std::vector<ProcessImage>& processes, std::uint32_t own_pid,
                         std::wstring_view own_tail);

enum class StartupOutcome {
  kExitAtOnce,         // another instance runs: nothing is shown or started
  kDialogUnsupported,  // the dialog, opening in its unsupported-system state
  kDialogPrompt,       // the dialog, offering the update
  kLaunchWizard,       // the package's own wizard, started directly
};

struct StartupFacts {
  bool another_instance = false;
  bool settings_ok = false;
  bool os_supported = false;
  bool update_available = false;
  bool online = false;
};

StartupOutcome DecideStartup(const StartupFacts& facts);

}  // namespace pathmoor
