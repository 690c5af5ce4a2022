/* The library holds resources only. It is linked without any runtime library, so this is its
   whole code: the loader's entry point, which accepts every notification and does nothing. */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)instance;
  (void)reason;
  (void)reserved;
  return TRUE;
}
