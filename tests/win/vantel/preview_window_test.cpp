// The print preview window's menus, accelerators and toolbar layouts, read from the raw
// resources and, where the platform has a loader for them, through that loader too.
#include <algorithm>

#include "vantel_builds.h"

namespace vantel_test {
namespace {

constexpr WORD kToolbarType = 241;
constexpr WORD kFullPreview = 32012;   // with the watermark commands
constexpr WORD kPlainPreview = 32031;  // without them
constexpr WORD kPrintBar = 32021;
constexpr WORD kPageListMenu = 32032;

// ---------------------------------------------------------------------------------------------
// Menus

struct MenuItem {
  std::wstring text;
  UINT id = 0;
  bool checked = false;
  bool is_popup = false;
  std::vector<MenuItem> items;  // of a pop-up
  bool operator==(const MenuItem&) const = default;
};
using Menu = std::vector<MenuItem>;

MenuItem Item(UINT id, const wchar_t* text, bool checked = false) { return {text, id, checked, false, {}}; }
MenuItem Popup(const wchar_t* text, Menu items) { return {text, 0, false, true, std::move(items)}; }

void Describe(const Menu& menu, int depth, std::ostream* os) {
  for (const MenuItem& item : menu) {
    *os << "\n" << std::string(2 * depth, ' ');
    if (item.is_popup) {
      *os << "pop-up \"" << Narrow(item.text) << "\"";
      Describe(item.items, depth + 1, os);
    } else {
      *os << item.id << " \"" << Narrow(item.text) << "\"" << (item.checked ? " checked" : "");
    }
  }
}

// Found by GoogleTest for its messages.
void PrintTo(const Menu& menu, std::ostream* os) { Describe(menu, 1, os); }

Menu FullPreviewMenu() {
  const Menu page_selection = {Item(32083, L"Səhifəni sil"), Item(32084, L"Səhifə əlavə et")};
  return {
      Popup(L"Fayl", {Item(57607, L"Sənədi çap et"), Item(32086, L"Çap işini ləğv et")}),
      Popup(L"Görünüş",
            {Popup(L"Alətlər panelini göstər", {Item(32091, L"Standart", true), Item(32092, L"Çap et", true)}),
             Item(32071, L"Çap sahəsi"),
             Popup(L"Miqyas", {Item(32073, L"Ekrana yerləşdir"), Item(32076, L"Maksimal miqyas"),
                               Item(32074, L"Miqyası boyüt"), Item(32075, L"Miqyası kiçilt")}),
             Item(32078, L"Plakat"), Item(32079, L"Böyüt"), Item(32080, L"Növbəti səhifə"),
             Item(32081, L"Əvvəlki səhifə"), Item(32089, L"Keç")}),
      Popup(L"Çap seçimləri", page_selection),
      Popup(L"Su nişanı", {Item(32085, L"Xüsusiyyətlər"), Item(57643, L"İlk.vəz.bər.et")}),
      Popup(L"Yardım", {Item(32087, L"Yardım")}),
  };
}

// The same menu without the watermark pop-up.
Menu PlainPreviewMenu() {
  Menu menu = FullPreviewMenu();
  std::erase_if(menu, [](const MenuItem& item) { return item.text == L"Su nişanı"; });
  return menu;
}

Menu PageListMenu() { return {Popup(L"", {Item(32083, L"Səhifəni sil"), Item(32084, L"Səhifə əlavə et")})}; }

struct MenuCase {
  WORD id;
  Menu (*expected)();
};
constexpr MenuCase kMenus[] = {
    {kFullPreview, FullPreviewMenu}, {kPlainPreview, PlainPreviewMenu}, {kPageListMenu, PageListMenu}};

// Reads a classic menu template. Faults: any flag other than pop-up, end and check mark (no
// separators, no grey or disabled items), a missing end mark, or bytes after the last item.
class MenuTemplateReader {
 public:
  explicit MenuTemplateReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  Menu Read() {
    if (WordAt(bytes_, 0) != 0 || WordAt(bytes_, 2) != 0) {
      faults_.push_back("not a classic menu template header");
      return {};
    }
    at_ = 4;
    Menu menu = ReadLevel();
    if (at_ != bytes_.size()) {
      faults_.push_back(std::to_string(bytes_.size() - at_) + " bytes after the last item");
    }
    return menu;
  }
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  Menu ReadLevel() {
    Menu level;
    while (at_ < bytes_.size()) {
      const uint16_t flags = Word();
      MenuItem item;
      item.is_popup = flags & MF_POPUP;
      item.checked = flags & MF_CHECKED;
      if (flags & ~(MF_POPUP | MF_END | MF_CHECKED)) {
        faults_.push_back("unexpected flags " + std::to_string(flags));
      }
      if (!item.is_popup) {
        item.id = Word();
      }
      while (const uint16_t c = Word()) {
        item.text += static_cast<wchar_t>(c);
      }
      if (item.is_popup) {
        item.items = ReadLevel();
      }
      level.push_back(std::move(item));
      if (flags & MF_END) {
        return level;
      }
    }
    faults_.push_back("a level without an end mark");
    return level;
  }
  uint16_t Word() {
    const uint16_t w = WordAt(bytes_, at_);
    at_ += 2;
    return w;
  }

  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
  std::vector<std::string> faults_;
};

// Reads a loaded menu through the platform's menu functions.
Menu ReadLoadedMenu(HMENU menu) {
  Menu level;
  const int count = ::GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    wchar_t text[256] = {};
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = static_cast<UINT>(std::size(text));
    EXPECT_TRUE(::GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info));
    EXPECT_EQ(info.fType, static_cast<UINT>(MFT_STRING)) << "item " << i;
    MenuItem item;
    item.text = text;
    item.checked = info.fState & MFS_CHECKED;
    item.is_popup = info.hSubMenu != nullptr;
    if (item.is_popup) {
      item.items = ReadLoadedMenu(info.hSubMenu);
    } else {
      item.id = info.wID;
    }
    level.push_back(std::move(item));
  }
  return level;
}

using PreviewMenus = EachBuild;
VANTEL_EACH_BUILD(PreviewMenus);

TEST_P(PreviewMenus, TemplatesHoldEveryItemInOrder) {
  for (const MenuCase& c : kMenus) {
    SCOPED_TRACE("menu " + std::to_string(c.id));
    MenuTemplateReader reader(ResourceBytes(module(), RT_MENU, c.id));
    EXPECT_EQ(reader.Read(), c.expected());
    EXPECT_EQ(reader.faults(), std::vector<std::string>{});
  }
}

TEST_P(PreviewMenus, PlatformLoaderReadsTheSameItems) {
  for (const MenuCase& c : kMenus) {
    SCOPED_TRACE("menu " + std::to_string(c.id));
    HMENU menu = ::LoadMenuW(module(), MAKEINTRESOURCEW(c.id));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ReadLoadedMenu(menu), c.expected());
    ::DestroyMenu(menu);
  }
}

// ---------------------------------------------------------------------------------------------
// Accelerators: Insert and Delete, no modifier keys.

constexpr BYTE kVirtualNoInvert = FVIRTKEY | FNOINVERT;
constexpr uint16_t kLastEntry = 0x80;  // flag of the last entry in the resource
constexpr size_t kAcceleratorEntrySize = 8;

struct Accelerator {
  uint16_t flags;
  uint16_t key;
  uint16_t command;
  bool operator==(const Accelerator&) const = default;
};

void PrintTo(const Accelerator& a, std::ostream* os) {
  *os << "{flags " << a.flags << ", key " << a.key << ", command " << a.command << "}";
}

const std::vector<Accelerator> kAccelerators = {{kVirtualNoInvert, VK_INSERT, 32084},
                                                {kVirtualNoInvert, VK_DELETE, 32083}};

using PreviewAccelerators = EachBuild;
VANTEL_EACH_BUILD(PreviewAccelerators);

TEST_P(PreviewAccelerators, TableHoldsInsertAndDelete) {
  const auto bytes = ResourceBytes(module(), RT_ACCELERATOR, kFullPreview);
  ASSERT_EQ(bytes.size(), kAccelerators.size() * kAcceleratorEntrySize);
  std::vector<Accelerator> entries;
  for (size_t at = 0; at < bytes.size(); at += kAcceleratorEntrySize) {
    uint16_t flags = WordAt(bytes, at);
    const bool last = at + kAcceleratorEntrySize == bytes.size();
    EXPECT_EQ((flags & kLastEntry) != 0, last) << "end mark of entry at " << at;
    flags &= ~kLastEntry;
    entries.push_back({flags, WordAt(bytes, at + 2), WordAt(bytes, at + 4)});
  }
  EXPECT_EQ(entries, kAccelerators);
}

TEST_P(PreviewAccelerators, PlatformLoaderReadsTheSameTable) {
  HACCEL table = ::LoadAcceleratorsW(module(), MAKEINTRESOURCEW(kFullPreview));
  ASSERT_NE(table, nullptr);
  ACCEL copied[4] = {};
  const int count = ::CopyAcceleratorTableW(table, copied, static_cast<int>(std::size(copied)));
  std::vector<Accelerator> entries;
  for (int i = 0; i < count; ++i) {
    entries.push_back({copied[i].fVirt, copied[i].key, copied[i].cmd});
  }
  EXPECT_EQ(entries, kAccelerators);
  ::DestroyAcceleratorTable(table);
}

// ---------------------------------------------------------------------------------------------
// Toolbars: version 1, image width and height, item count, then one command per item (0 is a
// separator); the bitmap with the same identifier holds one image per button.

struct ToolbarCase {
  WORD id;
  std::vector<uint16_t> words;
};

const std::vector<ToolbarCase> kToolbars = {
    {kFullPreview, {1, 21, 18, 13, 32090, 32077, 0, 32073, 32076, 0, 32071, 0, 32085, 57643, 0, 32081, 32080}},
    {kPlainPreview, {1, 21, 18, 10, 32090, 32077, 0, 32073, 32076, 0, 32071, 0, 32081, 32080}},
    {kPrintBar, {1, 76, 15, 2, 57607, 32086}},
};
constexpr size_t kToolbarHeaderWords = 4;
constexpr size_t kBitmapWidthOffset = 4;
constexpr size_t kBitmapHeightOffset = 8;

using PreviewToolbars = EachBuild;
VANTEL_EACH_BUILD(PreviewToolbars);

TEST_P(PreviewToolbars, LayoutsAreTheListedWords) {
  for (const ToolbarCase& c : kToolbars) {
    const auto bytes = ResourceBytes(module(), MAKEINTRESOURCEW(kToolbarType), c.id);
    EXPECT_EQ(bytes.size(), 2 * c.words.size()) << "toolbar " << c.id;
    EXPECT_EQ(ResourceWords(module(), MAKEINTRESOURCEW(kToolbarType), c.id), c.words) << "toolbar " << c.id;
  }
}

// The images are taken one image width apart from the left: the strip holds as many whole
// images as the toolbar has buttons, and any remaining columns (one in 32031) are never shown.
TEST_P(PreviewToolbars, BitmapHoldsOneImagePerButton) {
  for (const ToolbarCase& c : kToolbars) {
    SCOPED_TRACE("toolbar " + std::to_string(c.id));
    const auto layout = ResourceWords(module(), MAKEINTRESOURCEW(kToolbarType), c.id);
    ASSERT_GE(layout.size(), kToolbarHeaderWords);
    const long width = layout[1];
    const long height = layout[2];
    const long buttons = std::count_if(layout.begin() + kToolbarHeaderWords, layout.end(),
                                       [](uint16_t command) { return command != 0; });
    const auto bitmap = ResourceBytes(module(), RT_BITMAP, c.id);
    const long strip_width = static_cast<int32_t>(DwordAt(bitmap, kBitmapWidthOffset));
    EXPECT_EQ(static_cast<int32_t>(DwordAt(bitmap, kBitmapHeightOffset)), height);
    EXPECT_EQ(strip_width / width, buttons) << "strip " << strip_width << " pixels wide";
  }
}

}  // namespace
}  // namespace vantel_test
