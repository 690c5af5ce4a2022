#include "app/pathmoor_app.h"

#include <commctrl.h>
#include <wininet.h>

#include "app/startup_rules.h"
#include "build_settings.h"

namespace pathmoor {

CPathmoorApp& TheApp() {
  static CPathmoorApp app;
  return app;
}

BOOL CPathmoorApp::InitInstance() {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);

  StartupFacts facts;
  facts.another_instance = IsAnotherInstanceRunning();
  if (facts.another_instance) return FALSE;

  m_bUpdateAvailable = FALSE;
  DWORD connection_flags = 0;  // not used: only whether any connection exists counts
  m_bOnline = ::InternetGetConnectedState(&connection_flags, 0);
  if (m_bOnline) {
    m_bOnline = ::InternetCheckConnectionW(PATHMOOR_UPDATE_BASE_URL, FLAG_ICC_FORCE_CONNECTION, 0);
  }

  facts.settings_ok = ResolveFoldersAndLanguage() && ReadStartupSettings() && ReadLanguageSettings() &&
                      ReadUiStrings() && FindDriverPackage();
  if (facts.settings_ok) {
    m_bOSSupported = CheckOSVersion();
    if (m_bOSSupported && CheckForUpdate()) m_bUpdateAvailable = TRUE;
  }
  facts.os_supported = m_bOSSupported;
  facts.update_available = m_bUpdateAvailable;
  facts.online = m_bOnline;

  switch (DecideStartup(facts)) {
    case StartupOutcome::kExitAtOnce:
      break;
    case StartupOutcome::kDialogUnsupported:
    case StartupOutcome::kDialogPrompt:
      ShowUpdateDialog();
      break;
    case StartupOutcome::kLaunchWizard:
      LaunchInstallerWizard();
      break;
  }
  return FALSE;
}

}  // namespace pathmoor
