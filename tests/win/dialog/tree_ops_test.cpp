// Staging's folder operations and process run on real folders under the temp folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "dialog/process_run.h"
#include "dialog/tree_ops.h"
#include "win/support/temp_folder.h"

namespace pathmoor {
namespace {

using test::Exists;
using test::TempFolder;
using test::WriteBytes;

std::string ReadAll(const std::wstring& path) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return "<missing>";
  char buffer[256];
  DWORD n = 0;
  ::ReadFile(h, buffer, sizeof(buffer), &n, nullptr);
  ::CloseHandle(h);
  return std::string(buffer, n);
}

TEST(CopyTree, AddsWhatIsMissingAndReplacesNothing) {
  TempFolder root;
  ASSERT_TRUE(WriteBytes(root / L"src\\a.ini", "launcher a"));
  ASSERT_TRUE(WriteBytes(root / L"src\\Français\\b.ini", "launcher b"));
  ASSERT_TRUE(WriteBytes(root / L"src\\Français\\c.ini", "launcher c"));
  ASSERT_TRUE(WriteBytes(root / L"dst\\Français\\b.ini", "package b"));

  EXPECT_TRUE(CopyTree(root / L"dst", root / L"src"));
  EXPECT_EQ(ReadAll(root / L"dst\\a.ini"), "launcher a");
  EXPECT_EQ(ReadAll(root / L"dst\\Français\\b.ini"), "package b");
  EXPECT_EQ(ReadAll(root / L"dst\\Français\\c.ini"), "launcher c");

  // Folders that cannot be listed: nothing copied, no failure.
  EXPECT_TRUE(CopyTree(root / L"dst", root / L"no such source"));
}

TEST(EnsureDirectory, NeedsTheSourceAndCreatesOneLevel) {
  TempFolder root;
  ASSERT_TRUE(WriteBytes(root / L"src\\x", "x"));
  EXPECT_FALSE(EnsureDirectory(root / L"new", root / L"missing source"));
  EXPECT_FALSE(Exists(root / L"new"));
  EXPECT_TRUE(EnsureDirectory(root / L"new", root / L"src"));
  EXPECT_TRUE(EnsureDirectory(root / L"new", root / L"src"));  // exists already
  EXPECT_FALSE(EnsureDirectory(root / L"a\\b", root / L"src"));  // one level only
}

TEST(DeleteTree, RemovesTheWholeTree) {
  TempFolder root;
  ASSERT_TRUE(WriteBytes(root / L"staged\\Orvend.exe", "w"));
  ASSERT_TRUE(WriteBytes(root / L"staged\\res\\English\\u.ini", "u"));
  EXPECT_TRUE(DeleteTree(root / L"staged"));
  EXPECT_FALSE(Exists(root / L"staged"));
  EXPECT_TRUE(Exists(root.path()));
}

// A package could leave links in the staged folder that point at the user's files.
TEST(TreeOps, NeverPassThroughALink) {
  TempFolder root;
  ASSERT_TRUE(WriteBytes(root / L"precious\\keep.txt", "keep"));
  ASSERT_TRUE(WriteBytes(root / L"staged\\file.txt", "f"));
  // Wine 8 reports success for CreateSymbolicLinkW but makes no link; the test then has
  // nothing to check and says so.
  if (!::CreateSymbolicLinkW((root / L"staged\\link").c_str(), (root / L"precious").c_str(),
                             SYMBOLIC_LINK_FLAG_DIRECTORY) ||
      !Exists(root / L"staged\\link")) {
    GTEST_SKIP() << "this platform cannot make a folder link here";
  }
  ASSERT_TRUE(WriteBytes(root / L"src\\link\\new.txt", "would land in precious"));

  // Copying into a tree whose folder is a link fails rather than writing through it.
  EXPECT_FALSE(CopyTree(root / L"staged", root / L"src"));
  EXPECT_FALSE(Exists(root / L"precious\\new.txt"));

  // Deleting removes the link itself and leaves its target as it was.
  EXPECT_TRUE(DeleteTree(root / L"staged"));
  EXPECT_FALSE(Exists(root / L"staged"));
  EXPECT_EQ(ReadAll(root / L"precious\\keep.txt"), "keep");
}

TEST(RunAndWait, RunsQuotedProgramsAndRefusesLinesThatDoNotFit) {
  wchar_t system[MAX_PATH];
  ::GetSystemDirectoryW(system, MAX_PATH);
  const std::wstring cmd = std::wstring(system) + L"\\cmd.exe";
  TempFolder root;
  const std::wstring marker = root / L"ran.txt";
  EXPECT_TRUE(RunAndWait(cmd, L"\"" + cmd + L"\" /c echo x> \"" + marker + L"\"", true));
  EXPECT_TRUE(Exists(marker)) << "RunAndWait returns once the process has ended";

  const std::wstring too_long = L"\"" + cmd + L"\" /c rem " + std::wstring(300, L'x');
  EXPECT_FALSE(RunAndWait(cmd, too_long, true));
  EXPECT_FALSE(RunAndWait(root / L"missing.exe", L"\"" + (root / L"missing.exe") + L"\"", true));
}

}  // namespace
}  // namespace pathmoor
