// File access to a package folder as the launcher on Windows sees it: names are found
// without regard to case (as on NTFS), wherever the check runs, and files are read whole
// only up to a limit. Portable (std::filesystem). A PackageFolder is used by one thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathmoor::check {

// The most a settings or control file may hold for the checker to read it; far beyond any
// real one, so that a huge or wrong file gets a clear message instead of eating memory.
inline constexpr std::uintmax_t kMaxSettingsFileBytes = 1u << 20;
// The most a picture may hold for the checker to read it.
inline constexpr std::uintmax_t kMaxPictureBytes = 16u << 20;

enum class ReadStatus { kOk, kMissing, kNotAFile, kTooLarge, kUnreadable };

struct FileRead {
  ReadStatus status = ReadStatus::kMissing;
  std::string bytes;
  std::uintmax_t size = 0;
};

// Reads a whole file of at most `limit` bytes.
FileRead ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit);

// A short reason for a status other than kOk, for messages.
std::string DescribeReadStatus(const FileRead& read, std::uintmax_t limit);

class PackageFolder {
 public:
  explicit PackageFolder(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }

  // The entry that a launcher-relative path (elements separated by '\') names, each element
  // matched without regard to the case of A to Z; an exact match wins. nullopt when missing.
  std::optional<std::filesystem::path> Find(std::wstring_view relative) const;

  bool IsDirectory(std::wstring_view relative) const;
  bool IsFile(std::wstring_view relative) const;

  // Entries (files and folders, as a wildcard search finds both) in the folder `relative`
  // whose names end in `extension` (any case), in the order NTFS lists them: by name,
  // compared in upper case.
  std::vector<std::wstring> ListMatching(std::wstring_view relative, std::wstring_view extension) const;

 private:
  std::filesystem::path root_;
};

}  // namespace pathmoor::check
