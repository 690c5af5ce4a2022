#include "check/url_form.h"

#include <initializer_list>

namespace pathmoor::check {

std::wstring UrlScheme(std::wstring_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const wchar_t c = text[i];
    const bool scheme_char = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
                             c == L'+' || c == L'-' || c == L'.';
    if (!scheme_char) break;
    ++i;
  }
  if (i < 2 || i >= text.size() || text[i] != L':') return {};
  std::wstring scheme(text.substr(0, i));
  for (wchar_t& c : scheme) {
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  }
  return scheme;
}

std::wstring UrlHost(std::wstring_view url) {
  const std::wstring scheme = UrlScheme(url);
  if (scheme.empty()) return {};
  std::wstring_view rest = url.substr(scheme.size() + 1);
  if (rest.substr(0, 2) != L"//") return {};
  rest.remove_prefix(2);
  rest = rest.substr(0, rest.find_first_of(L"/\\?#"));
  const size_t at = rest.rfind(L'@');
  if (at != std::wstring_view::npos) rest.remove_prefix(at + 1);
  if (!rest.empty() && rest.front() == L'[') {
    rest = rest.substr(0, rest.find(L']') + 1);
  } else {
    rest = rest.substr(0, rest.find(L':'));
  }
  std::wstring host(rest);
  for (wchar_t& c : host) {
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  }
  while (!host.empty() && host.back() == L'.') host.pop_back();
  return host;
}

std::string UnreachableHostReason(std::wstring_view host) {
  auto is_or_under = [&](std::wstring_view name) {
    return host == name ||
           (host.size() > name.size() && host.ends_with(name) && host[host.size() - name.size() - 1] == L'.');
  };
  for (std::wstring_view reserved : {L"example.com", L"example.net", L"example.org", L"example", L"invalid", L"test"}) {
    if (is_or_under(reserved)) return "a name reserved for examples and tests";
  }
  if (is_or_under(L"localhost") || host.starts_with(L"127.") || host == L"[::1]" || host == L"0.0.0.0") {
    return "this very machine";
  }
  return {};
}

}  // namespace pathmoor::check
