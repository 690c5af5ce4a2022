#include "check/settings_steps.h"

#include <algorithm>

#include "app/startup_rules.h"
#include "app/text_values.h"
#include "app/update_contract.h"
#include "check/ini_lint.h"
#include "check/url_form.h"
#include "check/wide_text.h"
#include "dialog/staging_values.h"

namespace pathmoor::check {
namespace {

constexpr const wchar_t* kStartupFile = L"res\\tulzo.ini";
constexpr const wchar_t* kStartupSection = L"STARTUP";
constexpr const wchar_t* kLanguageSection = L"Alternative Drivers";
constexpr const wchar_t* kLayoutDriver = L"Driver\\Printer\\Driver\\WINX86\\SETUP";
constexpr const wchar_t* kLayoutCommon = L"Common\\Printer\\WINX86\\SETUP";

std::wstring FolderPath(const LauncherRecord& record) { return L"res\\" + record.language; }

// The file of that name in the language folder, else its "1" variant; empty when neither
// exists. The launcher never merges the two, so a second file is only noted.
std::wstring PickLanguageFile(CheckContext& context, const LauncherRecord& record, const wchar_t* name,
                              const wchar_t* fallback) {
  const std::wstring first = FolderPath(record) + L"\\" + name;
  const std::wstring second = FolderPath(record) + L"\\" + fallback;
  if (context.Exists(first)) {
    if (context.Exists(second)) {
      context.findings().Add(
          Severity::kNote, "settings.second-file-unused", Shown(second),
          "never read: the launcher reads " + ToUtf8(fallback) + " only when " + ToUtf8(name) + " is missing.");
    }
    return first;
  }
  return context.Exists(second) ? second : std::wstring();
}

void RequireSection(CheckContext& context, const IniFile* ini, const std::wstring& file, const wchar_t* section) {
  if (ini == nullptr || ini->FindSection(section) != nullptr) return;
  context.findings().Add(Severity::kError, "settings.no-section", Shown(file),
                         "has no section [" + ToUtf8(section) + "]: every value of it reads as its default.");
}

// The parts of a caption title: how many "%s" it has, and the first other '%' sequence.
struct TitleForm {
  int product_places = 0;
  std::wstring other;
};

TitleForm ExamineTitle(std::wstring_view title) {
  TitleForm form;
  for (size_t i = 0; i < title.size(); ++i) {
    if (title[i] != L'%') continue;
    if (i + 1 < title.size() && title[i + 1] == L'%') {
      ++i;
    } else if (i + 1 < title.size() && title[i + 1] == L's') {
      ++form.product_places;
      ++i;
    } else if (form.other.empty()) {
      form.other = title.substr(i, 2);
    }
  }
  return form;
}

void CheckControlUrl(CheckContext& context, const ValueRead& read) {
  const std::string where = read.file + ":" + std::to_string(read.line);
  const std::wstring scheme = UrlScheme(read.value);
  if (scheme.empty()) {
    context.findings().Add(Severity::kError, "language.control-url-not-url", where,
                           "InstallerCtlFile " + Quoted(read.value) +
                               " is not a URL: the launcher never checks for an update and always starts the "
                               "wizard directly.");
    return;
  }
  if (scheme == L"http") {
    context.findings().Add(Severity::kWarning, "language.control-url-not-https", where,
                           "InstallerCtlFile uses http: anyone on the way can change the control file (announce "
                           "revisions, withhold updates). Use https.");
  } else if (scheme != L"https") {
    context.findings().Add(Severity::kWarning, "language.control-url-scheme", where,
                           "InstallerCtlFile uses " + ToUtf8(scheme) +
                               ": the launcher fetches it with the platform's "
                               "URL download, but an update server is reached with https.");
  }
  const std::string unreachable = UnreachableHostReason(UrlHost(read.value));
  if (!unreachable.empty()) {
    context.findings().Add(Severity::kWarning, "language.control-url-placeholder", where,
                           "InstallerCtlFile points at " + ToUtf8(UrlHost(read.value)) + ", " + unreachable +
                               ": no user's launcher will find an update there.");
  }
  const std::wstring_view name = FileNamePart(read.value);
  if (!IsPlainFileName(name)) {
    context.findings().Add(Severity::kError, "language.control-url-file-name", where,
                           "the launcher saves the control file in the temp folder under the last part of its URL, " +
                               Quoted(name) +
                               ", which is no plain file name: the download fails and no update is ever "
                               "found. End the URL with the file's name.");
  }
}

}  // namespace

Step ReadStartupSettingsStep(CheckContext& context, LauncherRecord& record) {
  Step step;
  step.name = "ReadStartupSettings";
  if (!context.Exists(kStartupFile)) {
    step.ok = false;
    step.summary = "res\\tulzo.ini is missing: the settings chain stops here";
    context.findings().Add(Severity::kError, "startup.missing", Shown(kStartupFile),
                           "is missing: the settings chain stops, and every user sees the unsupported-system dialog "
                           "with empty texts.");
    return step;
  }
  const IniFile* ini = context.Load(kStartupFile);
  const std::string file = Shown(kStartupFile);
  RequireSection(context, ini, kStartupFile, kStartupSection);
  if (ini != nullptr) {
    LintUnknownSections(*ini, {kStartupSection}, file, context.findings());
    LintUnknownKeys(*ini, kStartupSection, {L"ProductName", L"OSMajor", L"OSMinor", L"SPMajor", L"Bicon"}, file,
                    context.findings());
  }

  Findings& f = context.findings();
  step.reads.push_back(ReadSetting(ini, file, kStartupSection, L"ProductName", L"", f));
  step.reads.push_back(ReadNumberSetting(ini, file, kStartupSection, L"OSMajor", L"5", f));
  step.reads.push_back(ReadNumberSetting(ini, file, kStartupSection, L"OSMinor", L"1", f));
  step.reads.push_back(ReadNumberSetting(ini, file, kStartupSection, L"SPMajor", L"3", f));
  step.reads.push_back(ReadNumberSetting(ini, file, kStartupSection, L"Bicon", L"0", f));
  record.product_name = step.reads[0].value;
  record.os_major = *step.reads[1].number;
  record.os_minor = *step.reads[2].number;
  record.sp_major = *step.reads[3].number;
  record.bicon = static_cast<std::int32_t>(*step.reads[4].number);

  if (record.product_name.empty()) {
    f.Add(Severity::kWarning, "startup.no-product-name", file,
          "ProductName is missing or empty: the dialog's caption shows no product name.");
  }
  if (record.bicon != 0 && record.bicon != 1) {
    f.Add(Severity::kNote, "startup.bicon-value", At(file, step.reads[4].line),
          "Bicon = " + std::to_string(record.bicon) + ": any value but 0 selects the Driver\\Printer\\Driver layout.");
  }
  step.summary = "product " + Quoted(record.product_name) + ", minimum Windows " + std::to_string(record.os_major) +
                 "." + std::to_string(record.os_minor) + " service pack " + std::to_string(record.sp_major) +
                 ", layout " + ToUtf8(record.bicon != 0 ? kLayoutDriver : kLayoutCommon);
  return step;
}

Step CheckOsVersionStep(const LauncherRecord& record, Findings& findings, bool& any) {
  struct Known {
    const char* name;
    OsVersion version;
  };
  // The launcher's manifest names Vista and 7 only, so every later Windows reports 6.2.
  static constexpr Known kKnown[] = {
      {"Windows XP SP3", {5, 1, 3}},
      {"Windows Vista SP2", {6, 0, 2}},
      {"Windows 7 SP1", {6, 1, 1}},
      {"Windows 8 and later (reported to the launcher as 6.2)", {6, 2, 0}},
  };
  Step step;
  step.name = "CheckOSVersion";
  std::vector<std::string> passing;
  for (const Known& k : kKnown) {
    const bool ok = MeetsMinimumVersion(k.version, {record.os_major, record.os_minor, record.sp_major});
    step.details.push_back(std::string(k.name) + (ok ? ": supported" : ": the unsupported-system dialog"));
    if (ok) passing.push_back(k.name);
  }
  any = !passing.empty();
  step.ok = any;
  if (!any) {
    step.summary = "no Windows version meets the minimum";
    findings.Add(Severity::kError, "startup.no-windows-passes", Shown(kStartupFile),
                 "no Windows version meets the minimum " + std::to_string(record.os_major) + "." +
                     std::to_string(record.os_minor) + " SP" + std::to_string(record.sp_major) +
                     ": every user sees the unsupported-system dialog.");
  } else {
    step.summary = "supported from " + passing.front();
  }
  return step;
}

Step ReadLanguageSettingsStep(CheckContext& context, LauncherRecord& record) {
  Step step;
  step.name = "ReadLanguageSettings";
  const std::wstring path = PickLanguageFile(context, record, L"language.ini", L"language1.ini");
  Findings& f = context.findings();
  if (path.empty()) {
    step.ok = false;
    step.summary = "neither language.ini nor language1.ini: the settings chain stops here";
    f.Add(Severity::kError, "language.file-missing", Shown(FolderPath(record)),
          "has neither language.ini nor language1.ini: the settings chain stops, and the users this folder serves "
          "see the unsupported-system dialog with empty texts.");
    return step;
  }
  const IniFile* ini = context.Load(path);
  const std::string file = Shown(path);
  RequireSection(context, ini, path, kLanguageSection);
  if (ini != nullptr) {
    LintUnknownSections(*ini, {kLanguageSection}, file, f);
    LintUnknownKeys(*ini, kLanguageSection, {L"DRVNAME", L"InstallerCtlFile", L"InstallerRevision"}, file, f);
  }

  step.reads.push_back(ReadSetting(ini, file, kLanguageSection, L"DRVNAME", L"", f));
  step.reads.push_back(ReadSetting(ini, file, kLanguageSection, L"InstallerCtlFile", L"", f));
  record.drv_name = step.reads[0].value;
  if (!record.drv_name.empty()) record.drv_name_source = path;
  record.installer_ctl_file = step.reads[1].value;
  if (record.installer_ctl_file.empty()) {
    step.ok = false;
    step.summary = file + ": InstallerCtlFile is missing or empty: the settings chain stops here";
    f.Add(Severity::kError, "language.no-control-url", file,
          "InstallerCtlFile is missing or empty: the settings chain stops, and the users this folder serves see the "
          "unsupported-system dialog with empty texts.");
    return step;
  }
  CheckControlUrl(context, step.reads[1]);
  step.reads.push_back(ReadNumberSetting(ini, file, kLanguageSection, L"InstallerRevision", L"0", f));
  record.installer_revision = *step.reads[2].number;
  if (!step.reads[2].found) {
    f.Add(Severity::kWarning, "language.no-revision", file,
          "InstallerRevision is missing: this package counts as revision 0, so any published revision is offered "
          "as an update, even the one this package holds.");
  }
  step.summary = file + ": control file " + Quoted(record.installer_ctl_file) + ", revision " +
                 std::to_string(record.installer_revision) +
                 (record.drv_name.empty() ? std::string(", no DRVNAME") : ", DRVNAME " + Quoted(record.drv_name));
  return step;
}

Step ReadUiStringsStep(CheckContext& context, LauncherRecord& record) {
  Step step;
  step.name = "ReadUiStrings";
  const std::wstring path = PickLanguageFile(context, record, L"uistrings.ini", L"uistrings1.ini");
  Findings& f = context.findings();
  if (path.empty()) {
    step.ok = false;
    step.summary = "neither uistrings.ini nor uistrings1.ini: the settings chain stops here";
    f.Add(Severity::kError, "texts.file-missing", Shown(FolderPath(record)),
          "has neither uistrings.ini nor uistrings1.ini: the settings chain stops, and the users this folder serves "
          "see the unsupported-system dialog with empty texts.");
    return step;
  }
  const IniFile* ini = context.Load(path);
  const std::string file = Shown(path);
  RequireSection(context, ini, path, kStartupSection);
  if (ini != nullptr) {
    LintUnknownSections(*ini, {kStartupSection}, file, f);
    LintUnknownKeys(*ini, kStartupSection, std::vector<std::wstring_view>(kTextKeys.begin(), kTextKeys.end()), file, f);
  }

  int missing = 0;
  for (size_t i = 0; i < kTextKeys.size(); ++i) {
    step.reads.push_back(ReadSetting(ini, file, kStartupSection, kTextKeys[i], L"", f));
    const ValueRead& read = step.reads.back();
    record.texts[i] = read.value;
    if (!read.found) {
      ++missing;
      f.Add(Severity::kError, "texts.missing", file,
            ToUtf8(kTextKeys[i]) + " is missing: the dialog shows an empty text where it belongs.");
    } else if (read.value.empty()) {
      ++missing;
      f.Add(Severity::kError, "texts.empty", At(file, read.line),
            ToUtf8(kTextKeys[i]) + " is empty: the dialog shows an empty text where it belongs.");
    }
  }

  const std::wstring& title = record.texts[0];
  const TitleForm form = ExamineTitle(title);
  if (!title.empty() && form.product_places != 1) {
    f.Add(Severity::kWarning, "texts.title-format", At(file, step.reads[0].line),
          form.product_places == 0 ? "TitleUpdate has no %s: the caption shows no product name."
                                   : "TitleUpdate has " + std::to_string(form.product_places) +
                                         " %s: the product name goes into the first, the others stay as written.");
  }
  if (!form.other.empty()) {
    f.Add(
        Severity::kWarning, "texts.title-percent", At(file, step.reads[0].line),
        "TitleUpdate holds " + Quoted(form.other) + ": only %s and %% mean something in it, so this stays as written.");
  }
  step.details.push_back("caption: " + Quoted(FormatCaption(title, record.product_name)));
  step.summary =
      file + ": " + std::to_string(kTextKeys.size() - missing) + " of " + std::to_string(kTextKeys.size()) + " texts";
  return step;
}

Step FindDriverPackageStep(CheckContext& context, LauncherRecord& record) {
  Step step;
  step.name = "FindDriverPackage";
  Findings& f = context.findings();
  const std::wstring layout = record.bicon != 0 ? kLayoutDriver : kLayoutCommon;
  const std::vector<std::wstring> descriptions = context.folder().ListMatching(layout, L".dvf");
  if (!record.drv_name.empty()) {
    step.summary = "DRVNAME " + Quoted(record.drv_name) + " comes from " + Shown(record.drv_name_source) +
                   "; no .dvf file is searched";
    if (!descriptions.empty()) {
      const IniFile* dvf = context.Load(layout + L"\\" + descriptions.front(), std::wstring(L"Strings"));
      const std::wstring own = dvf ? ExpandEscapes(dvf->Read(L"Strings", L"DRVNAME", L"").text) : std::wstring();
      if (!own.empty() && own != record.drv_name) {
        f.Add(Severity::kNote, "driver.name-differs", Shown(record.drv_name_source),
              "DRVNAME " + Quoted(record.drv_name) + " differs from the driver package's own " + Quoted(own) +
                  ": the control file must have a section of the name given here.");
      }
    }
    return step;
  }

  if (descriptions.empty()) {
    step.ok = false;
    step.summary = "no DRVNAME, and no .dvf file in " + Shown(layout) + ": the settings chain stops here";
    const std::wstring other = record.bicon != 0 ? kLayoutCommon : kLayoutDriver;
    std::string hint;
    if (!context.folder().ListMatching(other, L".dvf").empty()) {
      hint = " A .dvf file lies in " + Shown(other) + ", which Bicon = " + (record.bicon != 0 ? "0" : "1") +
             " would select.";
    }
    f.Add(Severity::kError, "driver.no-dvf", Shown(layout),
          "holds no .dvf file, and no language file names DRVNAME: the settings chain stops, and every user sees "
          "the unsupported-system dialog." +
              hint);
    return step;
  }
  const std::wstring path = layout + L"\\" + descriptions.front();
  if (descriptions.size() > 1) {
    f.Add(Severity::kWarning, "driver.several-dvf", Shown(layout),
          "holds " + std::to_string(descriptions.size()) +
              " .dvf files: the launcher reads only the first the file "
              "system lists (on NTFS " +
              Quoted(descriptions.front()) + "); keep one.");
  }
  const IniFile* dvf = context.Load(path, std::wstring(L"Strings"));
  step.reads.push_back(ReadSetting(dvf, Shown(path), L"Strings", L"DRVNAME", L"", f));
  record.drv_name = step.reads.back().value;
  record.drv_name_source = path;
  if (record.drv_name.empty()) {
    f.Add(Severity::kError, "driver.name-empty", Shown(path),
          "gives no DRVNAME in [Strings]: the update check looks for a section with an empty name in the control "
          "file and finds no update.");
    step.summary = Shown(path) + ": no DRVNAME";
  } else {
    step.summary = "DRVNAME " + Quoted(record.drv_name) + " from " + Shown(path);
  }
  return step;
}

}  // namespace pathmoor::check
