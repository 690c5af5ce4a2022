// An empty Windows program: the yardstick for the launcher's start-up time under Wine.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) { return 0; }
