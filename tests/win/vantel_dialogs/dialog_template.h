// A dialog template read from its binary form (DLGTEMPLATE or DLGTEMPLATEEX with their item
// templates), so that tests compare what the library holds, not what a script meant.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vantel_test {

// A menu, class or text field: absent, a resource ordinal, or a string.
struct NameOrOrdinal {
  std::wstring name;
  int ordinal = -1;  // -1: a string (possibly empty) rather than an ordinal
};

struct ControlTemplate {
  DWORD style = 0;
  DWORD ex_style = 0;
  RECT rect{};           // dialog units: left, top, right, bottom
  int id = 0;            // -1 for IDC_STATIC
  // Predefined classes by name ("Button", "Edit", ...); other names as stored, in any case.
  std::wstring window_class;
  NameOrOrdinal text;
};

struct DialogTemplate {
  bool extended = false;
  DWORD style = 0;
  DWORD ex_style = 0;
  int width = 0;
  int height = 0;
  NameOrOrdinal menu;
  NameOrOrdinal window_class;
  std::wstring caption;
  int point_size = 0;  // 0 when the template records no font
  std::wstring font;
  std::vector<ControlTemplate> controls;
};

// Reads a template; nothing if the bytes end before the template does.
std::optional<DialogTemplate> ParseDialogTemplate(const void* data, size_t size);

}  // namespace vantel_test
