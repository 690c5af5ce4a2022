// The signature test on real files: the project's own tiny program and library, signed with
// a throw-away authority by scripts/signing (see make-signed-files.sh).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "framework/unique_any.h"
#include "trust/file_trust.h"
#include "trust/file_trust_check.h"
#include "trust/vendor_name.h"
#include "trust_files.h"

namespace pathmoor::trust_test {
namespace {

struct FileCase {
  const wchar_t* file;
  bool trusted;
  const wchar_t* signer;  // which certificate's name is read back; nullptr: none
  bool vendor;
};

TEST(FileTrust, JudgesEachFileByItsSignatureAndSigner) {
  const FileCase cases[] = {
      {L"unsigned.exe", false, nullptr, false},
      {L"vendor.exe", true, L"vendor", true},
      {L"vendor.dll", true, L"vendor", true},
      {L"vendor-long.exe", true, L"vendor-long", true},  // mixed case, inside a longer name
      {L"other.exe", true, L"other", false},             // trusted, but not the vendor
      {L"tampered.exe", false, L"vendor", false},        // the signature is still there to read
      {L"VENDOR-UPPER.EXE", true, L"vendor", true},
      {L"Vendor-Mixed.Dll", true, L"vendor", true},
      {L"absent.exe", false, nullptr, false},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.file)));
    const std::wstring path = TrustFilePath(c.file);
    const std::wstring expected_name = c.signer ? CertificateName(c.signer) : L"";
    if (c.signer) {
      ASSERT_FALSE(expected_name.empty()) << "no certificate name in the test set";
    }
    EXPECT_EQ(VerifyFileTrust(path), c.trusted);
    EXPECT_EQ(GetFileSignerName(path), expected_name);
    EXPECT_EQ(IsVendorSignedFile(path) != FALSE, c.vendor);
  }
}

TEST(FileTrust, TheLongerNameReallyDiffersFromTheVendorName) {
  // Guards the fixture: the case above must test a search, not an equality.
  const std::wstring name = CertificateName(L"vendor-long");
  EXPECT_NE(name.find(L' '), std::wstring::npos);
  EXPECT_EQ(name.find(kVendorName), std::wstring::npos);
}

TEST(FileTrust, LooksOnlyAtFilesWithASignedFileExtension) {
  for (const wchar_t* file : {L"vendor.zip", L"vendor.exe.tmp", L"dotted.folder\\vendor"}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(file)));
    const std::wstring path = TrustFilePath(file);
    // The contents carry the vendor's good signature: WinTrust itself would accept them.
    FileTrustCheck direct(path);
    ASSERT_EQ(direct.Verify(), 0);
    EXPECT_FALSE(VerifyFileTrust(path));
    EXPECT_EQ(GetFileSignerName(path), L"");
    EXPECT_FALSE(IsVendorSignedFile(path));
  }
}

TEST(FileTrust, LeavesNoHoldOnTheFile) {
  // An open WinTrust state keeps the file open; after the test, the file must be free to be
  // opened alone, whether the signature passed or not.
  for (const wchar_t* file : {L"vendor.exe", L"tampered.exe"}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(file)));
    const std::wstring path = TrustFilePath(file);
    IsVendorSignedFile(path);
    const UniqueFile alone(::CreateFileW(path.c_str(), GENERIC_READ, 0 /* no sharing */, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    EXPECT_TRUE(alone) << "error " << ::GetLastError();
  }
}

TEST(FileTrust, AnEmptyPathIsRefused) {
  EXPECT_FALSE(VerifyFileTrust(L""));
  EXPECT_EQ(GetFileSignerName(L""), L"");
  EXPECT_EQ(IsVendorSignedFile(L""), FALSE);
}

}  // namespace
}  // namespace pathmoor::trust_test
