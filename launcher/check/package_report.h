// The checker's account of a package: for each language folder the launcher can pick, the
// settings chain step by step with every value read, the picture, the update check and the
// outcome; and the findings. Portable; built by one thread, then only read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check/findings.h"

namespace pathmoor::check {

// One value as the launcher reads it: from which file, section and key, what it got (after
// escape expansion, as the launcher stores it) and the default it would have used.
struct ValueRead {
  std::string file;  // relative to the package folder, as the launcher forms it (res\English\language.ini)
  std::wstring section;
  std::wstring key;
  std::wstring value;
  std::wstring default_value;
  bool found = false;  // false: the default was used
  bool cut = false;    // the file holds more than 259 characters
  std::uint32_t line = 0;
  std::optional<std::uint32_t> number;  // for numbers: what the launcher stores
};

// One operation of the launcher, named as the launcher names it.
struct Step {
  std::string name;
  bool ok = true;        // false: the operation fails (for the chain: the chain stops here)
  bool followed = true;  // false: the checker lacks what the operation reads (a control file)
  std::string summary;   // one line for people
  std::vector<ValueRead> reads;
  std::vector<std::string> details;
};

// What the launcher ends up doing, on a system that meets the minimum and with the update
// server reachable.
enum class Outcome {
  kUpdateDialog,       // the dialog offers the update
  kWizard,             // Orvend.exe is started directly
  kUnsupportedDialog,  // the dialog for an unsupported system
  kUnknown,            // the control file decides; none was given
};
const char* OutcomeCode(Outcome outcome);  // "update-dialog", "wizard", "unsupported-dialog", "needs-control-file"

struct FolderReport {
  std::wstring folder;               // the language folder under res
  std::vector<std::string> locales;  // the user languages that lead here
  std::vector<Step> steps;
  bool chain_ok = false;
  Outcome outcome = Outcome::kUnknown;
  std::string outcome_text;
};

// How one user language maps to a folder of this package.
struct LocaleMapping {
  std::string language;    // "French", or "any other" for the languages without a folder name
  std::uint32_t lcid = 0;  // an example locale of it
  std::wstring chosen;     // the folder the launcher picks first
  std::wstring folder;     // the folder it ends up with; empty when none exists
};

struct PackageReport {
  std::string package;         // the package folder as given
  std::string control_source;  // the control file as given; empty when none
  std::vector<LocaleMapping> locales;
  std::vector<Step> package_steps;  // what concerns every folder alike (the wizard)
  std::vector<FolderReport> folders;
  Findings findings;
};

}  // namespace pathmoor::check
