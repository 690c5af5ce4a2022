#include "vantel_builds.h"

#include <cstdlib>

namespace vantel_test {
namespace {

// Set by the test's CMake fragment to the Linux paths of the two files.
constexpr const char* kShipped32Variable = "VANTEL_DLL32";
constexpr const char* kTest64Variable = "VANTEL_DLL64";

std::wstring Widen(const std::string& utf8) {
  if (utf8.empty()) {
    return {};
  }
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

// Wine shows the Linux file system as drive Z:.
std::wstring WindowsPathOf(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !*value) {
    return {};
  }
  std::wstring path = L"Z:" + Widen(value);
  for (wchar_t& c : path) {
    if (c == L'/') {
      c = L'\\';
    }
  }
  return path;
}

LoadedBuild LoadBuild(Build build) {
  const bool as_data = build == Build::kShipped32AsData;
  LoadedBuild loaded;
  loaded.path = WindowsPathOf(as_data ? kShipped32Variable : kTest64Variable);
  if (!loaded.path.empty()) {
    loaded.module = as_data ? ::LoadLibraryExW(loaded.path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)
                            : ::LoadLibraryW(loaded.path.c_str());
  }
  return loaded;
}

}  // namespace

const LoadedBuild& Load(Build build) {
  static const LoadedBuild shipped = LoadBuild(Build::kShipped32AsData);
  static const LoadedBuild test = LoadBuild(Build::kTest64AsModule);
  return build == Build::kShipped32AsData ? shipped : test;
}

std::string BuildName(Build build) {
  return build == Build::kShipped32AsData ? "Shipped32AsData" : "Test64AsModule";
}

std::string BuildTestName(const testing::TestParamInfo<Build>& info) { return BuildName(info.param); }

void PrintTo(Build build, std::ostream* os) { *os << BuildName(build); }

void EachBuild::SetUp() {
  build_ = &Load(GetParam());
  if (build_->module) {
    return;
  }
  const std::string path = Narrow(build_->path);
  if (GetParam() == Build::kShipped32AsData) {
    GTEST_SKIP() << "the 32-bit Vantel.dll is not there (" << (path.empty() ? "VANTEL_DLL32 not set" : path)
                 << "): build the win32 tree to check the shipped file";
  }
  FAIL() << "the 64-bit Vantel.dll of this tree cannot be loaded: " << (path.empty() ? "VANTEL_DLL64 not set" : path);
}

std::span<const uint8_t> ResourceBytes(HMODULE module, LPCWSTR type, WORD id) {
  HRSRC found = ::FindResourceExW(module, type, MAKEINTRESOURCEW(id), kAzeriLatin);
  HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
  const void* data = loaded ? ::LockResource(loaded) : nullptr;
  if (!data) {
    return {};
  }
  return {static_cast<const uint8_t*>(data), ::SizeofResource(module, found)};
}

std::vector<uint16_t> ResourceWords(HMODULE module, LPCWSTR type, WORD id) {
  const auto bytes = ResourceBytes(module, type, id);
  std::vector<uint16_t> words;
  for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
    words.push_back(WordAt(bytes, at));
  }
  return words;
}

std::wstring ResourceName(LPCWSTR name_or_id) {
  if (IS_INTRESOURCE(name_or_id)) {
    return L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name_or_id));
  }
  return name_or_id;
}

namespace {

struct Enumeration {
  HMODULE module;
  std::map<ResourceKey, std::vector<uint8_t>>* out;
  std::wstring type;
  std::wstring name;
};

BOOL CALLBACK OnLanguage(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR param) {
  auto* e = reinterpret_cast<Enumeration*>(param);
  std::vector<uint8_t>& bytes = (*e->out)[{e->type, e->name, language}];
  HRSRC found = ::FindResourceExW(module, type, name, language);
  HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
  if (const auto* data = loaded ? static_cast<const uint8_t*>(::LockResource(loaded)) : nullptr) {
    bytes.assign(data, data + ::SizeofResource(module, found));
  }
  return TRUE;
}

BOOL CALLBACK OnName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param) {
  auto* e = reinterpret_cast<Enumeration*>(param);
  e->name = ResourceName(name);
  ::EnumResourceLanguagesW(module, type, name, OnLanguage, param);
  return TRUE;
}

BOOL CALLBACK OnType(HMODULE module, LPWSTR type, LONG_PTR param) {
  auto* e = reinterpret_cast<Enumeration*>(param);
  e->type = ResourceName(type);
  ::EnumResourceNamesW(module, type, OnName, param);
  return TRUE;
}

}  // namespace

std::map<ResourceKey, std::vector<uint8_t>> AllResources(HMODULE module) {
  std::map<ResourceKey, std::vector<uint8_t>> all;
  Enumeration e{module, &all, {}, {}};
  ::EnumResourceTypesW(module, OnType, reinterpret_cast<LONG_PTR>(&e));
  return all;
}

std::string Narrow(const std::wstring& text) {
  if (text.empty()) {
    return {};
  }
  const int size = static_cast<int>(text.size());
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), n, nullptr, nullptr);
  return narrow;
}

uint16_t WordAt(std::span<const uint8_t> bytes, size_t offset) {
  if (offset + 2 > bytes.size()) {
    ADD_FAILURE() << "read of a word at " << offset << " past the end (" << bytes.size() << " bytes)";
    return 0;
  }
  return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

uint32_t DwordAt(std::span<const uint8_t> bytes, size_t offset) {
  return WordAt(bytes, offset) | static_cast<uint32_t>(WordAt(bytes, offset + 2)) << 16;
}

}  // namespace vantel_test
