// The part of the launcher's state record that the settings chain and the update check
// fill, as the checker follows them. Portable; one check, one thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pathmoor::check {

// The ten texts of the dialog, in the order the launcher reads them.
inline constexpr std::array<const wchar_t*, 10> kTextKeys = {
    L"TitleUpdate", L"MessageUpdate", L"MessageDownload", L"DownloadError", L"NoBtn",
    L"YesBtn",      L"CancelBtn",     L"CloseBtn",        L"RetryBtn",      L"MessageOSCap",
};

struct LauncherRecord {
  std::wstring language;  // the language folder under res
  std::wstring product_name;
  std::uint32_t os_major = 0;
  std::uint32_t os_minor = 0;
  std::uint32_t sp_major = 0;
  std::int32_t bicon = 0;
  std::wstring drv_name;
  std::wstring drv_name_source;  // the file DRVNAME came from
  std::wstring installer_ctl_file;
  std::uint32_t installer_revision = 0;
  std::array<std::wstring, kTextKeys.size()> texts;
  std::wstring download_url;
  std::wstring download_file;  // the package's file name in the temp folder
  std::wstring exe_path;
  std::uint32_t revision = 0;
};

}  // namespace pathmoor::check
