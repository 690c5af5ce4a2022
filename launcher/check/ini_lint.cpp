#include "check/ini_lint.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "check/wide_text.h"

namespace pathmoor::check {
namespace {

bool StartsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

// True when every byte at or above 0x80 belongs to a well-formed UTF-8 sequence and at least
// one such sequence exists: text saved as UTF-8, which Windows reads in the ANSI code page.
bool LooksLikeUtf8(std::string_view bytes) {
  bool any = false;
  for (size_t i = 0; i < bytes.size();) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    const int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || (extra == 1 && b < 0xC2) || i + static_cast<size_t>(extra) >= bytes.size()) {
      return false;
    }
    for (int k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    }
    any = any || extra > 0;
    i += static_cast<size_t>(extra) + 1;
  }
  return any;
}

// A file with NUL characters is reported as such; what else it seems to hold is noise.
bool HoldsNul(const IniFile& ini) { return ini.text().find(L'\0') != std::wstring::npos; }

bool HasHighBytes(std::string_view bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// UTF-16 LE saved without its byte-order mark: ASCII text with a NUL after every character.
bool LooksLikeUtf16WithoutMark(std::string_view bytes) {
  const size_t n = std::min<size_t>(bytes.size(), 64) & ~size_t{1};
  if (n < 4) return false;
  size_t zeros = 0;
  for (size_t i = 1; i < n; i += 2) zeros += bytes[i] == '\0';
  return zeros * 4 >= n;  // at least half of the odd bytes
}

std::uint32_t LineOfOffset(std::wstring_view text, size_t offset) {
  std::uint32_t line = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == L'\n' || (text[i] == L'\r' && !(i + 1 < text.size() && text[i + 1] == L'\n'))) ++line;
  }
  return line;
}

size_t EditDistance(std::wstring_view a, std::wstring_view b) {
  auto fold = [](wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; };
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (fold(a[i - 1]) == fold(b[j - 1]) ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

void LintEncoding(const IniFile& ini, std::string_view bytes, const std::string& where, bool whole_file,
                  Findings& findings) {
  const std::wstring& text = ini.text();
  if (StartsWith(bytes, "\xEF\xBB\xBF")) {
    // Windows reads the mark as three ANSI characters in front of the first line.
    const std::wstring_view first = std::wstring_view(text).substr(3, text.find_first_of(L"\r\n") - 3);
    const size_t start = first.find_first_not_of(L" \t\v\f");
    if (start != std::wstring_view::npos && first[start] == L'[') {
      findings.Add(Severity::kError, "ini.utf8-mark-breaks-section", At(where, 1),
                   "saved as UTF-8 with a byte-order mark: Windows does not understand UTF-8 settings files and "
                   "reads the mark as part of the first line, so the section header on it is lost (Wine reads "
                   "the file correctly and hides this). Save the file as UTF-16 LE with a byte-order mark.");
    } else {
      findings.Add(Severity::kWarning, "ini.utf8-mark", At(where, 1),
                   "saved as UTF-8 with a byte-order mark: Windows reads the file in the ANSI code page, with the "
                   "mark as three characters at the start of the first line. Save it as UTF-16 LE with a "
                   "byte-order mark.");
    }
  } else if (StartsWith(bytes, "\xFE\xFF")) {
    findings.Add(Severity::kError, "ini.utf16-big-endian", where,
                 "saved as UTF-16 big-endian, which Windows does not understand: every value reads as missing "
                 "(Wine reads it, so a test under Wine hides this). Save it as UTF-16 LE with a byte-order mark.");
    return;
  }

  const size_t nul = text.find(L'\0');
  if (nul != std::wstring::npos) {
    std::string message =
        "holds NUL characters: not a text settings file, and platforms disagree on how to read "
        "one (Wine ignores a whole UTF-16 file that holds one)";
    if (ini.encoding() == IniEncoding::kAnsi && LooksLikeUtf16WithoutMark(bytes)) {
      message += "; it looks like UTF-16 saved without its byte-order mark, which Windows reads as ANSI text";
    }
    findings.Add(Severity::kError, "ini.nul", At(where, LineOfOffset(text, nul)), message + ".");
    return;  // whatever else it holds follows from this
  }
  const auto control = std::find_if(text.begin(), text.end(), [](wchar_t c) {
    return static_cast<std::uint32_t>(c) < 0x20 && c != L'\t' && c != L'\r' && c != L'\n';
  });
  if (control != text.end()) {
    findings.Add(Severity::kWarning, "ini.control-characters",
                 At(where, LineOfOffset(text, static_cast<size_t>(control - text.begin()))),
                 "holds control characters other than tab and line ends: is this a text file?");
  }
  if (!whole_file || ini.encoding() != IniEncoding::kAnsi || StartsWith(bytes, "\xEF\xBB\xBF")) return;
  if (LooksLikeUtf8(bytes)) {
    findings.Add(Severity::kWarning, "ini.utf8-text", where,
                 "saved as UTF-8: Windows reads a settings file without a UTF-16 byte-order mark in the ANSI code "
                 "page, so letters beyond ASCII come out wrong (\xC3\xA9 shows as \xC3\x83\xC2\xA9). Save it as "
                 "UTF-16 LE with a byte-order mark.");
  } else if (HasHighBytes(bytes)) {
    findings.Add(Severity::kWarning, "ini.ansi-letters", where,
                 "saved in an ANSI code page with letters beyond ASCII: they show as meant only on systems whose "
                 "ANSI code page is Windows-1252. Save it as UTF-16 LE with a byte-order mark.");
  }
}

// Line findings of one file, at most kPerCode of each code; the rest is summed up in one
// note, so that a file of a million broken lines gives a short report, quickly.
class LineReporter {
 public:
  static constexpr int kPerCode = 10;

  LineReporter(Findings& findings, const std::string& where) : findings_(findings), where_(where) {}

  void Add(const char* code, std::uint32_t line, const std::string& message) {
    int& count = counts_[code];
    if (++count <= kPerCode) findings_.Add(Severity::kWarning, code, At(where_, line), message);
  }

  void Finish() {
    for (const auto& [code, count] : counts_) {
      if (count <= kPerCode) continue;
      findings_.Add(Severity::kNote, code, where_,
                    std::to_string(count - kPerCode) + " more lines like the ones above are not listed.");
    }
  }

 private:
  Findings& findings_;
  const std::string& where_;
  std::map<std::string, int> counts_;
};

std::wstring Folded(std::wstring_view name) {
  std::wstring out(name);
  for (wchar_t& c : out) {
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  }
  return out;
}

// A name as messages show it: quoted, and shortened when a broken file makes it long.
std::string Name(std::wstring_view name) {
  constexpr size_t kShown = 60;
  return name.size() <= kShown ? Quoted(name) : Quoted(std::wstring(name.substr(0, kShown)) + L"...");
}

void LintSection(const IniSection& section, const IniSection& first, LineReporter& report) {
  const std::string shown = Bracketed(section.name.size() <= 60 ? std::wstring_view(section.name)
                                                                : std::wstring_view(section.name).substr(0, 60));
  if (!section.closed) {
    report.Add("ini.unclosed-section", section.line,
               "section header " + shown + " has no ']': Windows takes it as section " + Name(section.name) +
                   " but Wine ignores it. Close it.");
  }
  if (&first != &section) {
    report.Add("ini.duplicate-section", section.line,
               "section " + shown + " repeats the one on line " + std::to_string(first.line) +
                   ": only the first counts, so every key of this one is ignored.");
    return;
  }
  std::unordered_map<std::wstring, std::uint32_t> seen;
  for (const IniEntry& entry : section.entries) {
    if (!entry.raw) {
      report.Add("ini.no-equals", entry.line,
                 "line " + Name(entry.name) + " in " + shown +
                     " has no '=': it is no setting, and it hides any later line of that name.");
      continue;
    }
    const auto [at, inserted] = seen.emplace(Folded(entry.name), entry.line);
    if (!inserted) {
      report.Add("ini.duplicate-key", entry.line,
                 "key " + Name(entry.name) + " in " + shown + " repeats line " + std::to_string(at->second) +
                     ": only the first counts.");
    }
  }
}

}  // namespace

std::string At(const std::string& where, std::uint32_t line) {
  return line == 0 ? where : where + ":" + std::to_string(line);
}

std::wstring NearestName(std::wstring_view name, const std::vector<std::wstring_view>& candidates) {
  std::wstring best;
  size_t best_distance = static_cast<size_t>(-1);
  for (std::wstring_view candidate : candidates) {
    const size_t allowed = candidate.size() >= 8 ? 3 : 2;
    // Names that differ this much in length are not near; a broken file may hold huge ones.
    if (std::max(name.size(), candidate.size()) - std::min(name.size(), candidate.size()) > allowed) continue;
    const size_t d = EditDistance(name, candidate);
    if (d <= allowed && d < best_distance) {
      best_distance = d;
      best = candidate;
    }
  }
  return best;
}

void LintIniFile(const IniFile& ini, std::string_view bytes, const std::string& where,
                 const std::optional<std::wstring>& only_section, Findings& findings) {
  LintEncoding(ini, bytes, where, !only_section.has_value(), findings);
  if (HoldsNul(ini) || StartsWith(bytes, "\xFE\xFF")) return;
  LineReporter report(findings, where);
  // After a UTF-8 mark the lines before the first intact header follow from the mark.
  if (!only_section && !StartsWith(bytes, "\xEF\xBB\xBF")) {
    for (const IniEntry& entry : ini.entries_before_sections()) {
      report.Add("ini.outside-section", entry.line,
                 "line " + Name(entry.name) + " stands before the first section header: it is never read.");
    }
  }
  std::unordered_map<std::wstring, const IniSection*> first_of_name;
  for (const IniSection& section : ini.sections()) {
    const IniSection* first = first_of_name.emplace(Folded(section.name), &section).first->second;
    if (only_section && !IniNamesEqual(section.name, *only_section)) continue;
    LintSection(section, *first, report);
  }
  report.Finish();
}

void LintUnknownKeys(const IniFile& ini, std::wstring_view section_name, const std::vector<std::wstring_view>& known,
                     const std::string& where, Findings& findings) {
  const IniSection* section = ini.FindSection(section_name);
  if (section == nullptr || HoldsNul(ini)) return;
  LineReporter report(findings, where);
  for (const IniEntry& entry : section->entries) {
    if (!entry.raw) continue;  // reported as a line without '='
    if (std::any_of(known.begin(), known.end(), [&](std::wstring_view k) { return IniNamesEqual(k, entry.name); })) {
      continue;
    }
    const std::wstring nearest = NearestName(entry.name, known);
    report.Add("ini.unknown-key", entry.line,
               "the launcher reads no key " + Name(entry.name) + " in " + Bracketed(section->name) +
                   (nearest.empty() ? std::string(".") : "; did you mean " + Quoted(nearest) + "?"));
  }
  report.Finish();
}

void LintUnknownSections(const IniFile& ini, const std::vector<std::wstring_view>& known, const std::string& where,
                         Findings& findings) {
  if (HoldsNul(ini)) return;
  LineReporter report(findings, where);
  for (const IniSection& section : ini.sections()) {
    if (std::any_of(known.begin(), known.end(), [&](std::wstring_view k) { return IniNamesEqual(k, section.name); })) {
      continue;
    }
    const std::wstring nearest = NearestName(section.name, known);
    report.Add("ini.unknown-section", section.line,
               "the launcher reads no section " + Name(section.name) +
                   (nearest.empty() ? std::string(".") : "; did you mean " + Bracketed(nearest) + "?"));
  }
  report.Finish();
}

}  // namespace pathmoor::check
