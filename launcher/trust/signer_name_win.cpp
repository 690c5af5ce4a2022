#include <windows.h>
#include <wincrypt.h>

#include <new>

#include "trust/crypt_handles.h"
#include "trust/file_trust.h"
#include "trust/signed_file_rules.h"

namespace pathmoor {
namespace {

constexpr DWORD kCertEncoding = X509_ASN_ENCODING | PKCS_7_ASN_ENCODING;
constexpr DWORD kFirstSigner = 0;

// The embedded PKCS#7 signature of a PE file, opened as a message with its certificate store.
struct EmbeddedSignature {
  UniqueCertStore store;
  UniqueCryptMessage message;
};

bool OpenEmbeddedSignature(const std::wstring& path, EmbeddedSignature& signature) {
  DWORD encoding = 0;
  DWORD content_type = 0;
  DWORD format_type = 0;
  return ::CryptQueryObject(CERT_QUERY_OBJECT_FILE, path.c_str(), CERT_QUERY_CONTENT_FLAG_PKCS7_SIGNED_EMBED,
                            CERT_QUERY_FORMAT_FLAG_BINARY, 0 /* no flags */, &encoding, &content_type,
                            &format_type, signature.store.put(), signature.message.put(),
                            nullptr /* no context */) != FALSE;
}

// The first signer's information, in a buffer that holds the structure and what it points to.
UniqueLocalMemory ReadFirstSignerInfo(HCRYPTMSG message) {
  DWORD size = 0;
  if (!::CryptMsgGetParam(message, CMSG_SIGNER_INFO_PARAM, kFirstSigner, nullptr, &size) || size == 0) return {};
  UniqueLocalMemory buffer = AllocateZeroed(size);
  if (!buffer) return {};
  if (!::CryptMsgGetParam(message, CMSG_SIGNER_INFO_PARAM, kFirstSigner, buffer.get(), &size)) return {};
  return buffer;
}

std::wstring ReadDisplayName(PCCERT_CONTEXT certificate) {
  const DWORD length = ::CertGetNameStringW(certificate, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0 /* subject */, nullptr,
                                            nullptr, 0);
  if (length == 0) return {};
  std::wstring name(length, L'\0');  // the length counts the terminator
  const DWORD written =
      ::CertGetNameStringW(certificate, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0 /* subject */, nullptr, name.data(), length);
  if (written == 0 || written > length) return {};
  name.resize(written - 1);
  return name;
}

std::wstring ReadSignerName(const std::wstring& path) {
  EmbeddedSignature signature;
  if (!OpenEmbeddedSignature(path, signature)) return {};

  const UniqueLocalMemory signer_buffer = ReadFirstSignerInfo(signature.message.get());
  if (!signer_buffer) return {};
  const auto* signer = static_cast<const CMSG_SIGNER_INFO*>(signer_buffer.get());

  // The signer's certificate is the one in the signature's own store with the issuer and
  // serial number that the signer information names.
  CERT_INFO wanted{};
  wanted.Issuer = signer->Issuer;
  wanted.SerialNumber = signer->SerialNumber;
  const UniqueCertContext certificate(::CertFindCertificateInStore(signature.store.get(), kCertEncoding,
                                                                   0 /* no find flags */, CERT_FIND_SUBJECT_CERT,
                                                                   &wanted, nullptr /* first match */));
  if (!certificate) return {};
  return ReadDisplayName(certificate.get());
}

}  // namespace

std::wstring GetFileSignerName(std::wstring path) noexcept {
  if (!HasSignedFileExtension(path)) return {};
  try {
    return ReadSignerName(path);
  } catch (const std::bad_alloc&) {
    // The name's buffer could not be had: no name.
    return {};
  }
}

}  // namespace pathmoor
