#include "trust/file_trust.h"

#include "trust/file_trust_check.h"
#include "trust/signed_file_rules.h"
#include "trust/vendor_name.h"

namespace pathmoor {

bool VerifyFileTrust(std::wstring path) noexcept {
  // Other files are refused before WinTrust sees them.
  if (!HasSignedFileExtension(path)) return false;
  FileTrustCheck check(path);
  return check.Verify() == 0;
}

BOOL IsVendorSignedFile(std::wstring path) noexcept {
  if (path.empty()) return FALSE;
  // The name is read only from a trusted signature: on its own it proves nothing.
  if (!VerifyFileTrust(path)) return FALSE;
  return SignerNameHasVendor(GetFileSignerName(path), kVendorName) ? TRUE : FALSE;
}

}  // namespace pathmoor
