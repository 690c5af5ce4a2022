// What one package check works on: the package folder, the findings so far, and the
// settings files already read (each is read and examined once, however many language
// folders use it). Portable; one check, one thread.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/ini_reader.h"
#include "check/findings.h"
#include "check/package_files.h"
#include "check/package_report.h"

namespace pathmoor::check {

class CheckContext {
 public:
  CheckContext(const PackageFolder& folder, Findings& findings) : folder_(folder), findings_(findings) {}

  const PackageFolder& folder() const { return folder_; }
  Findings& findings() { return findings_; }

  // True when a file or folder of that launcher-relative path exists (the launcher's
  // PathFileExistsW).
  bool Exists(std::wstring_view relative) const { return folder_.Find(relative).has_value(); }

  // The settings file at a launcher-relative path, read and examined on first use (see
  // LintIniFile for `only_section`). Null when it is missing; when it cannot be read, is a
  // folder or is too large, that is reported and it reads as empty, like a file without the
  // keys.
  const IniFile* Load(std::wstring_view relative, const std::optional<std::wstring>& only_section = std::nullopt);

 private:
  const PackageFolder& folder_;
  Findings& findings_;
  std::map<std::wstring, std::optional<IniFile>> files_;
};

// The launcher's ReadIniString on a file read with the portable reader (null: a missing
// file, which gives the default): the value as the platform returns it, escapes expanded.
// A value cut at 259 characters is reported against `file`.
ValueRead ReadSetting(const IniFile* ini, const std::string& file, std::wstring_view section, std::wstring_view key,
                      std::wstring_view def, Findings& findings);

// ReadSetting for a number, as the launcher converts it (StrToIntW, kept as 32 unsigned bits).
// Text that is no plain decimal number is reported: it reads as its leading digits, or 0.
ValueRead ReadNumberSetting(const IniFile* ini, const std::string& file, std::wstring_view section,
                            std::wstring_view key, std::wstring_view def, Findings& findings);

// A launcher-relative path as reports show it.
std::string Shown(std::wstring_view relative);

}  // namespace pathmoor::check
