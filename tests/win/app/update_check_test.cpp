// The update check against a loopback server: the control file is fetched into the temp
// folder, read and always deleted afterwards.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/pathmoor_app.h"
#include "win/support/loopback_server.h"
#include "win/support/temp_folder.h"

namespace pathmoor {
namespace {

using test::Exists;
using test::LoopbackServer;
using test::TempFolder;

class UpdateCheck : public testing::Test {
 protected:
  UpdateCheck() {
    app_.m_strTempDir = temp_.path();
    app_.m_strDrvName = L"Vantel Laser 5";
    app_.m_nInstallerRevision = 3;
    app_.m_strInstallerCtlFile = server_.url(L"/ctl/Update.ini");
  }
  std::wstring ControlCopy() const { return temp_ / L"Update.ini"; }

  TempFolder temp_;
  LoopbackServer server_;
  CPathmoorApp app_;
};

TEST_F(UpdateCheck, NewerRevisionIsAnnouncedWithItsValues) {
  server_.Put("/ctl/Update.ini",
              "[Other Driver]\r\nRevision=99\r\n"
              "[Vantel Laser 5]\r\nDownloadUrl=http://h/pkg/Setup%20Pkg.exe\r\nExePath=NewPkg\\Orvend.exe\r\nRevision=4\r\n");
  EXPECT_TRUE(app_.CheckForUpdate());
  EXPECT_EQ(app_.m_strDownloadUrl, L"http://h/pkg/Setup%20Pkg.exe");
  EXPECT_EQ(app_.m_strDownloadFile, temp_ / L"Setup%20Pkg.exe");
  EXPECT_EQ(app_.m_strExePath, L"NewPkg\\Orvend.exe");
  EXPECT_EQ(app_.m_nRevision, 4u);
  EXPECT_FALSE(Exists(ControlCopy()));
}

TEST_F(UpdateCheck, EveryControlFileWithoutANewerUsableRevisionMeansNoUpdate) {
  const struct {
    const char* name;
    const char* body;
  } cases[] = {
      {"equal revision", "[Vantel Laser 5]\r\nDownloadUrl=http://h/p.exe\r\nExePath=N\\O.exe\r\nRevision=3\r\n"},
      {"missing revision", "[Vantel Laser 5]\r\nDownloadUrl=http://h/p.exe\r\nExePath=N\\O.exe\r\n"},
      {"missing DownloadUrl", "[Vantel Laser 5]\r\nExePath=N\\O.exe\r\nRevision=9\r\n"},
      {"missing ExePath", "[Vantel Laser 5]\r\nDownloadUrl=http://h/p.exe\r\nRevision=9\r\n"},
      {"missing section", "[Vantel Laser 6]\r\nDownloadUrl=http://h/p.exe\r\nExePath=N\\O.exe\r\nRevision=9\r\n"},
      {"ExePath climbs out", "[Vantel Laser 5]\r\nDownloadUrl=http://h/p.exe\r\nExePath=..\\..\\O.exe\r\nRevision=9\r\n"},
      {"ExePath absolute", "[Vantel Laser 5]\r\nDownloadUrl=http://h/p.exe\r\nExePath=C:\\Windows\\O.exe\r\nRevision=9\r\n"},
      {"ExePath without folder", "[Vantel Laser 5]\r\nDownloadUrl=http://h/p.exe\r\nExePath=O.exe\r\nRevision=9\r\n"},
      {"package name not a file", "[Vantel Laser 5]\r\nDownloadUrl=http://h/pkg/\r\nExePath=N\\O.exe\r\nRevision=9\r\n"},
  };
  for (const auto& c : cases) {
    server_.Put("/ctl/Update.ini", c.body);
    EXPECT_FALSE(app_.CheckForUpdate()) << c.name;
    EXPECT_FALSE(Exists(ControlCopy())) << c.name << ": the control file must be deleted";
  }
}

TEST_F(UpdateCheck, AnOldFileOfTheSameNameIsReplacedThenDeleted) {
  ASSERT_TRUE(test::WriteBytes(ControlCopy(), "[Vantel Laser 5]\r\nDownloadUrl=http://h/old.exe\r\nExePath=N\\O.exe\r\nRevision=50\r\n"));
  server_.Put("/ctl/Update.ini", "[Vantel Laser 5]\r\nDownloadUrl=http://h/new.exe\r\nExePath=N\\O.exe\r\nRevision=3\r\n");
  EXPECT_FALSE(app_.CheckForUpdate());
  EXPECT_EQ(app_.m_strDownloadUrl, L"http://h/new.exe");
  EXPECT_FALSE(Exists(ControlCopy()));
}

TEST_F(UpdateCheck, AFailedTransferChangesAndDeletesNothing) {
  std::wstring closed_port_url;
  {
    LoopbackServer gone;
    closed_port_url = gone.url(L"/ctl/Update.ini");
  }
  ASSERT_TRUE(test::WriteBytes(ControlCopy(), "left alone"));
  const struct {
    const char* name;
    std::wstring url;
    std::wstring temp;
  } cases[] = {
      {"closed port", closed_port_url, temp_.path()},
      {"unknown path (dropped)", server_.url(L"/ctl/Missing.ini"), temp_.path()},
      {"not a URL", temp_ / L"Update.ini", temp_.path()},
      {"temp folder missing", server_.url(L"/ctl/Update.ini"), temp_ / L"no such folder"},
  };
  server_.Put("/ctl/Update.ini", "[Vantel Laser 5]\r\nDownloadUrl=http://h/p.exe\r\nExePath=N\\O.exe\r\nRevision=9\r\n");
  for (const auto& c : cases) {
    app_.m_strInstallerCtlFile = c.url;
    app_.m_strTempDir = c.temp;
    EXPECT_FALSE(app_.CheckForUpdate()) << c.name;
    EXPECT_EQ(app_.m_strDownloadUrl, L"") << c.name;
    EXPECT_TRUE(Exists(ControlCopy())) << c.name;
  }
}

}  // namespace
}  // namespace pathmoor
