// File search by wildcard pattern. Any thread.
#pragma once

#include <optional>
#include <string>

namespace pathmoor {

// Full path (the pattern's folder, a backslash and the entry's name) of the first entry that
// matches the pattern, in the order the file system lists entries; nullopt when nothing
// matches or the pattern does not fit a 260-character path buffer.
std::optional<std::wstring> FindFirstMatch(const std::wstring& pattern);

}  // namespace pathmoor
