// The update check followed on control files: the outcome the checker predicts is the one
// the launcher's own decisions give, and every way a control file can be refused is named.
#include <gtest/gtest.h>

#include <set>

#include "host/check/package_fixture.h"

namespace pathmoor::check {
namespace {

using test::PackageCopy;

// A control file for the sample's driver (the package holds revision 3).
std::string Control(std::string_view url, std::string_view exe_path, std::string_view revision,
                    std::string_view section = "Korva LX-200 Series") {
  std::string text = "[Other Driver]\r\nDownloadUrl=https://dl.korva-print.com/other.exe\r\n";
  text += '[';
  text += section;
  text += "]\r\n";
  if (!url.empty()) text += "DownloadUrl=" + std::string(url) + "\r\n";
  if (!exe_path.empty()) text += "ExePath=" + std::string(exe_path) + "\r\n";
  if (!revision.empty()) text += "Revision=" + std::string(revision) + "\r\n";
  return text;
}

constexpr std::string_view kPackage = "https://dl.korva-print.com/lx200/LX200%20Setup.exe";
constexpr std::string_view kExe = "LX200Setup\\Orvend.exe";

struct ControlCase {
  const char* what;
  std::string bytes;
  Outcome outcome;
  std::set<std::string> codes = {};  // warnings and errors
};

std::vector<ControlCase> Cases() {
  return {
      {"a newer revision", Control(kPackage, kExe, "4"), Outcome::kUpdateDialog},
      {"the same revision", Control(kPackage, kExe, "3"), Outcome::kWizard},
      {"an older revision", Control(kPackage, kExe, "2"), Outcome::kWizard},
      {"no revision", Control(kPackage, kExe, ""), Outcome::kWizard, {"control.no-revision"}},
      {"revision -1 compares as the largest",
       Control(kPackage, kExe, "-1"),
       Outcome::kUpdateDialog,
       {"settings.negative-number"}},
      {"a revision with junk", Control(kPackage, kExe, "4a"), Outcome::kUpdateDialog, {"settings.not-a-number"}},
      {"the section named in other case", Control(kPackage, kExe, "4", "KORVA lx-200 series"), Outcome::kUpdateDialog},
      {"no section for the driver",
       Control(kPackage, kExe, "4", "Korva LX-200 Serie"),
       Outcome::kWizard,
       {"control.no-section"}},
      {"no DownloadUrl", Control("", kExe, "4"), Outcome::kWizard, {"control.no-download-url"}},
      {"a DownloadUrl ending in '/'",
       Control("https://dl.korva-print.com/lx200/", kExe, "4"),
       Outcome::kWizard,
       {"control.download-name-refused"}},
      {"a DownloadUrl with a query",
       Control("https://dl.korva-print.com/get?f=a.exe", kExe, "4"),
       Outcome::kWizard,
       {"control.download-name-refused"}},
      {"a DownloadUrl over http",
       Control("http://dl.korva-print.com/a.exe", kExe, "4"),
       Outcome::kUpdateDialog,
       {"control.download-not-https"}},
      {"a DownloadUrl that is no URL",
       Control("dl.korva-print.com/a.exe", kExe, "4"),
       Outcome::kUpdateDialog,
       {"control.download-not-url"}},
      {"no ExePath", Control(kPackage, "", "4"), Outcome::kWizard, {"control.no-exe-path"}},
      {"an ExePath that climbs",
       Control(kPackage, "..\\..\\Orvend.exe", "4"),
       Outcome::kWizard,
       {"control.exe-path-refused"}},
      {"an absolute ExePath",
       Control(kPackage, "C:\\Setup\\Orvend.exe", "4"),
       Outcome::kWizard,
       {"control.exe-path-refused"}},
      {"an ExePath without a folder",
       Control(kPackage, "Orvend.exe", "4"),
       Outcome::kWizard,
       {"control.exe-path-refused"}},
      {"quoted values lose their quotes", Control("\"https://dl.korva-print.com/a.exe\"", "'New\\Orvend.exe'", "\"4\""),
       Outcome::kUpdateDialog},
      {"a mistyped key", Control(kPackage, kExe, "4") + "Revison=5\r\n", Outcome::kUpdateDialog, {"ini.unknown-key"}},
      {"UTF-16",
       test::Utf16File(L"[Korva LX-200 Series]\nDownloadUrl=https://dl.korva-print.com/a.exe\n"
                       L"ExePath=New\\Orvend.exe\nRevision=4\n"),
       Outcome::kUpdateDialog},
      // Windows reads the mark as part of the first line, so the section header is lost;
      // Wine would read this file and offer the update.
      {"UTF-8 with a mark, the section first",
       "\xEF\xBB\xBF[Korva LX-200 Series]\r\nDownloadUrl=https://dl.korva-print.com/a.exe\r\n"
       "ExePath=New\\Orvend.exe\r\nRevision=4\r\n",
       Outcome::kWizard,
       {"ini.utf8-mark-breaks-section", "control.no-section"}},
      {"binary junk", std::string("MZ\x90\0\x03\0\0\0\x04\0", 10), Outcome::kWizard, {"ini.nul", "control.no-section"}},
      {"an empty file", "", Outcome::kWizard, {"control.no-section"}},
  };
}

TEST(ControlFiles, TheOutcomeFollowsTheLaunchersDecisions) {
  PackageCopy package;
  for (const ControlCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    const PackageReport report = package.Check(ControlFile{"Update.ini", c.bytes});
    for (const FolderReport& folder : report.folders) EXPECT_EQ(folder.outcome, c.outcome) << ToUtf8(folder.folder);
    std::set<std::string> codes;
    for (const Finding& f : report.findings.all()) {
      if (f.severity != Severity::kNote) codes.insert(f.code);
    }
    EXPECT_EQ(codes, c.codes);
  }
}

TEST(ControlFiles, AnUpdateRecordsWhatTheLauncherWouldFetchAndRun) {
  PackageCopy package;
  const PackageReport report = package.Check(ControlFile{"Update.ini", Control(kPackage, kExe, "4")});
  const Step& check = report.folders.front().steps.at(6);
  ASSERT_EQ(check.name, "CheckForUpdate");
  ASSERT_EQ(check.reads.size(), 3u);
  EXPECT_EQ(ToUtf8(check.reads[0].value), kPackage);
  EXPECT_EQ(*check.reads[2].number, 4u);
  ASSERT_FALSE(check.details.empty());
  // The local name is the last part of the URL as written, escapes and all.
  EXPECT_NE(check.details.back().find("%TEMP%\\LX200%20Setup.exe"), std::string::npos) << check.details.back();
}

TEST(ControlFiles, NoControlFileIsFetchedWhenTheUrlIsNone) {
  PackageCopy package;
  for (const wchar_t* folder : PackageCopy::kFolders) {
    package.SetLanguage(folder, L"[Alternative Drivers]\nInstallerCtlFile=Update.ini\nInstallerRevision=3\n");
  }
  const PackageReport report = package.Check(ControlFile{"Update.ini", Control(kPackage, kExe, "4")});
  for (const FolderReport& folder : report.folders) EXPECT_EQ(folder.outcome, Outcome::kWizard);
}

}  // namespace
}  // namespace pathmoor::check
