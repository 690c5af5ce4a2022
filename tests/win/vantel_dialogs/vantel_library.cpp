#include "vantel_library.h"

#include <cstdlib>
#include <map>

#include "dialog_catalogue.h"

namespace vantel_test {
namespace {

// Wine shows the Unix root as drive Z:.
std::wstring WindowsPath(const std::string& unix_path) {
  std::wstring path = L"Z:";
  for (char ch : unix_path) path += static_cast<wchar_t>(ch == '/' ? '\\' : ch);
  return path;
}

LoadedLibrary Load(VantelBuild build) {
  const char* variable = build == VantelBuild::kShipped32 ? "PATHMOOR_VANTEL32_DLL" : "PATHMOOR_VANTEL64_DLL";
  LoadedLibrary library;
  const char* path = std::getenv(variable);
  if (!path || !*path) {
    library.problem = std::string(variable) + " is not set (the tests run through CTest)";
    return library;
  }
  const std::wstring windows_path = WindowsPath(path);
  if (GetFileAttributesW(windows_path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    library.problem = std::string(path) + " does not exist; build " +
                      (build == VantelBuild::kShipped32 ? "the win32 tree" : "the Vantel target") + " first";
    return library;
  }
  library.module = build == VantelBuild::kShipped32
                       ? LoadLibraryExW(windows_path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)
                       : LoadLibraryW(windows_path.c_str());
  if (!library.module) library.problem = std::string("cannot load ") + path;
  return library;
}

BOOL CALLBACK CollectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) {
  reinterpret_cast<std::vector<int>*>(list)->push_back(IS_INTRESOURCE(name) ? LOWORD(name) : -1);
  return TRUE;
}

BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR list) {
  reinterpret_cast<std::vector<WORD>*>(list)->push_back(language);
  return TRUE;
}

}  // namespace

const LoadedLibrary& Vantel(VantelBuild build) {
  static std::map<VantelBuild, LoadedLibrary> loaded;
  auto found = loaded.find(build);
  if (found == loaded.end()) found = loaded.emplace(build, Load(build)).first;
  return found->second;
}

std::optional<TemplateBytes> FindDialogTemplate(HMODULE module, int id) {
  HRSRC resource = FindResourceExW(module, RT_DIALOG, MAKEINTRESOURCEW(id), kAzerbaijaniLatin);
  if (!resource) return std::nullopt;
  const void* data = LockResource(LoadResource(module, resource));
  if (!data) return std::nullopt;
  return TemplateBytes{data, SizeofResource(module, resource)};
}

std::optional<DialogTemplate> LoadDialogTemplate(HMODULE module, int id) {
  const auto bytes = FindDialogTemplate(module, id);
  if (!bytes) return std::nullopt;
  return ParseDialogTemplate(bytes->data, bytes->size);
}

std::vector<int> DialogIdentifiers(HMODULE module) {
  std::vector<int> ids;
  EnumResourceNamesW(module, RT_DIALOG, CollectName, reinterpret_cast<LONG_PTR>(&ids));
  return ids;
}

std::vector<WORD> DialogLanguages(HMODULE module, int id) {
  std::vector<WORD> languages;
  EnumResourceLanguagesW(module, RT_DIALOG, MAKEINTRESOURCEW(id), CollectLanguage,
                         reinterpret_cast<LONG_PTR>(&languages));
  return languages;
}

}  // namespace vantel_test
