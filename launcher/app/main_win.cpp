// The program's entry point: everything happens in the application object.
#include <windows.h>

#include "app/pathmoor_app.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  return pathmoor::TheApp().Run(instance);
}
