// Reading string tables the way the driver's interface code meets them, and the data files
// beside the tests. Shared by the tests of this folder.
#pragma once

#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vantel_test {

// Every string of a module, read block by block from its RT_STRING resources: identifier to
// text, embedded NULs kept. `languages` collects the language of every block found, and
// `faults` describes blocks whose layout is broken (a slot running past the block's end).
struct StringTable {
  std::map<unsigned, std::wstring> rows;
  std::set<WORD> languages;
  std::vector<std::string> faults;
};

StringTable ReadStringTable(HMODULE module);

// The string as LoadStringW hands it out when asked for a read-only pointer (cchBufferMax 0):
// the whole slot, NULs included. Empty when the slot is empty or missing.
std::wstring LoadWholeString(HMODULE module, unsigned id);

// A Linux path as Wine's drive Z: sees it.
std::wstring WindowsPath(const std::string& unix_path);

// The value of an environment variable, or "" when it is not set.
std::string Environment(const char* name);

// A file of this test folder (in the source tree), read whole as bytes.
std::string ReadTestFile(const std::string& name);

std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& text);

// Parses "1-41, 43, 66" lists (lines starting with '#' are comments) into identifiers.
std::set<unsigned> ParseIdentifierList(const std::string& text);

// Parses "identifier TAB text" rows with the catalogue's escapes (\n \r \0 \t \\).
std::map<unsigned, std::wstring> ParseRows(const std::string& text);

// The printf conversions of a text ("%d", "%s", "%%", "%5.2f" ...). A text that holds one is a
// format, and then `stray` is set to the position of a percent sign that starts none, or -1.
struct FormatScan {
  std::vector<std::wstring> conversions;
  long stray = -1;
};
FormatScan ScanFormat(const std::wstring& text);

}  // namespace vantel_test
