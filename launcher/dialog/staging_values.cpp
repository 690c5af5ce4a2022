#include "dialog/staging_values.h"

#include "app/update_contract.h"

namespace pathmoor {

std::wstring FormatCaption(std::wstring_view title, std::wstring_view product) {
  std::wstring out;
  bool product_placed = false;
  for (size_t i = 0; i < title.size(); ++i) {
    if (title[i] == L'%' && i + 1 < title.size()) {
      if (title[i + 1] == L'%') {
        out += L'%';
        ++i;
        continue;
      }
      if (title[i + 1] == L's' && !product_placed) {
        out += product;
        product_placed = true;
        ++i;
        continue;
      }
    }
    out += title[i];
  }
  return out;
}

std::optional<std::wstring> StagedFolder(std::wstring_view temp_dir, std::wstring_view exe_path) {
  // Only an ExePath with a folder part of plain names leads strictly below the temp folder.
  if (temp_dir.empty() || !IsAcceptableExePath(exe_path)) return std::nullopt;
  const size_t last = exe_path.find_last_of(L"\\/");
  return std::wstring(temp_dir) + L"\\" + std::wstring(exe_path.substr(0, last));
}

std::optional<std::wstring> NewWizardCommandLine(std::wstring_view temp_dir, std::wstring_view exe_path,
                                                 std::wstring_view app_dir) {
  std::wstring line = L"\"" + std::wstring(temp_dir) + L"\\" + std::wstring(exe_path) + L"\" /PATH=\"" +
                      std::wstring(app_dir) + L"\"";
  if (line.size() > kMaxCommandLineChars) return std::nullopt;
  return line;
}

std::optional<std::wstring> QuotedProgramCommandLine(std::wstring_view program) {
  std::wstring line = L"\"" + std::wstring(program) + L"\"";
  if (line.size() > kMaxCommandLineChars) return std::nullopt;
  return line;
}

}  // namespace pathmoor
