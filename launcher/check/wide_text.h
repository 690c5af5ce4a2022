// Conversions between the launcher's wide text (UTF-16 code units, whatever the size of
// wchar_t) and the UTF-8 of reports, command lines and host paths. Portable; any thread.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pathmoor::check {

// UTF-8 of UTF-16 text; a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);

// UTF-16 of UTF-8 text; a malformed sequence becomes U+FFFD.
std::wstring FromUtf8(std::string_view text);

// A value as a person reads it in a report: control characters written as \n, \r, \t or
// \xNN, the way they would be typed into a settings file.
std::string Printable(std::wstring_view text);

// Printable text in double quotes; a section name in brackets.
std::string Quoted(std::wstring_view text);
std::string Bracketed(std::wstring_view section);

std::string PathToUtf8(const std::filesystem::path& path);
std::filesystem::path PathFromUtf8(std::string_view text);

}  // namespace pathmoor::check
