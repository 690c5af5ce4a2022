#include "check/report_output.h"

#include "check/wide_text.h"

namespace pathmoor::check {
namespace {

std::string Plural(int n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }

std::string FormatRead(const ValueRead& read) {
  std::string line = "      " + Printable(read.key) + " = ";
  line += read.number ? std::to_string(*read.number) : Quoted(read.value);
  if (read.found) {
    if (read.number && Printable(read.value) != std::to_string(*read.number))
      line += " (written " + Quoted(read.value) + ")";
    line += "  [line " + std::to_string(read.line) + "; default " + Quoted(read.default_value) + "]";
    if (read.cut) line += " cut at 259 characters";
  } else {
    line += "  [missing: the default]";
  }
  return line;
}

void AppendStep(std::string& out, int number, const Step& step) {
  const char* result = !step.followed ? " (not followed)" : step.ok ? "" : " (fails)";
  out += "  " + std::to_string(number) + ". " + step.name + result + ": " + step.summary + "\n";
  std::string file;
  std::wstring section;
  for (const ValueRead& read : step.reads) {
    if (read.file != file || read.section != section) {
      file = read.file;
      section = read.section;
      out += "     " + file + " [" + Printable(section) + "]\n";
    }
    out += FormatRead(read) + "\n";
  }
  for (const std::string& detail : step.details) out += "     " + detail + "\n";
}

void AppendFindings(std::string& out, const Findings& findings, Severity severity, const char* title) {
  if (findings.Count(severity) == 0) return;
  out += std::string(title) + "\n";
  for (const Finding& f : findings.all()) {
    if (f.severity != severity) continue;
    out += "  " + f.where + ": " + f.message + " [" + f.code + "]\n";
  }
}

}  // namespace

std::string FormatReportText(const PackageReport& report) {
  std::string out = "Package: " + report.package + "\n";
  out += "Control file: " + (report.control_source.empty() ? std::string("none given") : report.control_source) + "\n";

  out += "\nLanguage folder by user language\n";
  for (const LocaleMapping& m : report.locales) {
    std::string line = "  " + m.language + std::string(m.language.size() < 12 ? 12 - m.language.size() : 1, ' ');
    if (m.folder.empty()) {
      line += "-> none (the settings chain stops)";
    } else {
      line += "-> res\\" + ToUtf8(m.folder);
      if (m.folder != m.chosen) line += " (no " + ToUtf8(m.chosen) + " folder)";
    }
    out += line + "\n";
  }
  for (const Step& step : report.package_steps) out += "\n" + step.name + ": " + step.summary + "\n";

  for (const FolderReport& folder : report.folders) {
    const bool exists = !folder.steps.empty() && folder.steps.front().ok;
    out += exists ? "\nFolder res\\" + ToUtf8(folder.folder) + " (" : std::string("\nNo language folder (");
    for (size_t i = 0; i < folder.locales.size(); ++i) out += (i ? ", " : "") + folder.locales[i];
    out += ")\n";
    int number = 0;
    for (const Step& step : folder.steps) AppendStep(out, ++number, step);
    out += "  Outcome: " + folder.outcome_text + "\n";
  }

  out += "\n";
  const Findings& f = report.findings;
  AppendFindings(out, f, Severity::kError, "Errors");
  AppendFindings(out, f, Severity::kWarning, "Warnings");
  AppendFindings(out, f, Severity::kNote, "Notes");
  out += "Summary: " + Plural(f.Count(Severity::kError), "error") + ", " +
         Plural(f.Count(Severity::kWarning), "warning") + ", " + Plural(f.Count(Severity::kNote), "note") +
         "; exit status " + std::to_string(f.ExitStatus()) + "\n";
  return out;
}

}  // namespace pathmoor::check
