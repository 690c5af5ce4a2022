// Owning wrappers for platform resources. Each owns one value, is movable but not copyable,
// knows its empty value and releases on destruction, on reset and on move-assignment.
// The wrapper itself is not thread-safe; it is used by one thread at a time.
#pragma once

#include <windows.h>

#include <utility>

namespace pathmoor {

// Traits: `Type`, `Empty()` and `Close(Type)`.
template <typename Traits>
class UniqueAny {
 public:
  using Type = typename Traits::Type;

  UniqueAny() noexcept : value_(Traits::Empty()) {}
  explicit UniqueAny(Type value) noexcept : value_(value) {}
  UniqueAny(const UniqueAny&) = delete;
  UniqueAny& operator=(const UniqueAny&) = delete;
  UniqueAny(UniqueAny&& other) noexcept : value_(other.release()) {}
  UniqueAny& operator=(UniqueAny&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  ~UniqueAny() { reset(); }

  Type get() const noexcept { return value_; }
  explicit operator bool() const noexcept { return value_ != Traits::Empty(); }

  void reset(Type value = Traits::Empty()) noexcept {
    Type old = std::exchange(value_, value);
    if (old != Traits::Empty()) Traits::Close(old);
  }
  [[nodiscard]] Type release() noexcept { return std::exchange(value_, Traits::Empty()); }

  // For out-parameters: frees what is held and gives the address to fill.
  Type* put() noexcept {
    reset();
    return &value_;
  }

 private:
  Type value_;
};

namespace handle_traits {
struct Kernel {  // process, thread, event: NULL when empty
  using Type = HANDLE;
  static Type Empty() { return nullptr; }
  static void Close(Type h) { ::CloseHandle(h); }
};
struct File {  // CreateFileW: INVALID_HANDLE_VALUE when empty
  using Type = HANDLE;
  static Type Empty() { return INVALID_HANDLE_VALUE; }
  static void Close(Type h) { ::CloseHandle(h); }
};
struct Find {  // FindFirstFileW
  using Type = HANDLE;
  static Type Empty() { return INVALID_HANDLE_VALUE; }
  static void Close(Type h) { ::FindClose(h); }
};
struct GdiObject {
  using Type = HGDIOBJ;
  static Type Empty() { return nullptr; }
  static void Close(Type h) { ::DeleteObject(h); }
};
struct Module {  // LoadLibraryExW
  using Type = HMODULE;
  static Type Empty() { return nullptr; }
  static void Close(Type h) { ::FreeLibrary(h); }
};
struct Global {  // GlobalAlloc
  using Type = HGLOBAL;
  static Type Empty() { return nullptr; }
  static void Close(Type h) { ::GlobalFree(h); }
};
struct Icon {
  using Type = HICON;
  static Type Empty() { return nullptr; }
  static void Close(Type h) { ::DestroyIcon(h); }
};
}  // namespace handle_traits

using UniqueHandle = UniqueAny<handle_traits::Kernel>;
using UniqueFile = UniqueAny<handle_traits::File>;
using UniqueFind = UniqueAny<handle_traits::Find>;
using UniqueGdiObject = UniqueAny<handle_traits::GdiObject>;
using UniqueModule = UniqueAny<handle_traits::Module>;
using UniqueGlobal = UniqueAny<handle_traits::Global>;
using UniqueIcon = UniqueAny<handle_traits::Icon>;

}  // namespace pathmoor
