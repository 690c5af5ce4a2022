// The vendor name that a package's signer must carry: the one place the launcher takes it
// from. Its value is a setting of the build (PATHMOOR_VENDOR_NAME). Portable.
#pragma once

#include <string_view>

#include "build_settings.h"

namespace pathmoor {

inline constexpr std::wstring_view kVendorName = PATHMOOR_VENDOR_NAME;

namespace detail {
constexpr bool IsUpperCaseWord(std::wstring_view word) {
  if (word.empty()) return false;
  for (wchar_t c : word) {
    if (c < L'A' || c > L'Z') return false;
  }
  return true;
}
}  // namespace detail

// The signer's name is upper-cased before the search, so a vendor name with any other
// character could never match and every package would be refused.
static_assert(detail::IsUpperCaseWord(kVendorName), "the vendor name must be upper-case letters A to Z");

}  // namespace pathmoor
