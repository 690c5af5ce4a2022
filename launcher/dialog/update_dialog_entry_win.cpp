#include "app/pathmoor_app.h"

namespace pathmoor {

// The update dialog is shown here once it exists; until then the dialog outcomes of the
// start-up decision end the launcher without a window.
void CPathmoorApp::ShowUpdateDialog() {}

}  // namespace pathmoor
