#include "check/control_step.h"

#include "app/startup_rules.h"
#include "app/text_values.h"
#include "app/update_contract.h"
#include "check/check_context.h"
#include "check/ini_lint.h"
#include "check/url_form.h"
#include "check/wide_text.h"

namespace pathmoor::check {
namespace {

std::vector<std::wstring_view> SectionNames(const IniFile& ini) {
  std::vector<std::wstring_view> names;
  for (const IniSection& s : ini.sections()) names.push_back(s.name);
  return names;
}

}  // namespace

Step CheckForUpdateStep(LauncherRecord& record, const std::optional<ControlFile>& control, Findings& findings,
                        UpdateCheck& result) {
  Step step;
  step.name = "CheckForUpdate";
  result = {};
  if (UrlScheme(record.installer_ctl_file).empty()) {
    result.made = true;
    step.ok = false;
    step.summary = "InstallerCtlFile is no URL: no control file is downloaded, no update is found";
    return step;
  }
  if (!control) {
    step.followed = false;
    step.summary = "not followed: give the control file (--control) to see what the launcher finds in it";
    return step;
  }
  result.made = true;
  const std::string& where = control->source;
  const IniFile ini = IniFile::Parse(control->bytes);
  const std::wstring& section = record.drv_name;
  LintIniFile(ini, control->bytes, where, section, findings);
  if (control->source != ToUtf8(record.installer_ctl_file)) {
    step.details.push_back("the launcher fetches " + ToUtf8(record.installer_ctl_file) + "; checked instead: " + where);
  }

  if (ini.FindSection(section) == nullptr) {
    const std::wstring nearest = NearestName(section, SectionNames(ini));
    findings.Add(Severity::kError, "control.no-section", where,
                 "has no section [" + Printable(section) +
                     "] (the driver's DRVNAME): the launcher finds no "
                     "DownloadUrl and offers no update." +
                     (nearest.empty() ? std::string() : " Did you mean [" + Printable(nearest) + "]?"));
  } else {
    LintUnknownKeys(ini, section, {L"DownloadUrl", L"ExePath", L"Revision"}, where, findings);
  }

  step.reads.push_back(ReadSetting(&ini, where, section, L"DownloadUrl", L"", findings));
  const ValueRead& url = step.reads.back();
  record.download_url = url.value;
  const std::wstring_view package_name = FileNamePart(record.download_url);
  record.download_file = package_name;
  if (record.download_url.empty() || !IsPlainFileName(package_name)) {
    if (!record.download_url.empty()) {
      findings.Add(Severity::kError, "control.download-name-refused", At(where, url.line),
                   "the package would be saved in the temp folder as " + Quoted(package_name) +
                       ", the last part of DownloadUrl, which the launcher refuses as no plain file name: no update "
                       "is offered.");
    } else if (ini.FindSection(section) != nullptr) {
      findings.Add(Severity::kError, "control.no-download-url", At(where, 0),
                   Bracketed(section) + " has no DownloadUrl: the launcher offers no update.");
    }
    step.ok = false;
    step.summary = "no usable DownloadUrl: no update";
    return step;
  }
  if (url.cut) {
    findings.Add(Severity::kError, "control.value-cut", At(where, url.line),
                 "DownloadUrl is longer than 259 characters: the launcher downloads from the cut URL.");
  }
  const std::wstring scheme = UrlScheme(record.download_url);
  if (scheme.empty()) {
    findings.Add(Severity::kError, "control.download-not-url", At(where, url.line),
                 "DownloadUrl " + Quoted(record.download_url) +
                     " is no URL: the update is offered, but its download always fails.");
  } else if (scheme != L"https") {
    findings.Add(Severity::kWarning, "control.download-not-https", At(where, url.line),
                 "DownloadUrl uses " + ToUtf8(scheme) + ", not https.");
  }
  const std::string unreachable = UnreachableHostReason(UrlHost(record.download_url));
  if (!unreachable.empty()) {
    findings.Add(Severity::kWarning, "control.download-placeholder", At(where, url.line),
                 "DownloadUrl points at " + ToUtf8(UrlHost(record.download_url)) + ", " + unreachable +
                     ": users who accept the update get the download error.");
  }

  step.reads.push_back(ReadSetting(&ini, where, section, L"ExePath", L"", findings));
  const ValueRead& exe = step.reads.back();
  record.exe_path = exe.value;
  if (!IsAcceptableExePath(record.exe_path)) {
    if (record.exe_path.empty()) {
      findings.Add(Severity::kError, "control.no-exe-path", At(where, 0),
                   Bracketed(section) + " has no ExePath: the launcher offers no update.");
    } else {
      findings.Add(Severity::kError, "control.exe-path-refused", At(where, exe.line),
                   "ExePath " + Quoted(record.exe_path) +
                       " is refused by the launcher (it must be relative, inside a folder of its own, e.g. "
                       "LX200Setup\\Orvend.exe, with no '..', drive, wildcard or quote): no update is offered.");
    }
    record.exe_path.clear();
    step.ok = false;
    step.summary = "ExePath refused: no update";
    return step;
  }
  if (exe.cut) {
    findings.Add(Severity::kError, "control.value-cut", At(where, exe.line),
                 "ExePath is longer than 259 characters: the launcher runs the cut path.");
  }

  step.reads.push_back(ReadNumberSetting(&ini, where, section, L"Revision", L"0", findings));
  const ValueRead& revision = step.reads.back();
  record.revision = *revision.number;
  if (!revision.found) {
    findings.Add(Severity::kWarning, "control.no-revision", At(where, 0),
                 Bracketed(section) + " has no Revision: it reads as 0, which is never newer.");
  }
  result.available = IsNewerRevision(record.revision, record.installer_revision);
  step.ok = result.available;
  step.summary = "Revision " + std::to_string(record.revision) + (result.available ? " is above" : " is not above") +
                 " InstallerRevision " + std::to_string(record.installer_revision) +
                 (result.available ? ": an update is offered" : ": no update");
  step.details.push_back("package saved as %TEMP%\\" + ToUtf8(record.download_file) + ", new wizard %TEMP%\\" +
                         ToUtf8(record.exe_path));
  return step;
}

}  // namespace pathmoor::check
