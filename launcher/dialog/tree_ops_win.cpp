#include "dialog/tree_ops.h"

#include <shlwapi.h>

#include "framework/unique_any.h"

namespace pathmoor {
namespace {

constexpr DWORD kNoAttributes = INVALID_FILE_ATTRIBUTES;

bool IsLink(DWORD attributes) { return attributes != kNoAttributes && (attributes & FILE_ATTRIBUTE_REPARSE_POINT); }
bool IsFolder(DWORD attributes) { return attributes != kNoAttributes && (attributes & FILE_ATTRIBUTE_DIRECTORY); }
bool IsDotEntry(const wchar_t* name) { return wcscmp(name, L".") == 0 || wcscmp(name, L"..") == 0; }

// Starts a listing of `folder`; empty when it cannot be listed.
UniqueFind List(const std::wstring& folder, WIN32_FIND_DATAW& data) {
  return UniqueFind(::FindFirstFileW((folder + L"\\*.*").c_str(), &data));
}

// Removes one link, whatever it points at: a folder link with RemoveDirectoryW, a file link
// with DeleteFileW. Neither touches the link's target.
BOOL RemoveLink(const std::wstring& path, DWORD attributes) {
  return IsFolder(attributes) ? ::RemoveDirectoryW(path.c_str()) : ::DeleteFileW(path.c_str());
}

}  // namespace

BOOL EnsureDirectory(const std::wstring& destination, const std::wstring& source) {
  if (!::PathIsDirectoryW(source.c_str())) return FALSE;
  const DWORD attributes = ::GetFileAttributesW(destination.c_str());
  if (IsLink(attributes)) return FALSE;
  if (IsFolder(attributes)) return TRUE;
  return ::CreateDirectoryW(destination.c_str(), nullptr);
}

BOOL CopyTree(const std::wstring& destination, const std::wstring& source) {
  if (IsLink(::GetFileAttributesW(destination.c_str()))) return FALSE;
  WIN32_FIND_DATAW data{};
  UniqueFind listing = List(source, data);
  WIN32_FIND_DATAW ignored{};
  if (!listing || !List(destination, ignored)) return TRUE;
  do {
    if (IsDotEntry(data.cFileName) || IsLink(data.dwFileAttributes)) continue;
    const std::wstring from = source + L"\\" + data.cFileName;
    const std::wstring to = destination + L"\\" + data.cFileName;
    if (IsFolder(data.dwFileAttributes)) {
      const DWORD existing = ::GetFileAttributesW(to.c_str());
      if (IsLink(existing)) return FALSE;
      if (!IsFolder(existing) && !::CreateDirectoryW(to.c_str(), nullptr)) return FALSE;
      if (!CopyTree(to, from)) return FALSE;
    } else if (!::PathFileExistsW(to.c_str())) {
      if (!::CopyFileW(from.c_str(), to.c_str(), TRUE)) return FALSE;
    }
  } while (::FindNextFileW(listing.get(), &data));
  return TRUE;
}

BOOL DeleteTree(const std::wstring& folder) {
  const DWORD attributes = ::GetFileAttributesW(folder.c_str());
  if (IsLink(attributes)) return RemoveLink(folder, attributes);
  WIN32_FIND_DATAW data{};
  if (UniqueFind listing = List(folder, data)) {
    do {
      if (IsDotEntry(data.cFileName)) continue;
      const std::wstring item = folder + L"\\" + data.cFileName;
      BOOL removed;
      if (IsLink(data.dwFileAttributes)) {
        removed = RemoveLink(item, data.dwFileAttributes);
      } else if (IsFolder(data.dwFileAttributes)) {
        removed = DeleteTree(item);
      } else {
        removed = ::DeleteFileW(item.c_str());
      }
      if (!removed) return FALSE;
    } while (::FindNextFileW(listing.get(), &data));
  }
  return ::RemoveDirectoryW(folder.c_str());
}

}  // namespace pathmoor
