#include "check/check_command.h"

#include <exception>
#include <optional>
#include <system_error>

#include "check/findings.h"
#include "check/package_check.h"
#include "check/package_files.h"
#include "check/report_output.h"
#include "check/url_form.h"
#include "check/wide_text.h"

namespace pathmoor::check {
namespace fs = std::filesystem;

namespace {

struct Options {
  bool json = false;
  std::optional<std::string> control;
  std::string package;
};

bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& err) {
  bool have_package = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--json") {
      options.json = true;
    } else if (a == "--control") {
      if (i + 1 >= args.size()) {
        err += "--control needs a file or URL\n";
        return false;
      }
      options.control = args[++i];
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      err += "unknown option " + a + "\n";
      return false;
    } else if (have_package) {
      err += "one package folder only\n";
      return false;
    } else {
      options.package = a;
      have_package = true;
    }
  }
  if (!have_package) err += "no package folder given\n";
  return have_package;
}

// The control file's bytes from a local file, or from its URL when no file of that name
// exists.
std::optional<ControlFile> LoadControl(const std::string& source, const UrlFetcher& fetch, std::string& err) {
  const fs::path path = PathFromUtf8(source);
  std::error_code ec;
  if (!fs::exists(path, ec) && !UrlScheme(FromUtf8(source)).empty()) {
    FetchResult fetched = fetch(source, kMaxSettingsFileBytes);
    if (!fetched.ok) {
      err += "cannot fetch the control file " + source + ": " + fetched.error + "\n";
      return std::nullopt;
    }
    return ControlFile{source, std::move(fetched.bytes)};
  }
  FileRead read = ReadWholeFile(path, kMaxSettingsFileBytes);
  if (read.status != ReadStatus::kOk) {
    err += "control file " + source + ": " + DescribeReadStatus(read, kMaxSettingsFileBytes) + "\n";
    return std::nullopt;
  }
  return ControlFile{source, std::move(read.bytes)};
}

}  // namespace

int RunPackageCheck(const std::vector<std::string>& args, const UrlFetcher& fetch, std::string& out, std::string& err) {
  Options options;
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      out += kUsage;
      return kExitClean;
    }
  }
  if (!ParseOptions(args, options, err)) {
    err += kUsage;
    return kExitUsage;
  }
  const fs::path package = PathFromUtf8(options.package);
  std::error_code ec;
  if (!fs::is_directory(package, ec)) {
    err += "package folder " + options.package + (fs::exists(package, ec) ? " is not a folder\n" : " not found\n");
    return kExitUsage;
  }
  std::optional<ControlFile> control;
  if (options.control) {
    control = LoadControl(*options.control, fetch, err);
    if (!control) return kExitUsage;
  }
  // The checker answers every input; should the library still fail (memory, a file system
  // that refuses), the run ends with a message and the read-failure status, not a crash.
  try {
    const PackageReport report = CheckPackage(package, options.package, control);
    out += options.json ? FormatReportJson(report) : FormatReportText(report);
    return report.findings.ExitStatus();
  } catch (const std::exception& e) {
    out.clear();
    err += std::string("the check could not be completed: ") + e.what() + "\n";
    return kExitUsage;
  }
}

}  // namespace pathmoor::check
