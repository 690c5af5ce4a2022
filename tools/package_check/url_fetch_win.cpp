// Fetches a URL the way the launcher does (cache entry removed, then the platform's blocking
// download to a file), into a temporary file that is read and deleted.
#include <windows.h>
#include <urlmon.h>
#include <wininet.h>

#include <cstdio>

#include "check/package_files.h"
#include "check/wide_text.h"
#include "url_fetch.h"

namespace pathmoor::tools {

check::FetchResult FetchUrl(const std::string& url, std::uintmax_t limit) {
  check::FetchResult result;
  const std::wstring wide_url = check::FromUtf8(url);
  wchar_t folder[MAX_PATH];
  wchar_t file[MAX_PATH];
  if (!::GetTempPathW(MAX_PATH, folder) || !::GetTempFileNameW(folder, L"pmc", 0, file)) {
    result.error = "no temporary file could be made";
    return result;
  }
  ::DeleteUrlCacheEntryW(wide_url.c_str());
  const HRESULT hr = ::URLDownloadToFileW(nullptr, wide_url.c_str(), file, 0, nullptr);
  if (FAILED(hr)) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(hr));
    result.error = std::string("the download failed (") + code + ")";
  } else {
    check::FileRead read = check::ReadWholeFile(file, limit);
    if (read.status == check::ReadStatus::kOk) {
      result.ok = true;
      result.bytes = std::move(read.bytes);
    } else {
      result.error = check::DescribeReadStatus(read, limit);
    }
  }
  ::DeleteFileW(file);
  return result;
}

}  // namespace pathmoor::tools
