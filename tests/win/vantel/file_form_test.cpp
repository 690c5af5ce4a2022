// The form of the file itself: machine, loader flags, an export directory that names the
// module and exports nothing, no imports, and an entry function that accepts every
// notification. Read from the file's headers; the 64-bit build is also run.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "vantel_builds.h"

namespace vantel_test {
namespace {

constexpr char kModuleName[] = "Vantel.dll";

std::vector<uint8_t> ReadWholeFile(const std::wstring& path) {
  std::vector<uint8_t> bytes;
  if (FILE* f = ::_wfopen(path.c_str(), L"rb")) {
    uint8_t buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
      bytes.insert(bytes.end(), buffer, buffer + got);
    }
    std::fclose(f);
  }
  return bytes;
}

// The headers of a PE file of either width, and its data directories mapped to file offsets.
class PeFile {
 public:
  explicit PeFile(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {
    IMAGE_DOS_HEADER dos = {};
    if (!Copy(0, &dos) || dos.e_magic != IMAGE_DOS_SIGNATURE) {
      return;
    }
    const size_t nt = static_cast<size_t>(dos.e_lfanew);
    DWORD signature = 0;
    if (!Copy(nt, &signature) || signature != IMAGE_NT_SIGNATURE || !Copy(nt + 4, &file_)) {
      return;
    }
    const size_t optional = nt + 4 + sizeof file_;
    WORD magic = 0;
    Copy(optional, &magic);
    if (magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC) {
      IMAGE_OPTIONAL_HEADER32 h = {};
      valid_ = Copy(optional, &h);
      Take(h);
    } else if (magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC) {
      IMAGE_OPTIONAL_HEADER64 h = {};
      valid_ = Copy(optional, &h);
      Take(h);
    }
    sections_.resize(file_.NumberOfSections);
    for (size_t i = 0; i < sections_.size(); ++i) {
      valid_ = valid_ && Copy(optional + file_.SizeOfOptionalHeader + i * sizeof(IMAGE_SECTION_HEADER), &sections_[i]);
    }
  }

  bool valid() const { return valid_; }
  const IMAGE_FILE_HEADER& file() const { return file_; }
  WORD dll_characteristics() const { return dll_characteristics_; }
  DWORD entry_point() const { return entry_point_; }
  ULONGLONG image_base() const { return image_base_; }
  DWORD image_size() const { return image_size_; }
  const IMAGE_DATA_DIRECTORY& directory(int index) const { return directories_[index]; }

  // The section that holds an address relative to the image, or null.
  const IMAGE_SECTION_HEADER* SectionOf(DWORD rva) const {
    for (const auto& s : sections_) {
      if (rva >= s.VirtualAddress && rva < s.VirtualAddress + std::max(s.Misc.VirtualSize, s.SizeOfRawData)) {
        return &s;
      }
    }
    return nullptr;
  }

  template <typename T>
  bool CopyAt(DWORD rva, T* out) const {
    const IMAGE_SECTION_HEADER* s = SectionOf(rva);
    return s && Copy(s->PointerToRawData + (rva - s->VirtualAddress), out);
  }

  std::string StringAt(DWORD rva) const {
    std::string text;
    for (char c = 0; CopyAt(rva, &c) && c; ++rva) {
      text += c;
    }
    return text;
  }

 private:
  template <typename T>
  bool Copy(size_t offset, T* out) const {
    if (offset + sizeof(T) > bytes_.size()) {
      return false;
    }
    std::memcpy(out, bytes_.data() + offset, sizeof(T));
    return true;
  }
  template <typename Header>
  void Take(const Header& h) {
    dll_characteristics_ = h.DllCharacteristics;
    entry_point_ = h.AddressOfEntryPoint;
    image_base_ = h.ImageBase;
    image_size_ = h.SizeOfImage;
    std::memcpy(directories_, h.DataDirectory, sizeof directories_);
  }

  std::vector<uint8_t> bytes_;
  bool valid_ = false;
  IMAGE_FILE_HEADER file_ = {};
  WORD dll_characteristics_ = 0;
  DWORD entry_point_ = 0;
  ULONGLONG image_base_ = 0;
  DWORD image_size_ = 0;
  IMAGE_DATA_DIRECTORY directories_[IMAGE_NUMBEROF_DIRECTORY_ENTRIES] = {};
  std::vector<IMAGE_SECTION_HEADER> sections_;
};

using FileForm = EachBuild;
VANTEL_EACH_BUILD(FileForm);

TEST_P(FileForm, IsARelocatableDllWithDataExecutionPrevention) {
  const PeFile pe(ReadWholeFile(build().path));
  ASSERT_TRUE(pe.valid());
  const WORD machine = GetParam() == Build::kShipped32AsData ? IMAGE_FILE_MACHINE_I386 : IMAGE_FILE_MACHINE_AMD64;
  EXPECT_EQ(pe.file().Machine, machine);
  EXPECT_TRUE(pe.file().Characteristics & IMAGE_FILE_DLL);
  // Without relocation records the image can still load anywhere, since nothing in it holds
  // an address; with the flag set it could not.
  EXPECT_FALSE(pe.file().Characteristics & IMAGE_FILE_RELOCS_STRIPPED);
  EXPECT_TRUE(pe.dll_characteristics() & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE);
  EXPECT_TRUE(pe.dll_characteristics() & IMAGE_DLLCHARACTERISTICS_NX_COMPAT);
}

TEST_P(FileForm, ExportDirectoryNamesTheModuleAndExportsNothing) {
  const PeFile pe(ReadWholeFile(build().path));
  ASSERT_TRUE(pe.valid());
  const IMAGE_DATA_DIRECTORY& exports = pe.directory(IMAGE_DIRECTORY_ENTRY_EXPORT);
  ASSERT_NE(exports.VirtualAddress, 0u) << "no export directory";
  IMAGE_EXPORT_DIRECTORY directory = {};
  ASSERT_TRUE(pe.CopyAt(exports.VirtualAddress, &directory));
  EXPECT_EQ(pe.StringAt(directory.Name), kModuleName);
  EXPECT_EQ(directory.NumberOfFunctions, 0u);
  EXPECT_EQ(directory.NumberOfNames, 0u);
}

// Nothing is imported, so the entry function can call nothing.
TEST_P(FileForm, ImportsNothing) {
  const PeFile pe(ReadWholeFile(build().path));
  ASSERT_TRUE(pe.valid());
  const IMAGE_DATA_DIRECTORY& imports = pe.directory(IMAGE_DIRECTORY_ENTRY_IMPORT);
  if (imports.VirtualAddress != 0) {
    IMAGE_IMPORT_DESCRIPTOR first = {};
    ASSERT_TRUE(pe.CopyAt(imports.VirtualAddress, &first));
    EXPECT_EQ(first.Name, 0u) << "imports from " << pe.StringAt(first.Name);
  }
  EXPECT_EQ(pe.directory(IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT).VirtualAddress, 0u);
  EXPECT_EQ(pe.directory(IMAGE_DIRECTORY_ENTRY_TLS).VirtualAddress, 0u) << "no thread-local start-up code";
  const IMAGE_SECTION_HEADER* code = pe.SectionOf(pe.entry_point());
  ASSERT_NE(code, nullptr);
  EXPECT_TRUE(code->Characteristics & IMAGE_SCN_MEM_EXECUTE);
}

// ---------------------------------------------------------------------------------------------
// The 64-bit build, run: its entry function is the same source as the shipped one.

using EntryFunction = BOOL(WINAPI*)(HINSTANCE, DWORD, LPVOID);

EntryFunction EntryOf(HMODULE module) {
  const auto* base = reinterpret_cast<const uint8_t*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  return reinterpret_cast<EntryFunction>(const_cast<uint8_t*>(base) + nt->OptionalHeader.AddressOfEntryPoint);
}

TEST(RunningModule, EntryFunctionReturnsTrueForEveryReason) {
  const LoadedBuild& test = Load(Build::kTest64AsModule);
  ASSERT_NE(test.module, nullptr);
  const EntryFunction entry = EntryOf(test.module);
  for (DWORD reason : {DLL_PROCESS_ATTACH, DLL_THREAD_ATTACH, DLL_THREAD_DETACH, DLL_PROCESS_DETACH}) {
    EXPECT_TRUE(entry(reinterpret_cast<HINSTANCE>(test.module), reason, nullptr)) << "reason " << reason;
  }
}

// A copy loaded while the image's preferred address is taken lands elsewhere and works there.
TEST(RunningModule, LoadsWhereverItsPreferredAddressIsTaken) {
  const LoadedBuild& test = Load(Build::kTest64AsModule);
  ASSERT_NE(test.module, nullptr);
  const PeFile pe(ReadWholeFile(test.path));
  ASSERT_TRUE(pe.valid());
  auto* preferred = reinterpret_cast<void*>(pe.image_base());
  // Usually the first copy already sits there; otherwise the address is reserved here.
  void* reserved = ::VirtualAlloc(preferred, pe.image_size(), MEM_RESERVE, PAGE_NOACCESS);
  MEMORY_BASIC_INFORMATION at = {};
  ASSERT_TRUE(::VirtualQuery(preferred, &at, sizeof at));
  ASSERT_NE(at.State, static_cast<DWORD>(MEM_FREE));

  wchar_t folder[MAX_PATH] = {};
  ASSERT_GT(::GetTempPathW(MAX_PATH, folder), 0u);
  const std::wstring copy = std::wstring(folder) + L"VantelRelocated.dll";
  ASSERT_TRUE(::CopyFileW(test.path.c_str(), copy.c_str(), FALSE));
  HMODULE moved = ::LoadLibraryW(copy.c_str());
  EXPECT_NE(moved, nullptr) << "error " << ::GetLastError();
  if (moved) {
    EXPECT_NE(static_cast<void*>(moved), preferred);
    EXPECT_TRUE(EntryOf(moved)(moved, DLL_THREAD_ATTACH, nullptr));
    const auto here = ResourceBytes(moved, RT_MENU, 32012);
    const auto there = ResourceBytes(test.module, RT_MENU, 32012);
    EXPECT_TRUE(!here.empty() && std::equal(here.begin(), here.end(), there.begin(), there.end()));
    ::FreeLibrary(moved);
  }
  ::DeleteFileW(copy.c_str());
  if (reserved) {
    ::VirtualFree(reserved, 0, MEM_RELEASE);
  }
}

}  // namespace
}  // namespace vantel_test
