// Puts this run's throw-away authority into the machine's trusted roots for the duration of
// the tests, and takes it out again, so that the signatures chain to a trusted root as they
// would for a real vendor on Windows. Wine accepts the signatures without it; the tests
// do not depend on it.
#include <windows.h>
#include <wincrypt.h>

#include <gtest/gtest.h>

#include <string>

#include "trust/crypt_handles.h"
#include "trust_files.h"

namespace pathmoor::trust_test {
namespace {

class TestRootEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    const std::string der = ReadTrustFile(L"pki\\root.der");
    UniqueCertStore root_store(::CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0 /* default provider */,
                                               CERT_SYSTEM_STORE_LOCAL_MACHINE, L"Root"));
    if (der.empty() || !root_store) return;
    PCCERT_CONTEXT added = nullptr;
    if (::CertAddEncodedCertificateToStore(root_store.get(), X509_ASN_ENCODING,
                                           reinterpret_cast<const BYTE*>(der.data()), static_cast<DWORD>(der.size()),
                                           CERT_STORE_ADD_REPLACE_EXISTING, &added)) {
      added_.reset(added);
      // The context keeps the store open for the removal at the end.
    }
  }

  void TearDown() override {
    // CertDeleteCertificateFromStore frees the context it is given, in every case.
    if (added_) ::CertDeleteCertificateFromStore(added_.release());
  }

 private:
  UniqueCertContext added_;
};

[[maybe_unused]] testing::Environment* const kTestRoot = testing::AddGlobalTestEnvironment(new TestRootEnvironment);

}  // namespace
}  // namespace pathmoor::trust_test
