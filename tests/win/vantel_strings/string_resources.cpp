#include "string_resources.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace vantel_test {
namespace {

BOOL CALLBACK CollectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param) {
  // String blocks are numbered; a named block would be a fault of its own, kept as 0.
  auto* blocks = reinterpret_cast<std::vector<unsigned>*>(param);
  blocks->push_back(IS_INTRESOURCE(name) ? static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(name)) : 0u);
  return TRUE;
}

BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR param) {
  reinterpret_cast<std::vector<WORD>*>(param)->push_back(language);
  return TRUE;
}

}  // namespace

StringTable ReadStringTable(HMODULE module) {
  StringTable table;
  std::vector<unsigned> blocks;
  ::EnumResourceNamesW(module, RT_STRING, CollectName, reinterpret_cast<LONG_PTR>(&blocks));
  for (unsigned block : blocks) {
    if (block == 0) {
      table.faults.push_back("a string block with a name instead of a number");
      continue;
    }
    std::vector<WORD> languages;
    ::EnumResourceLanguagesW(module, RT_STRING, MAKEINTRESOURCEW(block), CollectLanguage,
                             reinterpret_cast<LONG_PTR>(&languages));
    for (WORD language : languages) {
      table.languages.insert(language);
      HRSRC found = ::FindResourceExW(module, RT_STRING, MAKEINTRESOURCEW(block), language);
      HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
      const auto* data = loaded ? static_cast<const WORD*>(::LockResource(loaded)) : nullptr;
      if (!data) {
        table.faults.push_back("string block " + std::to_string(block) + " cannot be loaded");
        continue;
      }
      const size_t words = ::SizeofResource(module, found) / sizeof(WORD);
      size_t at = 0;
      for (unsigned slot = 0; slot < 16; ++slot) {
        if (at >= words) {
          table.faults.push_back("string block " + std::to_string(block) + " ends before slot " + std::to_string(slot));
          break;
        }
        const size_t length = data[at++];
        if (at + length > words) {
          table.faults.push_back("string block " + std::to_string(block) + ": slot " + std::to_string(slot) +
                                 " runs past the block's end");
          break;
        }
        if (length > 0) {
          const unsigned id = (block - 1) * 16 + slot;
          table.rows[id] = std::wstring(reinterpret_cast<const wchar_t*>(data + at), length);
        }
        at += length;
      }
    }
  }
  return table;
}

std::wstring LoadWholeString(HMODULE module, unsigned id) {
  const wchar_t* text = nullptr;
  const int length = ::LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0 || !text) {
    return std::wstring();
  }
  return std::wstring(text, static_cast<size_t>(length));
}

std::wstring WindowsPath(const std::string& unix_path) {
  std::wstring path = L"Z:" + Widen(unix_path);
  for (wchar_t& c : path) {
    if (c == L'/') {
      c = L'\\';
    }
  }
  return path;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string ReadTestFile(const std::string& name) {
  const std::wstring path = WindowsPath(Environment("PATHMOOR_SOURCE_DIR") + "/tests/win/vantel_strings/" + name);
  std::string bytes;
  if (FILE* f = ::_wfopen(path.c_str(), L"rb")) {
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
      bytes.append(buffer, got);
    }
    std::fclose(f);
  }
  return bytes;
}

std::wstring Widen(const std::string& utf8) {
  if (utf8.empty()) {
    return std::wstring();
  }
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

std::string Narrow(const std::wstring& text) {
  if (text.empty()) {
    return std::string();
  }
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                      nullptr);
  std::string narrow(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), n, nullptr, nullptr);
  return narrow;
}

std::set<unsigned> ParseIdentifierList(const std::string& text) {
  std::set<unsigned> ids;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') {
      continue;
    }
    for (char& c : line) {
      if (c == ',') {
        c = ' ';
      }
    }
    std::istringstream parts(line);
    std::string part;
    while (parts >> part) {
      const size_t dash = part.find('-');
      const unsigned first = static_cast<unsigned>(std::stoul(part.substr(0, dash)));
      const unsigned last = dash == std::string::npos ? first : static_cast<unsigned>(std::stoul(part.substr(dash + 1)));
      for (unsigned id = first; id <= last; ++id) {
        ids.insert(id);
      }
    }
  }
  return ids;
}

std::map<unsigned, std::wstring> ParseRows(const std::string& text) {
  std::map<unsigned, std::wstring> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos) {
      continue;
    }
    std::string raw = line.substr(tab + 1), unescaped;
    for (size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '\\' && i + 1 < raw.size()) {
        const char e = raw[++i];
        unescaped += e == 'n' ? '\n' : e == 'r' ? '\r' : e == '0' ? '\0' : e == 't' ? '\t' : e;
      } else {
        unescaped += raw[i];
      }
    }
    rows[static_cast<unsigned>(std::stoul(line.substr(0, tab)))] = Widen(unescaped);
  }
  return rows;
}

namespace {

// The length of the conversion starting at text[at] (a '%'), or 0 when none starts there.
size_t ConversionLength(std::wstring_view text, size_t at) {
  size_t p = at + 1;
  auto here = [&](std::wstring_view chars) { return p < text.size() && chars.find(text[p]) != std::wstring_view::npos; };
  if (here(L"%")) {
    return 2;
  }
  // A '-' flag counts only with a width: "400%-dir" is a percent sign and a suffix.
  const bool left = here(L"-");
  if (left) {
    ++p;
  }
  while (here(L"+#0")) {
    ++p;
  }
  if (here(L"123456789")) {
    while (here(L"0123456789")) {
      ++p;
    }
  } else if (left) {
    return 0;
  } else if (here(L"*")) {
    ++p;
  }
  if (here(L".")) {
    ++p;
    if (here(L"*")) {
      ++p;
    } else if (here(L"0123456789")) {
      while (here(L"0123456789")) {
        ++p;
      }
    } else {
      return 0;
    }
  }
  for (std::wstring_view length : {L"hh", L"h", L"ll", L"l", L"L", L"I64", L"I32", L"I", L"w", L"z", L"j", L"t"}) {
    if (text.substr(p, length.size()) == length) {
      p += length.size();
      break;
    }
  }
  if (!here(L"diouxXeEfgGaAcCsSpn")) {
    return 0;
  }
  return p + 1 - at;
}

}  // namespace

FormatScan ScanFormat(const std::wstring& text) {
  FormatScan scan;
  long first_stray = -1;
  for (size_t at = text.find(L'%'); at != std::wstring::npos; at = text.find(L'%', at)) {
    const size_t n = ConversionLength(text, at);
    if (n == 0) {
      if (first_stray < 0) {
        first_stray = static_cast<long>(at);
      }
      ++at;
    } else {
      scan.conversions.push_back(text.substr(at, n));
      at += n;
    }
  }
  if (!scan.conversions.empty()) {
    scan.stray = first_stray;
  }
  return scan;
}

}  // namespace vantel_test
