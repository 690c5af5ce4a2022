// The version block, read with the platform's version functions as the driver reads it.

#include "vantel_builds.h"

namespace vantel_test {
namespace {

constexpr DWORD kVersion1000High = MAKELONG(0, 1);  // 1.0 of 1.0.0.0
constexpr DWORD kVersion1000Low = 0;                // 0.0 of 1.0.0.0
constexpr DWORD kFlagsMask = 0x3F;
constexpr DWORD kPrereleasePrivateBuild = VS_FF_PRERELEASE | VS_FF_PRIVATEBUILD;
constexpr WORD kUnicodeCodePage = 0x04B0;
constexpr wchar_t kStringBlock[] = L"042C04b0";

class VersionBlock {
 public:
  explicit VersionBlock(const std::wstring& path) {
    DWORD ignored = 0;
    data_.resize(::GetFileVersionInfoSizeW(path.c_str(), &ignored));
    if (data_.empty() || !::GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(data_.size()), data_.data())) {
      data_.clear();
    }
  }
  bool empty() const { return data_.empty(); }

  // The value at a sub-block path, or null when it is missing.
  const void* Value(const std::wstring& sub_block, UINT* length = nullptr) {
    void* value = nullptr;
    UINT size = 0;
    if (!::VerQueryValueW(data_.data(), sub_block.c_str(), &value, &size)) {
      return nullptr;
    }
    if (length) {
      *length = size;
    }
    return value;
  }

  // A string of the block named kStringBlock; "(missing)" when it is not there.
  std::wstring String(const wchar_t* name) {
    const std::wstring path = std::wstring(L"\\StringFileInfo\\") + kStringBlock + L"\\" + name;
    const auto* text = static_cast<const wchar_t*>(Value(path));
    return text ? text : L"(missing)";
  }

 private:
  std::vector<uint8_t> data_;
};

using Version = EachBuild;
VANTEL_EACH_BUILD(Version);

TEST_P(Version, FixedPartIsVersion1OfAPrereleasePrivateDll) {
  VersionBlock block(build().path);
  ASSERT_FALSE(block.empty());
  UINT length = 0;
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(block.Value(L"\\", &length));
  ASSERT_NE(fixed, nullptr);
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileVersionMS, kVersion1000High);
  EXPECT_EQ(fixed->dwFileVersionLS, kVersion1000Low);
  EXPECT_EQ(fixed->dwProductVersionMS, kVersion1000High);
  EXPECT_EQ(fixed->dwProductVersionLS, kVersion1000Low);
  EXPECT_EQ(fixed->dwFileFlagsMask, kFlagsMask);
  EXPECT_EQ(fixed->dwFileFlags, kPrereleasePrivateBuild);
  EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
  EXPECT_EQ(fixed->dwFileSubtype, 0u);
  EXPECT_EQ(fixed->dwFileDateMS, 0u);
  EXPECT_EQ(fixed->dwFileDateLS, 0u);
}

// The string release number differs from the fixed 1.0.0.0 on purpose; both are read.
TEST_P(Version, StringsOfTheAzerbaijaniBlock) {
  VersionBlock block(build().path);
  ASSERT_FALSE(block.empty());
  const struct {
    const wchar_t* name;
    const wchar_t* text;
  } fixed_texts[] = {
      {L"FileDescription", L"Vantel"},      {L"FileVersion", L"1.0.15.3"},    {L"InternalName", L"Vantel"},
      {L"OriginalFilename", L"Vantel.DLL"}, {L"ProductVersion", L"1.0.15.3"},
  };
  for (const auto& field : fixed_texts) {
    EXPECT_EQ(block.String(field.name), field.text) << Narrow(field.name);
  }
  // The maker's names: present, with text.
  for (const wchar_t* name : {L"CompanyName", L"LegalCopyright", L"LegalTrademarks", L"ProductName"}) {
    const std::wstring text = block.String(name);
    EXPECT_NE(text, L"(missing)") << Narrow(name);
    EXPECT_FALSE(text.empty()) << Narrow(name);
  }
}

TEST_P(Version, TranslationIsAzerbaijaniLatinInUtf16) {
  VersionBlock block(build().path);
  ASSERT_FALSE(block.empty());
  UINT length = 0;
  const auto* translation = static_cast<const WORD*>(block.Value(L"\\VarFileInfo\\Translation", &length));
  ASSERT_NE(translation, nullptr);
  ASSERT_EQ(length, 2 * sizeof(WORD));
  EXPECT_EQ(translation[0], kAzeriLatin);
  EXPECT_EQ(translation[1], kUnicodeCodePage);
}

// The block's key is matched without regard to case by the version functions, so its exact
// spelling is checked in the resource itself.
TEST_P(Version, StringBlockKeyIsSpelledExactly) {
  const auto bytes = ResourceBytes(module(), RT_VERSION, 1);
  ASSERT_FALSE(bytes.empty());
  const std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
  EXPECT_NE(text.find(kStringBlock), std::wstring::npos);
}

}  // namespace
}  // namespace vantel_test
