// One WinVerifyTrust verification of an embedded file signature and the WinTrust state it
// leaves behind. The object owns that state: when a verification was made, its destructor
// closes the state with the close action, whatever the verification returned.
// Not copyable or movable (WinTrust holds pointers into it). The path must outlive the
// object. Used by one thread at a time; separate objects may live on separate threads.
#pragma once

#include <windows.h>
#include <wintrust.h>

#include <string>

namespace pathmoor {

class FileTrustCheck {
 public:
  explicit FileTrustCheck(const std::wstring& path) noexcept;
  explicit FileTrustCheck(std::wstring&&) = delete;  // WinTrust keeps a pointer to the path
  FileTrustCheck(const FileTrustCheck&) = delete;
  FileTrustCheck& operator=(const FileTrustCheck&) = delete;
  ~FileTrustCheck();

  // Runs the generic Authenticode policy on the file, with no user interface and no
  // revocation check, and returns WinVerifyTrust's result: 0 when the signature is trusted.
  // Call at most once.
  LONG Verify() noexcept;

 private:
  GUID action_;
  WINTRUST_FILE_INFO file_info_{};
  WINTRUST_DATA data_{};
  bool verified_ = false;
};

}  // namespace pathmoor
