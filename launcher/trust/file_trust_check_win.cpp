#include "trust/file_trust_check.h"

#include <softpub.h>

#include <cstddef>

namespace pathmoor {
namespace {

// The structures are declared by the size of the form that ends with dwUIContext: 48 and
// 16 bytes in the shipped 32-bit build, larger with 64-bit pointers. WinTrust reads only the
// fields that the declared size covers, so the size must follow the pointer width.
constexpr DWORD kTrustDataSize = offsetof(WINTRUST_DATA, dwUIContext) + sizeof(DWORD);
constexpr DWORD kFileInfoSize = sizeof(WINTRUST_FILE_INFO);
#if defined(_M_IX86) || defined(__i386__)
static_assert(kTrustDataSize == 48 && kFileInfoSize == 16);
#endif

constexpr GUID kGenericVerifyAction = WINTRUST_ACTION_GENERIC_VERIFY_V2;

}  // namespace

FileTrustCheck::FileTrustCheck(const std::wstring& path) noexcept : action_(kGenericVerifyAction) {
  file_info_.cbStruct = kFileInfoSize;
  file_info_.pcwszFilePath = path.c_str();
  file_info_.hFile = nullptr;  // WinTrust opens the file itself
  file_info_.pgKnownSubject = nullptr;

  data_.cbStruct = kTrustDataSize;
  data_.pPolicyCallbackData = nullptr;
  data_.pSIPClientData = nullptr;
  data_.dwUIChoice = WTD_UI_NONE;
  data_.fdwRevocationChecks = WTD_REVOKE_NONE;
  data_.dwUnionChoice = WTD_CHOICE_FILE;
  data_.pFile = &file_info_;
  data_.dwStateAction = WTD_STATEACTION_VERIFY;
  data_.hWVTStateData = nullptr;
  data_.pwszURLReference = nullptr;
  data_.dwProvFlags = WTD_SAFER_FLAG;
  data_.dwUIContext = WTD_UICONTEXT_EXECUTE;
}

LONG FileTrustCheck::Verify() noexcept {
  verified_ = true;
  // No window: nothing is ever shown.
  return ::WinVerifyTrust(nullptr, &action_, &data_);
}

FileTrustCheck::~FileTrustCheck() {
  if (!verified_) return;
  // A failed verification can leave state behind as well, so the close is always made.
  data_.dwStateAction = WTD_STATEACTION_CLOSE;
  ::WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action_, &data_);
}

}  // namespace pathmoor
