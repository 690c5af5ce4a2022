// Where the signature tests find the files that make-signed-files.sh made for this run, and
// the display names the signing certificates were given. Test code, main thread only.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace pathmoor::trust_test {

// The Windows path of a file of the set: the Unix folder in PATHMOOR_TRUST_FILES as Wine
// maps it (drive Z: is the Unix root).
inline std::wstring TrustFilePath(const std::wstring& name) {
  const wchar_t* folder = ::_wgetenv(L"PATHMOOR_TRUST_FILES");
  std::wstring path = std::wstring(L"Z:") + (folder ? folder : L"") + L"/" + name;
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return path;
}

// The raw contents of a file of the set; empty when it cannot be read.
inline std::string ReadTrustFile(const std::wstring& name) {
  std::ifstream in(std::filesystem::path(TrustFilePath(name)), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The subject display name given to a signer's certificate (vendor, vendor-long, other).
inline std::wstring CertificateName(const std::wstring& which) {
  const std::string utf8 = ReadTrustFile(L"pki\\" + which + L".name");
  if (utf8.empty()) return {};
  std::wstring name(utf8.size(), L'\0');
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), name.data(),
                                           static_cast<int>(name.size()));
  name.resize(length > 0 ? static_cast<size_t>(length) : 0);
  return name;
}

}  // namespace pathmoor::trust_test
