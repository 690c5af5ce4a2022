#include "check/package_files.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "app/ini_reader.h"
#include "check/wide_text.h"

namespace pathmoor::check {
namespace fs = std::filesystem;

namespace {

// A file name as the launcher's wide text: UTF-16 as Windows holds it; elsewhere the UTF-8
// of the name (bytes that are no UTF-8 become U+FFFD and match no name the launcher uses).
std::wstring NameOf(const fs::path& p) { return FromUtf8(PathToUtf8(p.filename())); }

std::wstring Upper(std::wstring s) {
  for (wchar_t& c : s) {
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  }
  return s;
}

std::optional<fs::path> FindChild(const fs::path& dir, std::wstring_view name) {
  std::error_code ec;
  const fs::path exact = dir / PathFromUtf8(ToUtf8(name));
  if (fs::exists(exact, ec)) return exact;
  std::optional<fs::path> match;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path candidate = it->path();
    if (!IniNamesEqual(NameOf(candidate), name)) continue;
    // Of names that differ only in case (possible off Windows) take the first NTFS would list.
    if (!match || Upper(NameOf(candidate)) + NameOf(candidate) < Upper(NameOf(*match)) + NameOf(*match)) {
      match = candidate;
    }
  }
  return match;
}

}  // namespace

FileRead ReadWholeFile(const fs::path& path, std::uintmax_t limit) {
  FileRead read;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status)) return read;
  if (!fs::is_regular_file(status)) {
    read.status = ReadStatus::kNotAFile;
    return read;
  }
  read.size = fs::file_size(path, ec);
  if (ec) {
    read.status = ReadStatus::kUnreadable;
    return read;
  }
  if (read.size > limit) {
    read.status = ReadStatus::kTooLarge;
    return read;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    read.status = ReadStatus::kUnreadable;
    return read;
  }
  read.bytes.resize(static_cast<size_t>(read.size));
  in.read(read.bytes.data(), static_cast<std::streamsize>(read.bytes.size()));
  // A file that shrank while it was read is read as far as it went.
  read.bytes.resize(static_cast<size_t>(in.gcount()));
  read.status = (in.bad()) ? ReadStatus::kUnreadable : ReadStatus::kOk;
  return read;
}

std::string DescribeReadStatus(const FileRead& read, std::uintmax_t limit) {
  switch (read.status) {
    case ReadStatus::kOk:
      return "read";
    case ReadStatus::kMissing:
      return "missing";
    case ReadStatus::kNotAFile:
      return "not a file";
    case ReadStatus::kTooLarge:
      return "too large to be a settings file (" + std::to_string(read.size) + " bytes; at most " +
             std::to_string(limit) + " are read)";
    case ReadStatus::kUnreadable:
      return "cannot be read";
  }
  return "cannot be read";
}

std::optional<fs::path> PackageFolder::Find(std::wstring_view relative) const {
  fs::path at = root_;
  size_t start = 0;
  while (start <= relative.size()) {
    size_t end = relative.find(L'\\', start);
    if (end == std::wstring_view::npos) end = relative.size();
    const std::wstring_view element = relative.substr(start, end - start);
    start = end + 1;
    if (element.empty()) continue;
    const std::optional<fs::path> next = FindChild(at, element);
    if (!next) return std::nullopt;
    at = *next;
  }
  return at;
}

bool PackageFolder::IsDirectory(std::wstring_view relative) const {
  std::error_code ec;
  const auto p = Find(relative);
  return p && fs::is_directory(*p, ec);
}

bool PackageFolder::IsFile(std::wstring_view relative) const {
  std::error_code ec;
  const auto p = Find(relative);
  return p && fs::is_regular_file(*p, ec);
}

std::vector<std::wstring> PackageFolder::ListMatching(std::wstring_view relative, std::wstring_view extension) const {
  std::vector<std::wstring> names;
  const auto dir = Find(relative);
  std::error_code ec;
  if (!dir || !fs::is_directory(*dir, ec)) return names;
  const std::wstring suffix = Upper(std::wstring(extension));
  for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::wstring name = NameOf(it->path());
    if (Upper(name).ends_with(suffix)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
    return std::make_pair(Upper(a), a) < std::make_pair(Upper(b), b);
  });
  return names;
}

}  // namespace pathmoor::check
