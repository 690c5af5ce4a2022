// The program's entry point: everything happens in the application object.
#include <windows.h>

#include <cstdlib>

#include "app/pathmoor_app.h"

// The runtime's default handler for an escaped exception prints the exception's type with a
// name demangler that weighs some 45 KB in a static program. No exception escapes the
// launcher's operations, so the handler is only a last resort: end the process at once.
// Defined here, in an object linked directly, so that it replaces the runtime's own.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  return pathmoor::TheApp().Run(instance);
}
