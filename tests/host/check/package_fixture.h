// Test support: a copy of the sample package in a folder of its own (its path holds a space
// and letters beyond ASCII), completed as a vendor ships it (a wizard, a real-looking update
// URL, a picture), which a test then breaks in one place. Removed with everything in it when
// the object goes. One thread.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "check/package_check.h"
#include "check/wide_text.h"
#include "host/picture/gif_builder.h"

namespace pathmoor::test {

namespace fs = std::filesystem;

inline fs::path SamplePackage() {
  // CTest names the source tree; run by hand, the test finds it from this file's place.
  const char* source = std::getenv("PATHMOOR_SOURCE_DIR");
  const fs::path root = source ? fs::path(source) : fs::path(__FILE__).parent_path() / ".." / ".." / "..";
  return root / "sample" / "package";
}

inline void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Text as a settings file is best saved: UTF-16 LE with a byte-order mark, CR LF line ends
// (the text is written with LF).
inline std::string Utf16File(std::wstring_view text) {
  std::string bytes("\xFF\xFE", 2);
  for (wchar_t c : text) {
    if (c == L'\n') {
      bytes += std::string("\r\0", 2);
    }
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>((c >> 8) & 0xFF));
  }
  return bytes;
}

inline std::string AnimatedGif() {
  GifBuilder gif;
  gif.Header("89a", 4, 4, {{0, 0, 0}, {255, 255, 255}}).Application();
  gif.Control(10, 0).SolidImage(0, 0, 4, 4, 0).Control(3, 0).SolidImage(0, 0, 4, 4, 1).Trailer();
  return std::string(gif.bytes().begin(), gif.bytes().end());
}

// One whole frame, then a frame whose image is cut off after its descriptor.
inline std::string CutGif() {
  GifBuilder gif;
  gif.Header("89a", 4, 4).Control(10, 0).SolidImage(0, 0, 4, 4, 0).Control(10, 0).ImageDescriptor(0, 0, 4, 4);
  return std::string(gif.bytes().begin(), gif.bytes().end());
}

inline std::string FramelessGif() {
  GifBuilder gif;
  gif.Header("89a", 4, 4).Trailer();
  return std::string(gif.bytes().begin(), gif.bytes().end());
}

class PackageCopy {
 public:
  static constexpr const wchar_t* kUrl = L"https://updates.korva-print.com/lx200/Update.ini";
  static constexpr const wchar_t* kDriver = L"Korva LX-200 Series";
  static constexpr const wchar_t* kFolders[] = {L"English", L"Spanish", L"French", L"Portuguese"};

  // `completed`: as a vendor ships it; else the sample template as it is.
  explicit PackageCopy(bool completed = true) {
    static int counter = 0;
    root_ = fs::temp_directory_path() / check::PathFromUtf8("Pathmoor check Zo\xC3\xAB " + std::to_string(::getpid()) +
                                                            "-" + std::to_string(++counter));
    fs::remove_all(root_);
    fs::create_directories(root_);
    try {
      fs::copy(SamplePackage(), root_ / "Pkg", fs::copy_options::recursive);
    } catch (...) {
      fs::remove_all(root_);
      throw;
    }
    if (!completed) return;
    Write(L"Orvend.exe", "MZ stand-in");
    for (const wchar_t* folder : kFolders) {
      SetLanguage(folder,
                  std::wstring(L"[Alternative Drivers]\nInstallerCtlFile=") + kUrl + L"\nInstallerRevision=3\n");
      Write(std::wstring(L"res\\") + folder + L"\\Self.gif", AnimatedGif());
    }
  }
  PackageCopy(const PackageCopy&) = delete;
  PackageCopy& operator=(const PackageCopy&) = delete;
  ~PackageCopy() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  fs::path dir() const { return root_ / "Pkg"; }
  fs::path root() const { return root_; }

  // A path of the package, written as the launcher writes it (with backslashes).
  fs::path At(std::wstring_view relative) const {
    std::wstring native(relative);
    for (wchar_t& c : native) {
      if (c == L'\\') c = L'/';
    }
    return dir() / check::PathFromUtf8(check::ToUtf8(native));
  }
  void Write(std::wstring_view relative, std::string_view bytes) const { WriteFile(At(relative), bytes); }
  void WriteIni(std::wstring_view relative, std::wstring_view text) const { Write(relative, Utf16File(text)); }
  void Remove(std::wstring_view relative) const { fs::remove_all(At(relative)); }
  void SetLanguage(std::wstring_view folder, std::wstring_view text) const {
    WriteIni(std::wstring(L"res\\") + std::wstring(folder) + L"\\language.ini", text);
  }

  check::PackageReport Check(const std::optional<check::ControlFile>& control = std::nullopt) const {
    return check::CheckPackage(dir(), check::PathToUtf8(dir()), control);
  }

 private:
  fs::path root_;
};

}  // namespace pathmoor::test
