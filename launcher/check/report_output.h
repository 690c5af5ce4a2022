// The checker's report for people (plain text) and for scripts (JSON). Portable; any thread.
#pragma once

#include <string>

#include "check/package_report.h"

namespace pathmoor::check {

// Lines for a person: the language folders each user language leads to, each folder's
// settings chain with the values read, its picture, update check and outcome, then the
// findings (errors, warnings, notes apart) and a summary with the exit status.
std::string FormatReportText(const PackageReport& report);

// The same as one JSON object (UTF-8), for release scripts.
std::string FormatReportJson(const PackageReport& report);

}  // namespace pathmoor::check
