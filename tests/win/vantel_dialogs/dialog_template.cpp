#include "dialog_template.h"

#include <array>
#include <cstring>

namespace vantel_test {
namespace {

constexpr WORD kExtendedVersion = 1;
constexpr WORD kExtendedSignature = 0xFFFF;
constexpr WORD kOrdinalMark = 0xFFFF;
constexpr size_t kItemAlignment = 4;  // each item template starts on a DWORD boundary
constexpr WORD kUnnamedId = 0xFFFF;     // IDC_STATIC in a classic item template

// Ordinals of the predefined window classes in an item template.
constexpr std::array<std::pair<WORD, const wchar_t*>, 6> kPredefinedClasses{{
    {0x0080, L"Button"}, {0x0081, L"Edit"}, {0x0082, L"Static"},
    {0x0083, L"ListBox"}, {0x0084, L"ScrollBar"}, {0x0085, L"ComboBox"},
}};

// Reads little-endian fields from the template, failing softly at its end.
class Reader {
 public:
  Reader(const void* data, size_t size) : data_(static_cast<const unsigned char*>(data)), size_(size) {}

  bool ok() const { return ok_; }

  template <typename T>
  T Read() {
    T value{};
    if (pos_ + sizeof(T) > size_) {
      ok_ = false;
      return value;
    }
    memcpy(&value, data_ + pos_, sizeof(T));
    pos_ += sizeof(T);
    return value;
  }

  std::wstring ReadString() {
    std::wstring text;
    for (wchar_t ch = Read<wchar_t>(); ok_ && ch != 0; ch = Read<wchar_t>()) text += ch;
    return text;
  }

  NameOrOrdinal ReadNameOrOrdinal() {
    NameOrOrdinal field;
    const WORD first = Read<WORD>();
    if (first == kOrdinalMark) {
      field.ordinal = Read<WORD>();
    } else if (first != 0) {
      pos_ -= sizeof(WORD);
      field.name = ReadString();
    }
    return field;
  }

  void Skip(size_t bytes) {
    if (pos_ + bytes > size_) ok_ = false;
    pos_ += bytes;
  }

  void Align() { pos_ = (pos_ + kItemAlignment - 1) / kItemAlignment * kItemAlignment; }

 private:
  const unsigned char* data_;
  size_t size_;
  size_t pos_ = 0;
  bool ok_ = true;
};

RECT ReadRect(Reader& in) {
  const int x = in.Read<short>(), y = in.Read<short>(), cx = in.Read<short>(), cy = in.Read<short>();
  return RECT{x, y, x + cx, y + cy};
}

std::wstring ClassName(const NameOrOrdinal& field) {
  for (const auto& [ordinal, name] : kPredefinedClasses) {
    if (field.ordinal == ordinal) return name;
  }
  return field.ordinal >= 0 ? L"#" + std::to_wstring(field.ordinal) : field.name;
}

ControlTemplate ReadControl(Reader& in, bool extended) {
  in.Align();
  ControlTemplate control;
  if (extended) {
    in.Read<DWORD>();  // help identifier
    control.ex_style = in.Read<DWORD>();
    control.style = in.Read<DWORD>();
  } else {
    control.style = in.Read<DWORD>();
    control.ex_style = in.Read<DWORD>();
  }
  control.rect = ReadRect(in);
  if (extended) {
    control.id = static_cast<int>(in.Read<DWORD>());
  } else {
    const WORD id = in.Read<WORD>();
    control.id = id == kUnnamedId ? -1 : id;
  }
  control.window_class = ClassName(in.ReadNameOrOrdinal());
  control.text = in.ReadNameOrOrdinal();
  in.Skip(in.Read<WORD>());  // creation data
  return control;
}

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(const void* data, size_t size) {
  Reader in(data, size);
  DialogTemplate dialog;
  const WORD version = in.Read<WORD>(), signature = in.Read<WORD>();
  dialog.extended = version == kExtendedVersion && signature == kExtendedSignature;
  if (dialog.extended) {
    in.Read<DWORD>();  // help identifier
    dialog.ex_style = in.Read<DWORD>();
    dialog.style = in.Read<DWORD>();
  } else {
    dialog.style = MAKELONG(version, signature);
    dialog.ex_style = in.Read<DWORD>();
  }
  const WORD count = in.Read<WORD>();
  const RECT frame = ReadRect(in);
  dialog.width = frame.right - frame.left;
  dialog.height = frame.bottom - frame.top;
  dialog.menu = in.ReadNameOrOrdinal();
  dialog.window_class = in.ReadNameOrOrdinal();
  dialog.caption = in.ReadString();
  if (dialog.style & (DS_SETFONT | DS_SHELLFONT)) {
    dialog.point_size = in.Read<WORD>();
    if (dialog.extended) {
      in.Read<WORD>();  // weight
      in.Read<BYTE>();  // italic
      in.Read<BYTE>();  // character set
    }
    dialog.font = in.ReadString();
  }
  for (WORD i = 0; i < count && in.ok(); ++i) dialog.controls.push_back(ReadControl(in, dialog.extended));
  if (!in.ok()) return std::nullopt;
  return dialog;
}

}  // namespace vantel_test
