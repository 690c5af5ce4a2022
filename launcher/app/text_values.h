// Conversions of the text values that the settings files and the control file hold.
// Portable: no Windows headers. Any thread may call these; they keep no state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pathmoor {

// Turns the two-character escapes \r, \n and \t into carriage return, line feed and tab, in
// three passes in that order. A backslash before any other character stays as written.
std::wstring ExpandEscapes(std::wstring_view text);

// Converts settings text to a number the way the platform's StrToIntW does: an optional
// leading minus sign, then decimal digits up to the first other character; anything else
// gives 0. Digits past the 32-bit range wrap, so "-1" and "4294967295" give the same bits.
std::int32_t ParseSettingNumber(std::wstring_view text);

// The text after the last path separator ('\', '/' or ':'), as PathFindFileNameW finds it:
// a separator that ends the text or stands before another separator does not count.
std::wstring_view FileNamePart(std::wstring_view path);

}  // namespace pathmoor
