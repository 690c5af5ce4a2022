// The launcher's update check, followed on a control file the vendor gives: the driver's
// section, DownloadUrl and the package's local name, ExePath through the launcher's own
// acceptance test, and Revision against this package's. Portable; one check, one thread.
#pragma once

#include <optional>
#include <string>

#include "app/ini_reader.h"
#include "check/findings.h"
#include "check/launcher_record.h"
#include "check/package_report.h"

namespace pathmoor::check {

// A control file as given: where it came from (a path or URL, for reports) and its bytes.
struct ControlFile {
  std::string source;
  std::string bytes;
};

struct UpdateCheck {
  bool made = false;       // false: no control file was given, so the check could not be followed
  bool available = false;  // the launcher's CheckForUpdate result
};

// Follows CheckForUpdate for a record whose settings chain succeeded. Without a control file
// only the URL is looked at.
Step CheckForUpdateStep(LauncherRecord& record, const std::optional<ControlFile>& control, Findings& findings,
                        UpdateCheck& result);

}  // namespace pathmoor::check
