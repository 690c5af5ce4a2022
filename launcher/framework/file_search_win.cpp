#include "framework/file_search.h"

#include <windows.h>

#include "framework/unique_any.h"

namespace pathmoor {

std::optional<std::wstring> FindFirstMatch(const std::wstring& pattern) {
  if (pattern.size() >= MAX_PATH) return std::nullopt;
  WIN32_FIND_DATAW data{};
  UniqueFind search(::FindFirstFileW(pattern.c_str(), &data));
  if (!search) return std::nullopt;
  const size_t slash = pattern.find_last_of(L"\\/");
  std::wstring folder = slash == std::wstring::npos ? std::wstring() : pattern.substr(0, slash + 1);
  return folder + data.cFileName;
}

}  // namespace pathmoor
