#include "framework/worker_thread.h"

#include <objbase.h>
#include <process.h>

#include <new>

#include "framework/unique_any.h"

namespace pathmoor {
namespace {

struct WorkerStart {
  WorkerProc proc;
  HWND report_to;
};

unsigned __stdcall WorkerEntry(void* param) {
  // The start record was made for this thread alone; it frees it.
  const WorkerStart start = *static_cast<WorkerStart*>(param);
  delete static_cast<WorkerStart*>(param);
  const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  try {
    start.proc(start.report_to);
  } catch (...) {
    // No exception may leave a thread; the worker's report is then missing, which leaves
    // the dialog in a state whose Cancel and Escape still work.
  }
  if (SUCCEEDED(com)) ::CoUninitialize();
  return 0;
}

}  // namespace

bool StartWorker(WorkerProc proc, HWND report_to) {
  auto* start = new (std::nothrow) WorkerStart{proc, report_to};
  if (!start) return false;
  // _beginthreadex rather than CreateThread: the worker uses the C runtime.
  UniqueHandle thread(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, WorkerEntry, start, 0, nullptr)));
  if (!thread) {
    delete start;
    return false;
  }
  return true;
}

}  // namespace pathmoor
