// The library's inventory as the driver's code meets it: which types and identifiers exist,
// in which language, and that a lookup by identifier alone finds them.
#include <set>

#include "vantel_builds.h"

namespace vantel_test {
namespace {

constexpr WORD kToolbarType = 241;
constexpr WORD kCassette1PaperNamesType = 1030;
constexpr WORD kRearFeedPaperNamesType = 1031;

struct OwnedType {
  LPCWSTR type;
  std::set<WORD> ids;
};

// Every type of the library except the dialogs and string tables, with all its identifiers.
const std::vector<OwnedType>& OwnedInventory() {
  static const std::vector<OwnedType> inventory = {
      {RT_MENU, {32012, 32031, 32032}},
      {RT_BITMAP, {32012, 32016, 32017, 32019, 32021, 32026, 32027, 32030, 32031}},
      {RT_CURSOR, {1, 2}},
      {RT_GROUP_CURSOR, {32014, 32029}},
      {RT_ACCELERATOR, {32012}},
      {MAKEINTRESOURCEW(kToolbarType), {32012, 32021, 32031}},
      {MAKEINTRESOURCEW(kCassette1PaperNamesType), {1020}},
      {MAKEINTRESOURCEW(kRearFeedPaperNamesType), {1021}},
      {RT_VERSION, {1}},
  };
  return inventory;
}

// Types whose identifiers are catalogued with the dialogs and strings; here only their
// language is checked.
const std::set<std::wstring>& CataloguedTypes() {
  static const std::set<std::wstring> types = {ResourceName(RT_DIALOG), ResourceName(RT_STRING)};
  return types;
}

using Inventory = EachBuild;
VANTEL_EACH_BUILD(Inventory);

TEST_P(Inventory, EveryResourceIsAzerbaijaniLatinAndInNoOtherLanguage) {
  const auto all = AllResources(module());
  ASSERT_FALSE(all.empty());
  std::map<std::pair<std::wstring, std::wstring>, std::set<WORD>> languages;
  for (const auto& [key, bytes] : all) {
    languages[{std::get<0>(key), std::get<1>(key)}].insert(std::get<2>(key));
  }
  for (const auto& [entry, found] : languages) {
    EXPECT_EQ(found, std::set<WORD>{kAzeriLatin})
        << "type " << Narrow(entry.first) << ", name " << Narrow(entry.second);
  }
}

TEST_P(Inventory, TypesAndIdentifiersAreExactlyTheListedOnes) {
  std::map<std::wstring, std::set<std::wstring>> found;
  for (const auto& [key, bytes] : AllResources(module())) {
    found[std::get<0>(key)].insert(std::get<1>(key));
  }
  for (const OwnedType& owned : OwnedInventory()) {
    const std::wstring type = ResourceName(owned.type);
    std::set<std::wstring> expected;
    for (WORD id : owned.ids) {
      expected.insert(ResourceName(MAKEINTRESOURCEW(id)));
    }
    EXPECT_EQ(found[type], expected) << "type " << Narrow(type);
    found.erase(type);
  }
  // What is left must be the catalogued types, and they are numbered too.
  for (const auto& [type, names] : found) {
    EXPECT_TRUE(CataloguedTypes().contains(type)) << "unexpected resource type " << Narrow(type);
    for (const std::wstring& name : names) {
      EXPECT_EQ(name.front(), L'#') << "type " << Narrow(type) << " has a resource named by text: " << Narrow(name);
    }
  }
}

TEST_P(Inventory, LookupByIdentifierAloneFindsItWhateverTheThreadLanguage) {
  const LANGID before_ui = ::GetThreadUILanguage();
  const LCID before_locale = ::GetThreadLocale();
  const LANGID thread_languages[] = {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                                     MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN),
                                     MAKELANGID(LANG_TURKISH, SUBLANG_TURKISH_TURKEY), kAzeriLatin};
  for (LANGID language : thread_languages) {
    ::SetThreadUILanguage(language);
    ::SetThreadLocale(MAKELCID(language, SORT_DEFAULT));
    for (const OwnedType& owned : OwnedInventory()) {
      for (WORD id : owned.ids) {
        EXPECT_EQ(::FindResourceW(module(), MAKEINTRESOURCEW(id), owned.type),
                  ::FindResourceExW(module(), owned.type, MAKEINTRESOURCEW(id), kAzeriLatin))
            << "thread language " << std::hex << language << ", type " << Narrow(ResourceName(owned.type))
            << ", id " << std::dec << id;
      }
    }
  }
  ::SetThreadUILanguage(before_ui);
  ::SetThreadLocale(before_locale);
}

TEST(BothBuilds, DataFileAndModuleHoldTheSameResources) {
  const LoadedBuild& shipped = Load(Build::kShipped32AsData);
  const LoadedBuild& test = Load(Build::kTest64AsModule);
  ASSERT_NE(test.module, nullptr) << "the 64-bit Vantel.dll of this tree cannot be loaded";
  if (!shipped.module) {
    GTEST_SKIP() << "the 32-bit Vantel.dll is not there: build the win32 tree to compare it";
  }
  const auto as_data = AllResources(shipped.module);
  const auto as_module = AllResources(test.module);
  for (const auto& [key, bytes] : as_data) {
    const auto other = as_module.find(key);
    const std::string where = Narrow(std::get<0>(key)) + " " + Narrow(std::get<1>(key));
    if (other == as_module.end()) {
      ADD_FAILURE() << where << " exists only in the 32-bit build";
    } else {
      EXPECT_TRUE(bytes == other->second) << where << " differs between the builds";
    }
  }
  for (const auto& [key, bytes] : as_module) {
    EXPECT_TRUE(as_data.contains(key)) << Narrow(std::get<0>(key)) << " " << Narrow(std::get<1>(key))
                                       << " exists only in the 64-bit build";
  }
}

}  // namespace
}  // namespace vantel_test
