// The dialog's picture, res\<folder>\Self.gif, read with the launcher's own GIF reader: is
// it there, will it load, how many frames, how long each is shown. Portable; one check,
// one thread.
#pragma once

#include "check/check_context.h"
#include "check/launcher_record.h"
#include "check/package_report.h"

namespace pathmoor::check {

Step PictureStep(CheckContext& context, const LauncherRecord& record);

}  // namespace pathmoor::check
