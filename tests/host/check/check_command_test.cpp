// The checker's command line: exit statuses a release script can rely on, the control file
// from a file or a URL, and clear messages for whatever cannot be read.
#include <gtest/gtest.h>

#include "check/check_command.h"
#include "host/check/package_fixture.h"

namespace pathmoor::check {
namespace {

using test::PackageCopy;

struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
  std::vector<std::string> fetched;
};

CommandRun RunWith(const std::vector<std::string>& args, FetchResult answer = {}) {
  CommandRun run;
  const UrlFetcher fetch = [&](const std::string& url, std::uintmax_t) {
    run.fetched.push_back(url);
    return answer;
  };
  run.status = RunPackageCheck(args, fetch, run.out, run.err);
  return run;
}

const std::string kNewer =
    "[Korva LX-200 "
    "Series]\r\nDownloadUrl=https://dl.korva-print.com/a.exe\r\nExePath=New\\Orvend.exe\r\nRevision=4\r\n";

TEST(CheckCommand, ExitStatusSaysCleanWarningsOrErrors) {
  PackageCopy package;
  const std::string dir = PathToUtf8(package.dir());
  EXPECT_EQ(RunWith({dir}).status, kExitClean);
  package.WriteIni(L"res\\tulzo.ini", L"[STARTUP]\nProductName=K\nOSMajr=6\n");
  EXPECT_EQ(RunWith({dir}).status, kExitWarnings);
  package.Remove(L"Orvend.exe");
  const CommandRun run = RunWith({dir});
  EXPECT_EQ(run.status, kExitErrors);
  EXPECT_NE(run.out.find("Summary: 1 error, 1 warning"), std::string::npos) << run.out;
  EXPECT_TRUE(run.err.empty());
}

TEST(CheckCommand, BadArgumentsAndUnreadableInputAreUsageFailures) {
  PackageCopy package;
  const std::string dir = PathToUtf8(package.dir());
  const std::string file = PathToUtf8(package.At(L"res\\tulzo.ini"));
  package.Write(L"..\\huge.ini", std::string(2 << 20, ';'));
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{}, "no package folder given"},
      {{"--frobnicate", dir}, "unknown option --frobnicate"},
      {{dir, dir}, "one package folder only"},
      {{"--control"}, "--control needs a file or URL"},
      {{dir + "/nowhere"}, "not found"},
      {{file}, "is not a folder"},
      {{"--control", dir + "/none.ini", dir}, "missing"},
      {{"--control", PathToUtf8(package.root() / "huge.ini"), dir}, "too large"},
  };
  for (const auto& c : cases) {
    const CommandRun run = RunWith(c.args);
    EXPECT_EQ(run.status, kExitUsage) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
  EXPECT_EQ(RunWith({"--help"}).status, kExitClean);
}

TEST(CheckCommand, TheControlFileComesFromAFileOrItsUrl) {
  PackageCopy package;
  const std::string dir = PathToUtf8(package.dir());
  test::WriteFile(package.root() / "Update.ini", kNewer);

  CommandRun run = RunWith({"--json", "--control", PathToUtf8(package.root() / "Update.ini"), dir});
  EXPECT_EQ(run.status, kExitClean) << run.out;
  EXPECT_TRUE(run.fetched.empty());
  EXPECT_NE(run.out.find("\"outcome\":\"update-dialog\""), std::string::npos);

  const std::string url = "https://updates.korva-print.com/lx200/Update.ini";
  run = RunWith({"--control", url, "--json", dir}, FetchResult{true, kNewer, {}});
  EXPECT_EQ(run.fetched, std::vector<std::string>{url});
  EXPECT_NE(run.out.find("\"control_file\":\"" + url + "\""), std::string::npos);
  EXPECT_NE(run.out.find("\"outcome\":\"update-dialog\""), std::string::npos);

  run = RunWith({"--control", url, dir}, FetchResult{false, {}, "the server answered 404"});
  EXPECT_EQ(run.status, kExitUsage);
  EXPECT_NE(run.err.find("cannot fetch the control file " + url + ": the server answered 404"), std::string::npos);
}

TEST(CheckCommand, JsonCarriesEveryTextEscaped) {
  PackageCopy package;
  // A line feed (from \n), a quote, a backslash and a tab in the texts, none of them raw.
  std::wstring texts = L"[STARTUP]\nTitleUpdate=%s \"new\"\n";
  for (const wchar_t* key : {L"MessageUpdate", L"MessageDownload", L"DownloadError", L"NoBtn", L"YesBtn", L"CancelBtn",
                             L"CloseBtn", L"RetryBtn", L"MessageOSCap"}) {
    texts += std::wstring(key) + L"=a\\nb\\tc\\d\n";
  }
  package.WriteIni(L"res\\English\\uistrings.ini", texts);
  const CommandRun run = RunWith({"--json", PathToUtf8(package.dir())});
  EXPECT_EQ(run.status, kExitClean) << run.out;
  EXPECT_NE(run.out.find(R"("value":"a\nb\tc\\d")"), std::string::npos);
  EXPECT_NE(run.out.find(R"("value":"%s \"new\"")"), std::string::npos);
  for (char c : run.out.substr(0, run.out.size() - 1)) EXPECT_GE(static_cast<unsigned char>(c), 0x20);
}

}  // namespace
}  // namespace pathmoor::check
