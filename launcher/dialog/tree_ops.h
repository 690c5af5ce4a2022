// Folder operations of staging. None of them passes through a reparse point (junction or
// symbolic link): a link is never followed, so a tree prepared by a downloaded package can
// neither redirect a copy nor widen a delete. Any thread; one caller per tree at a time.
#pragma once

#include <windows.h>

#include <string>

namespace pathmoor {

// Creates `destination` (one level) when it does not exist yet. FALSE when `source` is not
// an existing folder, when the destination cannot be created, or when it is a link.
BOOL EnsureDirectory(const std::wstring& destination, const std::wstring& source);

// Copies what `source` holds into `destination` and never replaces anything that exists.
// Links in the source are skipped; a destination folder that is a link is never copied
// into (FALSE). FALSE at the first folder that cannot be created or file that cannot be
// copied; what was copied stays. TRUE when either folder cannot be listed (nothing copied).
BOOL CopyTree(const std::wstring& destination, const std::wstring& source);

// Removes `folder` with everything in it. A link inside it is removed as a link, never
// followed; a link at `folder` itself is removed as a link. Stops at the first entry that
// cannot be removed (FALSE) and keeps the rest.
BOOL DeleteTree(const std::wstring& folder);

}  // namespace pathmoor
