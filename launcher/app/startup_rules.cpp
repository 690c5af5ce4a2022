#include "app/startup_rules.h"

namespace pathmoor {

const wchar_t* LanguageFolderForLocale(std::uint32_t lcid) {
  switch (lcid & 0x3FFu) {  // the primary-language bits of a LANGID
    case 0x09: return L"English";
    case 0x0A: return L"Spanish";
    case 0x0C: return L"French";
    case 0x16: return L"Portuguese";
    default: return L"English";
  }
}

bool MeetsMinimumVersion(const OsVersion& running, const OsVersion& minimum) {
  if (running.major != minimum.major) return running.major > minimum.major;
  if (running.minor != minimum.minor) return running.minor > minimum.minor;
  return running.service_pack >= minimum.service_pack;
}

bool IsNewerRevision(std::uint32_t announced, std::uint32_t installed) { return announced > installed; }

bool AnotherInstanceRuns(const std::vector<ProcessImage>& processes, std::uint32_t own_pid,
                         std::wstring_view own_tail) {
  if (own_tail.empty()) return false;
  for (const ProcessImage& p : processes) {
    if (p.pid == own_pid || !p.image) continue;
    if (p.image->find(own_tail) != std::wstring::npos) return true;
  }
  return false;
}

StartupOutcome DecideStartup(const StartupFacts& facts) {
  if (facts.another_instance) return StartupOutcome::kExitAtOnce;
  // A failed settings chain leaves the system untested, which counts as unsupported.
  if (!facts.settings_ok || !facts.os_supported) return StartupOutcome::kDialogUnsupported;
  if (facts.online && facts.update_available) return StartupOutcome::kDialogPrompt;
  return StartupOutcome::kLaunchWizard;
}

}  // namespace pathmoor
