// What the package checker found: errors, warnings and notes, each with a stable code for
// scripts, the place it concerns and a message for people. Portable; a Findings list belongs
// to one check and is used by one thread.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace pathmoor::check {

enum class Severity {
  kNote,     // worth knowing; the package works as intended
  kWarning,  // the package works, but not as the vendor most likely meant
  kError,    // users will not get what the package is meant to give them
};

const char* SeverityName(Severity severity);  // "note", "warning", "error"

struct Finding {
  Severity severity = Severity::kNote;
  std::string code;     // e.g. "texts.missing"; stable, for scripts and tests
  std::string where;    // the file (as the launcher names it) and line, or the package part
  std::string message;  // UTF-8
};

// Exit statuses of the checker: a release script can stop on errors and decide on warnings.
inline constexpr int kExitClean = 0;
inline constexpr int kExitWarnings = 1;
inline constexpr int kExitErrors = 2;
inline constexpr int kExitUsage = 3;  // bad arguments, or the package or control file could not be read

class Findings {
 public:
  // Adds a finding unless the same one is there already (a fault shared by several language
  // folders is reported once).
  void Add(Severity severity, std::string code, std::string where, std::string message);

  const std::vector<Finding>& all() const { return items_; }
  int Count(Severity severity) const;
  bool Has(const std::string& code) const;
  int ExitStatus() const;  // kExitErrors, kExitWarnings or kExitClean

 private:
  std::vector<Finding> items_;
  std::unordered_set<std::string> keys_;  // of the findings in items_, for Add
};

}  // namespace pathmoor::check
