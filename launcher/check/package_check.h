// Checks a package folder, and optionally a control file, the way the launcher will read
// them: for each language folder a user's locale can lead to, the settings chain, the
// picture, the update check and the outcome, all decided by the launcher's own functions.
// Portable; any thread, one check at a time per report.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "check/control_step.h"
#include "check/package_report.h"

namespace pathmoor::check {

// `package` must be an existing folder; `shown` is how reports name it.
PackageReport CheckPackage(const std::filesystem::path& package, const std::string& shown,
                           const std::optional<ControlFile>& control);

}  // namespace pathmoor::check
