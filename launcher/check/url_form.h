// The form of the URLs a package names. Portable; any thread.
#pragma once

#include <string>
#include <string_view>

namespace pathmoor::check {

// The scheme of `text` as the platform's PathIsURLW recognises a URL: two or more letters,
// digits, '+', '-' or '.' before the first ':', at the very start. Empty when the text is
// no URL, in which case the launcher makes no download of it.
std::wstring UrlScheme(std::wstring_view text);

// The host of a "scheme://host[:port]/..." URL in lower case (letters A to Z); empty when
// the URL has no "//" authority.
std::wstring UrlHost(std::wstring_view url);

// Why a host is one no user's launcher will reach, for a package's URLs: a name reserved for
// examples and tests (example.com, *.test, ...) or this machine; empty when it is none of
// these.
std::string UnreachableHostReason(std::wstring_view host);

}  // namespace pathmoor::check
