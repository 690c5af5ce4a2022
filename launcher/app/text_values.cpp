#include "app/text_values.h"

namespace pathmoor {
namespace {

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view from, wchar_t to) {
  std::wstring out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    if (text.substr(pos, from.size()) == from) {
      out.push_back(to);
      pos += from.size();
    } else {
      out.push_back(text[pos++]);
    }
  }
  return out;
}

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/' || c == L':'; }

}  // namespace

std::wstring ExpandEscapes(std::wstring_view text) {
  // Three separate passes, not one: "\\n" must give a backslash and a line feed, and a
  // carriage return made by the first pass is never part of a later escape.
  std::wstring s = ReplaceAll(text, L"\\r", L'\r');
  s = ReplaceAll(s, L"\\n", L'\n');
  return ReplaceAll(s, L"\\t", L'\t');
}

std::int32_t ParseSettingNumber(std::wstring_view text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && text[i] == L'-') {
    negative = true;
    ++i;
  }
  std::uint32_t value = 0;  // unsigned, so that overflow wraps instead of being undefined
  for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
    value = value * 10u + static_cast<std::uint32_t>(text[i] - L'0');
  }
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

std::wstring_view FileNamePart(std::wstring_view path) {
  size_t start = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    if (IsSeparator(path[i]) && i + 1 < path.size() && path[i + 1] != L'\\' && path[i + 1] != L'/') {
      start = i + 1;
    }
  }
  return path.substr(start);
}

}  // namespace pathmoor
