// The signature test of a file the launcher is about to run: is its embedded Authenticode
// signature trusted, who signed it, and was it the vendor. Free functions with no state;
// any thread may call them, several at once. They show no user interface, throw nothing
// and fold every failure into their result. Only exe, dll, vbs and msi files are looked at.
#pragma once

#include <windows.h>

#include <string>

namespace pathmoor {

// True only when the path has a signed-file extension and WinVerifyTrust trusts the file's
// signature (no revocation check). The path is passed to WinTrust as given.
bool VerifyFileTrust(std::wstring path) noexcept;

// The simple display name of the first signer's certificate, read from the signature
// embedded in the file; empty when the file has no such signature, the extension is not
// accepted or anything cannot be read. Says nothing about whether the signature is trusted.
std::wstring GetFileSignerName(std::wstring path) noexcept;

// Non-zero only when the file passes VerifyFileTrust and its signer's name contains the
// vendor name in any case. An empty path gives 0 without touching the file system.
BOOL IsVendorSignedFile(std::wstring path) noexcept;

}  // namespace pathmoor
