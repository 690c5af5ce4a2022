// How each front end of the package checker fetches a control file by URL. Called on the
// main thread, once per run.
#pragma once

#include <cstdint>
#include <string>

#include "check/check_command.h"

namespace pathmoor::tools {

// The whole file at `url`, at most `limit` bytes.
check::FetchResult FetchUrl(const std::string& url, std::uintmax_t limit);

}  // namespace pathmoor::tools
