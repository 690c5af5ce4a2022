// Checks on the values that the update server's control file supplies. They arrive from the
// network and are joined to the user's temp folder, so they are accepted only in forms that
// cannot lead outside it. Portable; any thread may call these.
#pragma once

#include <string_view>

namespace pathmoor {

// ExePath names the new wizard relative to the temp folder. Accepted only when it is a
// relative path of two or more elements (a folder part, then the program), where no element
// is empty, "." or "..", ends in a dot or a space (Windows would strip those), or holds a
// colon (drives, alternate data streams), a wildcard, a quote or a control character.
// So the staged folder is always a strict subfolder of the temp folder, and the wizard's
// quoted command line cannot be broken out of.
bool IsAcceptableExePath(std::wstring_view exe_path);

// The package's local name, the last path element of DownloadUrl: accepted only as one
// plain file name (not empty, not "." or "..", no separator, colon, wildcard or quote).
bool IsPlainFileName(std::wstring_view name);

}  // namespace pathmoor
