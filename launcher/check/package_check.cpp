#include "check/package_check.h"

#include <algorithm>

#include "app/ini_reader.h"
#include "app/startup_rules.h"
#include "check/check_context.h"
#include "check/picture_step.h"
#include "check/settings_steps.h"
#include "check/wide_text.h"
#include "dialog/staging_values.h"

namespace pathmoor::check {
namespace {

struct UserLanguage {
  const char* name;
  std::uint32_t lcid;
};

// One locale of each primary language the launcher tells apart, and one it does not.
constexpr UserLanguage kUserLanguages[] = {
    {"English", 0x0409}, {"Spanish", 0x0C0A}, {"French", 0x040C}, {"Portuguese", 0x0416}, {"any other", 0x0407},
};

// The launcher's ResolveFoldersAndLanguage, for one locale: the folder of its primary
// language, else English, else Spanish; empty when none of them is a folder.
LocaleMapping MapLocale(const PackageFolder& package, const UserLanguage& language) {
  LocaleMapping mapping;
  mapping.language = language.name;
  mapping.lcid = language.lcid;
  mapping.chosen = LanguageFolderForLocale(language.lcid);
  auto is_folder = [&](std::wstring_view name) { return package.IsDirectory(L"res\\" + std::wstring(name)); };
  if (is_folder(mapping.chosen)) {
    mapping.folder = mapping.chosen;
    return mapping;
  }
  for (const wchar_t* fallback : kFallbackLanguageFolders) {
    if (is_folder(fallback)) {
      mapping.folder = fallback;
      break;
    }
  }
  return mapping;
}

Step WizardStep(const PackageFolder& package, Findings& findings, bool& present) {
  Step step;
  step.name = "LaunchInstallerWizard";
  present = package.IsFile(L"Orvend.exe");
  step.ok = present;
  step.summary = present ? "Orvend.exe lies beside the launcher" : "Orvend.exe is missing beside the launcher";
  if (!present) {
    findings.Add(Severity::kError, "wizard.missing", "Orvend.exe",
                 "is missing from the package folder: where the launcher would start the wizard it starts nothing "
                 "and ends without a word.");
  }
  return step;
}

std::string OutcomeText(Outcome outcome, const LauncherRecord& record, bool wizard) {
  switch (outcome) {
    case Outcome::kUpdateDialog:
      return "the dialog offers revision " + std::to_string(record.revision) + ", captioned " +
             Quoted(FormatCaption(record.texts[0], record.product_name));
    case Outcome::kUnsupportedDialog:
      return "the dialog for an unsupported system, showing " +
             (record.texts[9].empty() ? std::string("no text") : Quoted(record.texts[9]));
    case Outcome::kWizard:
      return wizard ? "Orvend.exe is started directly"
                    : "the launcher would start Orvend.exe, which is missing: it ends without doing anything";
    case Outcome::kUnknown:
      return "Orvend.exe is started directly unless the control file announces a revision above " +
             std::to_string(record.installer_revision) + " (give it with --control to know)";
  }
  return {};
}

FolderReport CheckFolder(CheckContext& context, const std::wstring& folder, const std::optional<ControlFile>& control,
                         bool wizard, LauncherRecord& record) {
  FolderReport report;
  report.folder = folder;
  record = {};
  record.language = folder;

  Step resolve;
  resolve.name = "ResolveFoldersAndLanguage";
  resolve.ok = context.folder().IsDirectory(L"res\\" + folder);
  resolve.summary = resolve.ok ? "language folder res\\" + ToUtf8(folder)
                               : "no language folder under res: the settings chain stops here";
  report.steps.push_back(resolve);

  bool ok = resolve.ok;
  using StepFunction = Step (*)(CheckContext&, LauncherRecord&);
  for (StepFunction step :
       {&ReadStartupSettingsStep, &ReadLanguageSettingsStep, &ReadUiStringsStep, &FindDriverPackageStep}) {
    if (!ok) break;
    report.steps.push_back(step(context, record));
    ok = report.steps.back().ok;
  }
  report.chain_ok = ok;

  // What the checker cannot know is taken at its best: a system that meets the minimum, and
  // an update server that answers.
  StartupFacts facts;
  facts.settings_ok = ok;
  facts.online = true;
  UpdateCheck check;
  if (ok) {
    bool any_supported = false;
    report.steps.push_back(CheckOsVersionStep(record, context.findings(), any_supported));
    facts.os_supported = any_supported;
    if (any_supported) {
      report.steps.push_back(CheckForUpdateStep(record, control, context.findings(), check));
      facts.update_available = check.available;
    }
  }
  if (resolve.ok) report.steps.push_back(PictureStep(context, record));

  switch (DecideStartup(facts)) {
    case StartupOutcome::kDialogPrompt:
      report.outcome = Outcome::kUpdateDialog;
      break;
    case StartupOutcome::kLaunchWizard:
      report.outcome = check.made ? Outcome::kWizard : Outcome::kUnknown;
      break;
    case StartupOutcome::kDialogUnsupported:
    case StartupOutcome::kExitAtOnce:
      report.outcome = Outcome::kUnsupportedDialog;
      break;
  }
  report.outcome_text = OutcomeText(report.outcome, record, wizard);
  return report;
}

// Values every folder should agree on: a revision raised in one folder only is the classic
// slip, and leaves the users of the others offered the update forever.
void CompareFolders(const std::vector<FolderReport>& folders, const std::vector<LauncherRecord>& records,
                    Findings& findings) {
  const LauncherRecord* first = nullptr;
  for (size_t i = 0; i < folders.size(); ++i) {
    if (!folders[i].chain_ok) continue;
    const LauncherRecord& r = records[i];
    if (first == nullptr) {
      first = &r;
      continue;
    }
    const std::string pair = "res\\" + ToUtf8(first->language) + " and res\\" + ToUtf8(r.language);
    if (r.installer_revision != first->installer_revision) {
      findings.Add(Severity::kWarning, "language.revision-differs", pair,
                   "name different InstallerRevision values (" + std::to_string(first->installer_revision) + " and " +
                       std::to_string(r.installer_revision) + "): users are offered updates by their language.");
    }
    if (r.drv_name != first->drv_name) {
      findings.Add(Severity::kWarning, "language.drvname-differs", pair,
                   "lead to different driver names (" + Quoted(first->drv_name) + " and " + Quoted(r.drv_name) +
                       "): the update check reads a different section of the control file for each.");
    }
    if (r.installer_ctl_file != first->installer_ctl_file) {
      findings.Add(Severity::kNote, "language.control-url-differs", pair, "name different control files.");
    }
  }
}

}  // namespace

const char* OutcomeCode(Outcome outcome) {
  switch (outcome) {
    case Outcome::kUpdateDialog:
      return "update-dialog";
    case Outcome::kWizard:
      return "wizard";
    case Outcome::kUnsupportedDialog:
      return "unsupported-dialog";
    case Outcome::kUnknown:
      return "needs-control-file";
  }
  return "needs-control-file";
}

PackageReport CheckPackage(const std::filesystem::path& package, const std::string& shown,
                           const std::optional<ControlFile>& control) {
  PackageReport report;
  report.package = shown;
  if (control) report.control_source = control->source;
  const PackageFolder folder(package);
  CheckContext context(folder, report.findings);

  bool wizard = false;
  report.package_steps.push_back(WizardStep(folder, report.findings, wizard));

  std::vector<std::wstring> folders;
  for (const UserLanguage& language : kUserLanguages) {
    LocaleMapping mapping = MapLocale(folder, language);
    // With no folder at all the launcher stops after trying Spanish last.
    const std::wstring reached = mapping.folder.empty() ? std::wstring(L"Spanish") : mapping.folder;
    if (std::find(folders.begin(), folders.end(), reached) == folders.end()) folders.push_back(reached);
    if (mapping.folder.empty()) {
      report.findings.Add(Severity::kError, "language.no-folder", "res",
                          "holds none of the folders English, Spanish, French or Portuguese: the settings chain "
                          "stops, and every user sees the unsupported-system dialog with empty texts.");
    } else if (mapping.folder != mapping.chosen && language.lcid != 0x0407) {
      report.findings.Add(
          Severity::kNote, "language.folder-missing", "res\\" + ToUtf8(mapping.chosen),
          "is missing: " + std::string(language.name) + " users get the " + ToUtf8(mapping.folder) + " folder.");
    }
    report.locales.push_back(std::move(mapping));
  }

  for (const std::wstring& name : folder.ListMatching(L"res", L"")) {
    const bool known = std::any_of(std::begin(kUserLanguages), std::end(kUserLanguages), [&](const UserLanguage& l) {
      return IniNamesEqual(name, LanguageFolderForLocale(l.lcid));
    });
    if (!known && folder.IsDirectory(L"res\\" + name)) {
      report.findings.Add(Severity::kNote, "language.folder-unused", "res\\" + ToUtf8(name),
                          "is never read: the launcher picks only English, Spanish, French or Portuguese.");
    }
  }

  std::vector<LauncherRecord> records(folders.size());
  for (size_t i = 0; i < folders.size(); ++i) {
    report.folders.push_back(CheckFolder(context, folders[i], control, wizard, records[i]));
    for (const LocaleMapping& m : report.locales) {
      if (m.folder == folders[i] || (m.folder.empty() && folders[i] == L"Spanish")) {
        report.folders.back().locales.push_back(m.language);
      }
    }
  }
  CompareFolders(report.folders, records, report.findings);
  return report;
}

}  // namespace pathmoor::check
