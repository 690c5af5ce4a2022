// The package checker on Windows: wide arguments (paths with any letters) made UTF-8 for the
// portable core, and the report written as UTF-8, which the console is told to expect.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "check/check_command.h"
#include "check/findings.h"
#include "check/wide_text.h"
#include "url_fetch.h"

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(pathmoor::check::ToUtf8(argv[i]));
  ::SetConsoleOutputCP(CP_UTF8);
  std::string out;
  std::string err;
  const int status = pathmoor::check::RunPackageCheck(args, pathmoor::tools::FetchUrl, out, err);
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fwrite(err.data(), 1, err.size(), stderr);
  return std::fflush(stdout) == 0 ? status : pathmoor::check::kExitUsage;
}
