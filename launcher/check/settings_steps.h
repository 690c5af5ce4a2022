// The launcher's settings chain, followed on a package folder with the portable reader: each
// step reads what the launcher's operation of the same name reads, fills the record the same
// way, fails where it fails, and reports what a vendor would want to know. Portable; one
// check, one thread.
#pragma once

#include "check/check_context.h"
#include "check/launcher_record.h"
#include "check/package_report.h"

namespace pathmoor::check {

Step ReadStartupSettingsStep(CheckContext& context, LauncherRecord& record);
Step ReadLanguageSettingsStep(CheckContext& context, LauncherRecord& record);
Step ReadUiStringsStep(CheckContext& context, LauncherRecord& record);
Step FindDriverPackageStep(CheckContext& context, LauncherRecord& record);

// Which Windows versions meet the record's minimum; `any` is false when none does, so that
// every user sees the unsupported-system dialog.
Step CheckOsVersionStep(const LauncherRecord& record, Findings& findings, bool& any);

}  // namespace pathmoor::check
