// Owning types for the CryptoAPI resources of the signer-name read: certificate store,
// cryptographic message, certificate context, and a zero-filled heap buffer. Each releases
// its value on destruction (see framework/unique_any.h). Used by one thread at a time.
#pragma once

#include <windows.h>
#include <wincrypt.h>

#include "framework/unique_any.h"

namespace pathmoor {

namespace crypt_traits {
struct CertStore {
  using Type = HCERTSTORE;
  static Type Empty() { return nullptr; }
  static void Close(Type h) { ::CertCloseStore(h, 0); }  // 0: no forced close, no check
};
struct CryptMessage {
  using Type = HCRYPTMSG;
  static Type Empty() { return nullptr; }
  static void Close(Type h) { ::CryptMsgClose(h); }
};
struct CertContext {
  using Type = PCCERT_CONTEXT;
  static Type Empty() { return nullptr; }
  static void Close(Type h) { ::CertFreeCertificateContext(h); }
};
struct LocalMemory {  // LocalAlloc
  using Type = HLOCAL;
  static Type Empty() { return nullptr; }
  static void Close(Type h) { ::LocalFree(h); }
};
}  // namespace crypt_traits

using UniqueCertStore = UniqueAny<crypt_traits::CertStore>;
using UniqueCryptMessage = UniqueAny<crypt_traits::CryptMessage>;
using UniqueCertContext = UniqueAny<crypt_traits::CertContext>;
using UniqueLocalMemory = UniqueAny<crypt_traits::LocalMemory>;

// A zero-filled buffer of `size` bytes from the process heap, or an empty owner when the
// allocation fails. Fixed memory: the handle is the buffer's address.
inline UniqueLocalMemory AllocateZeroed(size_t size) noexcept { return UniqueLocalMemory(::LocalAlloc(LPTR, size)); }

}  // namespace pathmoor
