// The two builds of Vantel.dll that the tests read: the shipped 32-bit file, loaded as a data
// file (a 64-bit process cannot run it), and the 64-bit build of the same sources, loaded as a
// module. Each is loaded once and stays loaded for the whole test program.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace vantel_test {

// The only language of every resource: Azerbaijani, Latin script.
inline constexpr WORD kAzeriLatin = MAKELANGID(LANG_AZERI, SUBLANG_AZERI_LATIN);

enum class Build { kShipped32AsData, kTest64AsModule };

struct LoadedBuild {
  std::wstring path;         // Windows path of the file
  HMODULE module = nullptr;  // null when the file could not be loaded
};

const LoadedBuild& Load(Build build);

// For test names and messages.
std::string BuildName(Build build);
std::string BuildTestName(const testing::TestParamInfo<Build>& info);
void PrintTo(Build build, std::ostream* os);

// Base of the tests that run once on each build. The shipped build lives in the win32 tree,
// which may not have been built: its tests are then skipped with the reason.
class EachBuild : public testing::TestWithParam<Build> {
 protected:
  void SetUp() override;
  HMODULE module() const { return build_->module; }
  const LoadedBuild& build() const { return *build_; }

 private:
  const LoadedBuild* build_ = nullptr;
};

#define VANTEL_EACH_BUILD(suite)                                                   \
  INSTANTIATE_TEST_SUITE_P(BothBuilds, suite,                                      \
                           testing::Values(::vantel_test::Build::kShipped32AsData, \
                                           ::vantel_test::Build::kTest64AsModule), \
                           ::vantel_test::BuildTestName)

// The bytes of one resource in the library's language; empty when it does not exist.
std::span<const uint8_t> ResourceBytes(HMODULE module, LPCWSTR type, WORD id);

// The resource as 16-bit little-endian words (an odd last byte is dropped).
std::vector<uint16_t> ResourceWords(HMODULE module, LPCWSTR type, WORD id);

// Every resource of a module by (type, name, language), with its bytes. Numeric types and
// names are written "#123", as the resource functions accept them.
using ResourceKey = std::tuple<std::wstring, std::wstring, WORD>;
std::map<ResourceKey, std::vector<uint8_t>> AllResources(HMODULE module);

// "#123" for a numeric type or name, the name itself otherwise.
std::wstring ResourceName(LPCWSTR name_or_id);

std::string Narrow(const std::wstring& text);

// Little-endian reads from resource bytes, checked against the end.
uint16_t WordAt(std::span<const uint8_t> bytes, size_t offset);
uint32_t DwordAt(std::span<const uint8_t> bytes, size_t offset);

}  // namespace vantel_test
