// The application object's base: the program's entry point (main_win.cpp) hands control to
// the one application object through Run(). Main thread only.
#pragma once

#include <windows.h>

namespace pathmoor {

class WinApp {
 public:
  WinApp() = default;
  WinApp(const WinApp&) = delete;
  WinApp& operator=(const WinApp&) = delete;
  virtual ~WinApp() = default;

  // Runs the whole program: sets up OLE for the main thread (picture loading and URL
  // monikers need it), calls InitInstance and tears OLE down again. The application never
  // runs a message loop of its own; a modal dialog that InitInstance shows brings its own.
  int Run(HINSTANCE instance);

  HINSTANCE instance() const { return instance_; }

 protected:
  // Returns FALSE when the program should end (the launcher always does).
  virtual BOOL InitInstance() = 0;

 private:
  HINSTANCE instance_ = nullptr;
};

}  // namespace pathmoor
