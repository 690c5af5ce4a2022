// The package checker on copies of the sample package: the sample as a vendor completes it
// is clean, and each one-fault package yields the finding that names its fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "host/check/package_fixture.h"

namespace pathmoor::check {
namespace {

using test::PackageCopy;

std::set<std::string> CodesOf(const Findings& findings, Severity at_least) {
  std::set<std::string> codes;
  for (const Finding& f : findings.all()) {
    if (f.severity >= at_least) codes.insert(f.code);
  }
  return codes;
}

std::string Describe(const Findings& findings) {
  std::string out;
  for (const Finding& f : findings.all())
    out += std::string(SeverityName(f.severity)) + " " + f.code + " " + f.where + ": " + f.message + "\n";
  return out;
}

const FolderReport& Folder(const PackageReport& report, std::wstring_view name) {
  const auto it = std::find_if(report.folders.begin(), report.folders.end(),
                               [&](const FolderReport& f) { return f.folder == name; });
  if (it == report.folders.end()) throw std::runtime_error("no such folder in the report");
  return *it;
}

TEST(SamplePackage, AsShippedItIsCleanAndEveryLanguageHasItsFolder) {
  PackageCopy package;
  const PackageReport report = package.Check();
  EXPECT_EQ(report.findings.all().size(), 0u) << Describe(report.findings);
  EXPECT_EQ(report.findings.ExitStatus(), kExitClean);

  const std::pair<const char*, const wchar_t*> expected[] = {{"English", L"English"},
                                                             {"Spanish", L"Spanish"},
                                                             {"French", L"French"},
                                                             {"Portuguese", L"Portuguese"},
                                                             {"any other", L"English"}};
  ASSERT_EQ(report.locales.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(report.locales[i].language, expected[i].first);
    EXPECT_EQ(report.locales[i].folder, expected[i].second);
  }
  ASSERT_EQ(report.folders.size(), 4u);
  for (const FolderReport& folder : report.folders) {
    EXPECT_TRUE(folder.chain_ok);
    EXPECT_EQ(folder.outcome, Outcome::kUnknown) << "without a control file the update check cannot be followed";
  }
  // DRVNAME comes from the driver package's description, since no language file names it.
  const Step& find = Folder(report, L"French").steps[4];
  ASSERT_EQ(find.name, "FindDriverPackage");
  ASSERT_EQ(find.reads.size(), 1u);
  EXPECT_EQ(find.reads[0].value, PackageCopy::kDriver);
}

TEST(SamplePackage, TheTemplateItselfWarnsOnlyOfWhatTheVendorMustStillAdd) {
  // The sample is a template: its update URL is a placeholder, and the wizard and the
  // pictures are the vendor's to add.
  const PackageCopy sample(false);
  const PackageReport report = sample.Check();
  EXPECT_EQ(CodesOf(report.findings, Severity::kWarning),
            (std::set<std::string>{"language.control-url-placeholder", "wizard.missing"}))
      << Describe(report.findings);
  EXPECT_EQ(CodesOf(report.findings, Severity::kNote).count("picture.missing"), 1u);
}

struct Fault {
  const char* what;
  std::function<void(const PackageCopy&)> make;
  const char* code;  // the finding that names the fault
  Severity severity;
  std::set<std::string> also = {};     // further warnings or errors the fault causes
  std::optional<Outcome> french = {};  // what the launcher then does for French users
};

std::wstring Texts(std::wstring_view replace_key = L"", std::wstring_view with = L"") {
  std::wstring text = L"[STARTUP]\n";
  for (const wchar_t* key : {L"TitleUpdate", L"MessageUpdate", L"MessageDownload", L"DownloadError", L"NoBtn",
                             L"YesBtn", L"CancelBtn", L"CloseBtn", L"RetryBtn", L"MessageOSCap"}) {
    if (key == replace_key) {
      text += with;
    } else {
      text += std::wstring(key) + (std::wstring_view(key) == L"TitleUpdate" ? L"=%s - Update\n" : L"=Text\n");
    }
  }
  return text;
}

const wchar_t* kStartup = L"res\\tulzo.ini";
const wchar_t* kFrenchLanguage = L"res\\French\\language.ini";
const wchar_t* kFrenchTexts = L"res\\French\\uistrings.ini";
const wchar_t* kDvf = L"Common\\Printer\\WINX86\\SETUP\\lx200.dvf";

std::wstring Language(std::wstring_view extra = L"", std::wstring_view url = PackageCopy::kUrl) {
  return L"[Alternative Drivers]\nInstallerCtlFile=" + std::wstring(url) + L"\nInstallerRevision=3\n" +
         std::wstring(extra);
}

std::vector<Fault> Faults() {
  using P = const PackageCopy&;
  return {
      {"no tulzo.ini",
       [](P p) { p.Remove(kStartup); },
       "startup.missing",
       Severity::kError,
       {},
       Outcome::kUnsupportedDialog},
      {"tulzo.ini saved as UTF-8 with a mark",
       [](P p) { p.Write(kStartup, "\xEF\xBB\xBF[STARTUP]\r\nProductName=Korva\r\n"); },
       "ini.utf8-mark-breaks-section",
       Severity::kError,
       {"settings.no-section", "startup.no-product-name"}},
      {"a mistyped key", [](P p) { p.WriteIni(kStartup, L"[STARTUP]\nProductName=K\nOSMajr=6\n"); }, "ini.unknown-key",
       Severity::kWarning},
      {"a mistyped section",
       [](P p) { p.WriteIni(kStartup, L"[STARTUPS]\nProductName=K\n"); },
       "ini.unknown-section",
       Severity::kWarning,
       {"settings.no-section", "startup.no-product-name"}},
      {"a word for a number", [](P p) { p.WriteIni(kStartup, L"[STARTUP]\nProductName=K\nOSMajor=six\n"); },
       "settings.not-a-number", Severity::kWarning},
      {"a minimum no Windows meets",
       [](P p) { p.WriteIni(kStartup, L"[STARTUP]\nProductName=K\nOSMajor=99\n"); },
       "startup.no-windows-passes",
       Severity::kError,
       {},
       Outcome::kUnsupportedDialog},
      {"no product name", [](P p) { p.WriteIni(kStartup, L"[STARTUP]\nOSMajor=5\n"); }, "startup.no-product-name",
       Severity::kWarning},
      {"a line without '='", [](P p) { p.WriteIni(kStartup, L"[STARTUP]\nProductName=K\nBicon\n"); }, "ini.no-equals",
       Severity::kWarning},
      {"a key twice", [](P p) { p.WriteIni(kStartup, L"[STARTUP]\nProductName=K\nProductName=L\n"); },
       "ini.duplicate-key", Severity::kWarning},
      {"a section twice", [](P p) { p.WriteIni(kStartup, L"[STARTUP]\nProductName=K\n[startup]\nOSMajor=6\n"); },
       "ini.duplicate-section", Severity::kWarning},
      {"a key before the first section", [](P p) { p.WriteIni(kStartup, L"OSMajor=6\n[STARTUP]\nProductName=K\n"); },
       "ini.outside-section", Severity::kWarning},
      {"a header without ']'", [](P p) { p.WriteIni(kStartup, L"[STARTUP\nProductName=K\n"); }, "ini.unclosed-section",
       Severity::kWarning},
      {"UTF-16 big-endian",
       [](P p) { p.Write(kStartup, std::string("\xFE\xFF\0[\0S\0]", 8)); },
       "ini.utf16-big-endian",
       Severity::kError,
       {"settings.no-section", "startup.no-product-name"}},
      {"binary junk",
       [](P p) {
         p.Write(kFrenchLanguage, std::string("\x7F"
                                              "ELF\x02\x01\0\0\xFF\xFE\x00\x13",
                                              12));
       },
       "ini.nul",
       Severity::kError,
       {"settings.no-section", "language.no-control-url"}},
      {"UTF-16 without its mark",
       [](P p) { p.Write(kFrenchLanguage, test::Utf16File(Language()).substr(2)); },
       "ini.nul",
       Severity::kError,
       {"settings.no-section", "language.no-control-url"}},
      {"a huge file",
       [](P p) { p.Write(kFrenchTexts, std::string(2 << 20, 'x')); },
       "settings.unreadable",
       Severity::kError,
       {"settings.no-section", "texts.missing"}},
      {"a language file missing",
       [](P p) { p.Remove(kFrenchLanguage); },
       "language.file-missing",
       Severity::kError,
       {},
       Outcome::kUnsupportedDialog},
      {"no control-file URL",
       [](P p) { p.SetLanguage(L"French", L"[Alternative Drivers]\nInstallerRevision=3\n"); },
       "language.no-control-url",
       Severity::kError,
       {},
       Outcome::kUnsupportedDialog},
      {"a control-file URL that is none",
       [](P p) { p.SetLanguage(L"French", Language(L"", L"updates.korva-print.com/lx200/Update.ini")); },
       "language.control-url-not-url",
       Severity::kError,
       {},
       Outcome::kWizard},
      {"a control file over http",
       [](P p) { p.SetLanguage(L"French", Language(L"", L"http://updates.korva-print.com/lx200/Update.ini")); },
       "language.control-url-not-https", Severity::kWarning},
      {"a control-file URL without a file name",
       [](P p) { p.SetLanguage(L"French", Language(L"", L"https://updates.korva-print.com/ctl?driver=lx200")); },
       "language.control-url-file-name", Severity::kError},
      {"a placeholder URL",
       [](P p) { p.SetLanguage(L"French", Language(L"", L"https://updates.example.com/Update.ini")); },
       "language.control-url-placeholder", Severity::kWarning},
      {"no revision",
       [](P p) {
         p.SetLanguage(L"French",
                       std::wstring(L"[Alternative Drivers]\nInstallerCtlFile=") + PackageCopy::kUrl + L"\n");
       },
       "language.no-revision",
       Severity::kWarning,
       {"language.revision-differs"}},
      {"a revision raised in one folder only",
       [](P p) {
         p.SetLanguage(L"French", std::wstring(L"[Alternative Drivers]\nInstallerCtlFile=") + PackageCopy::kUrl +
                                      L"\nInstallerRevision=4\n");
       },
       "language.revision-differs", Severity::kWarning},
      {"a text missing",
       [](P p) { p.WriteIni(kFrenchTexts, Texts(L"YesBtn", L"")); },
       "texts.missing",
       Severity::kError,
       {},
       Outcome::kUnknown},
      {"a text empty", [](P p) { p.WriteIni(kFrenchTexts, Texts(L"NoBtn", L"NoBtn=\n")); }, "texts.empty",
       Severity::kError},
      {"a title without %s", [](P p) { p.WriteIni(kFrenchTexts, Texts(L"TitleUpdate", L"TitleUpdate=Update\n")); },
       "texts.title-format", Severity::kWarning},
      {"a title with %s twice", [](P p) { p.WriteIni(kFrenchTexts, Texts(L"TitleUpdate", L"TitleUpdate=%s - %s\n")); },
       "texts.title-format", Severity::kWarning},
      {"a title with another % sequence",
       [](P p) { p.WriteIni(kFrenchTexts, Texts(L"TitleUpdate", L"TitleUpdate=%s 100%% - %d\n")); },
       "texts.title-percent", Severity::kWarning},
      {"a text cut at 259",
       [](P p) {
         p.WriteIni(kFrenchTexts, Texts(L"MessageUpdate", L"MessageUpdate=" + std::wstring(300, L'm') + L"\n"));
       },
       "settings.value-cut", Severity::kWarning},
      {"no text file",
       [](P p) { p.Remove(kFrenchTexts); },
       "texts.file-missing",
       Severity::kError,
       {},
       Outcome::kUnsupportedDialog},
      {"texts saved as UTF-8",
       [](P p) { p.Write(kFrenchTexts, "[STARTUP]\r\nTitleUpdate=%s - Mise \xC3\xA0 jour\r\n"); },
       "ini.utf8-text",
       Severity::kWarning,
       {"texts.missing"}},
      {"texts saved as ANSI",
       [](P p) { p.Write(kFrenchTexts, "[STARTUP]\r\nTitleUpdate=%s - Mise \xE0 jour\r\n"); },
       "ini.ansi-letters",
       Severity::kWarning,
       {"texts.missing"}},
      {"no .dvf", [](P p) { p.Remove(kDvf); }, "driver.no-dvf", Severity::kError, {}, Outcome::kUnsupportedDialog},
      {"the .dvf in the other layout",
       [](P p) {
         p.Write(L"Driver\\Printer\\Driver\\WINX86\\SETUP\\lx200.dvf", "[Strings]\r\nDRVNAME=Korva\r\n");
         p.Remove(kDvf);
       },
       "driver.no-dvf", Severity::kError},
      {"two .dvf files",
       [](P p) { p.Write(L"Common\\Printer\\WINX86\\SETUP\\a.DVF", "[Strings]\r\nDRVNAME=Other\r\n"); },
       "driver.several-dvf", Severity::kWarning},
      {"a .dvf without DRVNAME", [](P p) { p.Write(kDvf, "[Strings]\r\nNAME=Korva\r\n"); }, "driver.name-empty",
       Severity::kError},
      {"no wizard", [](P p) { p.Remove(L"Orvend.exe"); }, "wizard.missing", Severity::kError, {}, Outcome::kUnknown},
      {"a GIF cut short", [](P p) { p.Write(L"res\\French\\Self.gif", test::CutGif()); }, "picture.cut",
       Severity::kWarning},
      {"a GIF without frames", [](P p) { p.Write(L"res\\French\\Self.gif", test::FramelessGif()); },
       "picture.no-frames", Severity::kWarning},
      {"a French folder missing", [](P p) { p.Remove(L"res\\French"); }, "language.folder-missing", Severity::kNote},
      {"a folder of a language never picked", [](P p) { p.WriteIni(L"res\\German\\language.ini", Language()); },
       "language.folder-unused", Severity::kNote},
      {"a second language file", [](P p) { p.WriteIni(L"res\\French\\language1.ini", Language()); },
       "settings.second-file-unused", Severity::kNote},
      {"a picture in another format", [](P p) { p.Write(L"res\\French\\Self.gif", "\x89PNG\r\n\x1A\n"); },
       "picture.not-gif", Severity::kNote},
  };
}

TEST(BrokenPackages, AFileOfManyBrokenLinesIsSummedUp) {
  PackageCopy package;
  std::string texts = "[STARTUP]\r\n";
  for (int i = 0; i < 30000; ++i) texts += "junk\r\nTitleUpdate=%s\r\n";  // each key after the first repeats
  package.Write(kFrenchTexts, texts);
  const PackageReport report = package.Check();
  int listed = 0;
  for (const Finding& f : report.findings.all()) {
    if (f.code == "ini.no-equals" || f.code == "ini.duplicate-key") {
      ++listed;
      if (f.severity == Severity::kNote) {
        const char* rest = f.code == "ini.no-equals" ? "29990 more lines" : "29989 more lines";
        EXPECT_NE(f.message.find(rest), std::string::npos) << f.message;
      }
    }
  }
  // Ten of each kind, and one note for the rest of each.
  EXPECT_EQ(listed, 2 * (10 + 1)) << Describe(report.findings);
}

TEST(BrokenPackages, EachFaultYieldsItsFinding) {
  for (const Fault& fault : Faults()) {
    SCOPED_TRACE(fault.what);
    PackageCopy package;
    fault.make(package);
    const PackageReport report = package.Check();
    std::set<std::string> expected = fault.also;
    if (fault.severity != Severity::kNote) expected.insert(fault.code);
    EXPECT_EQ(CodesOf(report.findings, Severity::kWarning), expected) << Describe(report.findings);
    const auto named = std::find_if(report.findings.all().begin(), report.findings.all().end(),
                                    [&](const Finding& f) { return f.code == fault.code; });
    ASSERT_NE(named, report.findings.all().end()) << Describe(report.findings);
    EXPECT_EQ(named->severity, fault.severity);
    if (fault.french) {
      EXPECT_EQ(Folder(report, L"French").outcome, *fault.french);
    }
  }
}

}  // namespace
}  // namespace pathmoor::check
