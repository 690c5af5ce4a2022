#include "check/findings.h"

#include <algorithm>

namespace pathmoor::check {

const char* SeverityName(Severity severity) {
  switch (severity) {
    case Severity::kError:
      return "error";
    case Severity::kWarning:
      return "warning";
    case Severity::kNote:
      return "note";
  }
  return "note";
}

void Findings::Add(Severity severity, std::string code, std::string where, std::string message) {
  std::string key = std::to_string(static_cast<int>(severity));
  for (const std::string* part : {&code, &where, &message}) {
    key += '\0';
    key += *part;
  }
  if (!keys_.insert(std::move(key)).second) return;
  items_.push_back({severity, std::move(code), std::move(where), std::move(message)});
}

int Findings::Count(Severity severity) const {
  return static_cast<int>(
      std::count_if(items_.begin(), items_.end(), [&](const Finding& f) { return f.severity == severity; }));
}

bool Findings::Has(const std::string& code) const {
  return std::any_of(items_.begin(), items_.end(), [&](const Finding& f) { return f.code == code; });
}

int Findings::ExitStatus() const {
  if (Count(Severity::kError) > 0) return kExitErrors;
  if (Count(Severity::kWarning) > 0) return kExitWarnings;
  return kExitClean;
}

}  // namespace pathmoor::check
