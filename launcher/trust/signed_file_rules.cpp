#include "trust/signed_file_rules.h"

#include <algorithm>

namespace pathmoor {
namespace {

// Case is changed for A to Z only. The locale's rules are not used on purpose: under a
// Turkish or Azerbaijani locale 'i' upper-cases to a dotted capital I, and a vendor name
// holding an I would then never match its own certificate.
wchar_t AsciiLower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; }
wchar_t AsciiUpper(wchar_t c) { return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

}  // namespace

bool HasSignedFileExtension(std::wstring_view path) noexcept {
  // The platform reads a path only up to a NUL: with one inside, it would open another file
  // than the one whose extension is tested here.
  if (path.find(L'\0') != std::wstring_view::npos) return false;
  const size_t dot = path.rfind(L'.');
  const std::wstring_view extension = (dot == std::wstring_view::npos) ? path : path.substr(dot + 1);
  const auto matches = [extension](std::wstring_view word) {
    return std::equal(extension.begin(), extension.end(), word.begin(), word.end(),
                      [](wchar_t a, wchar_t b) { return AsciiLower(a) == b; });
  };
  return std::any_of(std::begin(kSignedFileExtensions), std::end(kSignedFileExtensions), matches);
}

bool SignerNameHasVendor(std::wstring_view signer_name, std::wstring_view vendor_name) noexcept {
  // An empty vendor name would be found in every name.
  if (vendor_name.empty()) return false;
  const auto found = std::search(signer_name.begin(), signer_name.end(), vendor_name.begin(), vendor_name.end(),
                                 [](wchar_t a, wchar_t b) { return AsciiUpper(a) == b; });
  return found != signer_name.end();
}

}  // namespace pathmoor
