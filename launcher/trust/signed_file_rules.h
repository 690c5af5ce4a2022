// The two decisions of the signature test that need no platform call: which files are
// looked at at all (by extension) and whether a signer's name is the vendor's.
// Portable: no Windows headers. Any thread may call these; they keep no state.
#pragma once

#include <string_view>

namespace pathmoor {

// The extensions of files whose signature is tested, lower case.
inline constexpr std::wstring_view kSignedFileExtensions[] = {L"exe", L"dll", L"vbs", L"msi"};

// True when the text after the last '.' of the path, lower-cased, is one of the signed-file
// extensions. The whole path counts as the extension when it holds no '.', so a dot in a
// folder name makes the rest of the path the extension. A path holding a NUL is refused.
bool HasSignedFileExtension(std::wstring_view path) noexcept;

// True when the signer's name, upper-cased, contains the vendor name anywhere. The vendor
// name is written in upper case; an empty signer name never contains it.
bool SignerNameHasVendor(std::wstring_view signer_name, std::wstring_view vendor_name) noexcept;

}  // namespace pathmoor
