// Worker threads that receive only a window handle and report to it by messages. The thread
// owns nothing of its starter and is not waited for; it ends by returning.
#pragma once

#include <windows.h>

namespace pathmoor {

// The body of a worker: receives the window to report to.
using WorkerProc = void (*)(HWND report_to);

// Starts `proc` on a new thread at normal priority with the default stack. Returns false
// when the thread could not be created. The thread's handle is closed at once: nobody waits
// for it. COM is initialised for the thread (the platform's URL download needs it).
bool StartWorker(WorkerProc proc, HWND report_to);

}  // namespace pathmoor
