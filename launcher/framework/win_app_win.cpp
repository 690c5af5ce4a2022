#include "framework/win_app.h"

#include <ole2.h>

namespace pathmoor {

int WinApp::Run(HINSTANCE instance) {
  instance_ = instance;
  const HRESULT ole = ::OleInitialize(nullptr);
  InitInstance();  // the result only says whether a message loop would follow; none does
  if (SUCCEEDED(ole)) ::OleUninitialize();
  return 0;
}

}  // namespace pathmoor
