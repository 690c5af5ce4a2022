#include "trust/file_trust.h"

#include <new>
#include <utility>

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
  try {
    // The name is read only from a trusted signature: on its own it proves nothing.
    if (!VerifyFileTrust(path)) return FALSE;
    return SignerNameHasVendor(GetFileSignerName(std::move(path)), kVendorName) ? TRUE : FALSE;
  } catch (const std::bad_alloc&) {
    // The path could not be copied for the calls above: the file is not accepted.
    return FALSE;
  }
}

}  // namespace pathmoor
