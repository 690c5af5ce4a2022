// The package checker's command line, apart from how a platform fetches a URL and writes
// to its console: both front ends (host and Windows) call RunPackageCheck. Portable; one
// call at a time per thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pathmoor::check {

struct FetchResult {
  bool ok = false;
  std::string bytes;
  std::string error;  // why not, for people
};

// Fetches a whole file by URL; given at most `limit` bytes, more is an error.
using UrlFetcher = std::function<FetchResult(const std::string& url, std::uintmax_t limit)>;

inline constexpr const char* kUsage =
    "usage: package_check [--json] [--control FILE_OR_URL] PACKAGE_FOLDER\n"
    "\n"
    "Reads a package folder (and a control file) the way the launcher will, and reports what\n"
    "it will do for each user language.\n"
    "  --json      print the report as JSON instead of text\n"
    "  --control   the control file to follow the update check with: a file, or its URL\n"
    "\n"
    "Exit status: 0 no findings but notes, 1 warnings only, 2 errors, 3 usage or read failure.\n";

// Runs one check as `args` (UTF-8, without the program's name) ask. The report goes to
// `out`, usage and read failures to `err`; returns the exit status.
int RunPackageCheck(const std::vector<std::string>& args, const UrlFetcher& fetch, std::string& out, std::string& err);

}  // namespace pathmoor::check
