// The two builds of Vantel.dll the tests read: the shipped 32-bit library, which a 64-bit
// process can only load as a data file, and the 64-bit build, loaded as a module.
#pragma once

#include <windows.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dialog_template.h"

namespace vantel_test {

enum class VantelBuild { kShipped32, kModule64 };

inline std::ostream& operator<<(std::ostream& out, VantelBuild build) {
  return out << (build == VantelBuild::kShipped32 ? "i686" : "x86_64");
}

struct LoadedLibrary {
  HMODULE module = nullptr;
  std::string problem;  // why the library is not there, for a skipped test
};

// Loads the build once per process; the path comes from PATHMOOR_VANTEL32_DLL or
// PATHMOOR_VANTEL64_DLL (Unix paths, as CTest passes them).
const LoadedLibrary& Vantel(VantelBuild build);

struct TemplateBytes {
  const void* data = nullptr;
  size_t size = 0;
};

// The dialog template with this identifier in the Azerbaijani (Latin) language.
std::optional<TemplateBytes> FindDialogTemplate(HMODULE module, int id);
std::optional<DialogTemplate> LoadDialogTemplate(HMODULE module, int id);

std::vector<int> DialogIdentifiers(HMODULE module);
std::vector<WORD> DialogLanguages(HMODULE module, int id);

}  // namespace vantel_test
