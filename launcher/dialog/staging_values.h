// The texts that staging and the dialog build from the launcher's settings: the caption, the
// staged folder and the new wizard's command line. Portable; any thread may call these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pathmoor {

// The caption: the title text with the product name in place of its first "%s" and "%%"
// turned into "%". The title comes from a settings file, so it is never used as a format:
// every other '%' sequence, a second "%s" included, stays as written.
std::wstring FormatCaption(std::wstring_view title, std::wstring_view product);

// The characters a command line may hold, its terminator not counted.
inline constexpr size_t kMaxCommandLineChars = 259;

// The folder that holds the new wizard: the temp folder, a backslash and ExePath without
// its last element. nullopt unless that folder lies strictly below the temp folder, so that
// removing it can never remove the temp folder or anything outside it.
std::optional<std::wstring> StagedFolder(std::wstring_view temp_dir, std::wstring_view exe_path);

// The new wizard's command line: the quoted program path, a space, and /PATH= with the
// launcher's folder in double quotes. nullopt when it does not fit kMaxCommandLineChars.
std::optional<std::wstring> NewWizardCommandLine(std::wstring_view temp_dir, std::wstring_view exe_path,
                                                 std::wstring_view app_dir);

// A program path as the first, quoted element of a command line; nullopt when it does not fit.
std::optional<std::wstring> QuotedProgramCommandLine(std::wstring_view program);

}  // namespace pathmoor
