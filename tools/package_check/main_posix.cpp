// The package checker on the host: arguments and output are UTF-8 already.
#include <cstdio>
#include <string>
#include <vector>

#include "check/check_command.h"
#include "check/findings.h"
#include "url_fetch.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string out;
  std::string err;
  const int status = pathmoor::check::RunPackageCheck(args, pathmoor::tools::FetchUrl, out, err);
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fwrite(err.data(), 1, err.size(), stderr);
  return std::fflush(stdout) == 0 ? status : pathmoor::check::kExitUsage;
}
