#include "app/update_contract.h"

namespace pathmoor {
namespace {

bool IsForbiddenInName(wchar_t c) {
  if (c < 0x20) return true;
  switch (c) {
    case L':': case L'*': case L'?': case L'"': case L'<': case L'>': case L'|':
    case L'\\': case L'/':
      return true;
    default:
      return false;
  }
}

// One element of a path: a name Windows keeps as written and that does not climb.
bool IsPlainElement(std::wstring_view name) {
  if (name.empty()) return false;
  for (wchar_t c : name) {
    if (IsForbiddenInName(c)) return false;
  }
  // Windows drops trailing dots and spaces from a name, so "..." or ".. " would climb.
  const wchar_t last = name.back();
  return last != L'.' && last != L' ';
}

}  // namespace

bool IsPlainFileName(std::wstring_view name) { return IsPlainElement(name); }

bool IsAcceptableExePath(std::wstring_view exe_path) {
  size_t elements = 0;
  size_t start = 0;
  while (true) {
    size_t end = exe_path.find_first_of(L"\\/", start);
    std::wstring_view element =
        exe_path.substr(start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start);
    if (!IsPlainElement(element)) return false;  // also rejects a leading root or "\\\\"
    ++elements;
    if (end == std::wstring_view::npos) break;
    start = end + 1;
  }
  return elements >= 2;
}

}  // namespace pathmoor
