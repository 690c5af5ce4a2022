#include "check/check_context.h"

#include "app/text_values.h"
#include "check/ini_lint.h"
#include "check/wide_text.h"

namespace pathmoor::check {

std::string Shown(std::wstring_view relative) { return ToUtf8(relative); }

const IniFile* CheckContext::Load(std::wstring_view relative, const std::optional<std::wstring>& only_section) {
  const std::wstring key(relative);
  auto known = files_.find(key);
  if (known != files_.end()) return known->second ? &*known->second : nullptr;

  std::optional<IniFile>& slot = files_[key];
  const std::optional<std::filesystem::path> path = folder_.Find(relative);
  if (!path) return nullptr;
  const FileRead read = ReadWholeFile(*path, kMaxSettingsFileBytes);
  if (read.status != ReadStatus::kOk) {
    findings_.Add(Severity::kError, "settings.unreadable", Shown(relative),
                  DescribeReadStatus(read, kMaxSettingsFileBytes) +
                      ": the checker reads it as empty, so every "
                      "value below is its default.");
    slot = IniFile::Parse("");
    return &*slot;
  }
  slot = IniFile::Parse(read.bytes);
  LintIniFile(*slot, read.bytes, Shown(relative), only_section, findings_);
  return &*slot;
}

ValueRead ReadSetting(const IniFile* ini, const std::string& file, std::wstring_view section, std::wstring_view key,
                      std::wstring_view def, Findings& findings) {
  const IniValue value = ini ? ini->Read(section, key, def) : IniFile::Parse("").Read(section, key, def);
  ValueRead read;
  read.file = file;
  read.section = section;
  read.key = key;
  read.value = ExpandEscapes(value.text);
  read.default_value = ExpandEscapes(def);
  read.found = value.found;
  read.cut = value.cut;
  read.line = value.line;
  if (value.cut) {
    findings.Add(Severity::kWarning, "settings.value-cut", file + ":" + std::to_string(value.line),
                 ToUtf8(key) + " holds more than 259 characters: the launcher reads only the first 259, \"..." +
                     Printable(std::wstring_view(value.text).substr(value.text.size() - 20)) + "\".");
  }
  return read;
}

ValueRead ReadNumberSetting(const IniFile* ini, const std::string& file, std::wstring_view section,
                            std::wstring_view key, std::wstring_view def, Findings& findings) {
  ValueRead read = ReadSetting(ini, file, section, key, def, findings);
  const std::int32_t number = ParseSettingNumber(read.value);
  read.number = static_cast<std::uint32_t>(number);
  if (!read.found) return read;
  const std::wstring_view text = read.value;
  const size_t digits_from = (!text.empty() && text[0] == L'-') ? 1 : 0;
  const bool plain =
      text.size() > digits_from && text.find_first_not_of(L"0123456789", digits_from) == std::wstring_view::npos;
  const std::string where = file + ":" + std::to_string(read.line);
  if (!plain) {
    findings.Add(Severity::kWarning, "settings.not-a-number", where,
                 ToUtf8(key) + " = \"" + Printable(text) + "\" is no decimal number: the launcher reads " +
                     std::to_string(number) + ".");
  } else if (number < 0) {
    findings.Add(Severity::kWarning, "settings.negative-number", where,
                 ToUtf8(key) + " = " + std::to_string(number) + " is compared as an unsigned number, " +
                     std::to_string(static_cast<std::uint32_t>(number)) + ".");
  }
  return read;
}

}  // namespace pathmoor::check
