// Ways a settings file can be written so that the launcher reads it otherwise than its author
// meant: an encoding Windows does not understand, NUL or control characters, lines it passes
// over, repeated sections and keys, names it does not know. Each becomes a finding. Portable;
// any thread, on its own Findings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ini_reader.h"
#include "check/findings.h"

namespace pathmoor::check {

// Examines a file read from `bytes`. `where` names it in findings. With `only_section`, only
// the lines of that section count (the file also serves others: a driver description, a
// control file for several drivers); encoding problems always count.
void LintIniFile(const IniFile& ini, std::string_view bytes, const std::string& where,
                 const std::optional<std::wstring>& only_section, Findings& findings);

// Keys of the first section `section` that the launcher does not read.
void LintUnknownKeys(const IniFile& ini, std::wstring_view section, const std::vector<std::wstring_view>& known,
                     const std::string& where, Findings& findings);

// Sections of a file that the launcher does not read (a settings file holds the launcher's
// sections only).
void LintUnknownSections(const IniFile& ini, const std::vector<std::wstring_view>& known, const std::string& where,
                         Findings& findings);

// The candidate nearest to `name` (letters A to Z compared without case) when it is near
// enough to be a slip of the keyboard; empty otherwise.
std::wstring NearestName(std::wstring_view name, const std::vector<std::wstring_view>& candidates);

// "file:line", or the file alone for line 0.
std::string At(const std::string& where, std::uint32_t line);

}  // namespace pathmoor::check
