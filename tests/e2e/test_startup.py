"""Start-up scenarios that end without the dialog: the everyday path offline and online,
the language folder chosen from the user's locale, a package without its wizard, and the
single-instance rule."""
import shutil
import time
import unittest

from e2e import Package, UpdateServer, control_file, run_launcher, start_launcher, win_path

DRV = "Korva LX-200 Series"  # the sample's .dvf names it


class EverydayPath(unittest.TestCase):
    def setUp(self):
        self.pkg = Package()
        self.addCleanup(self.pkg.close)

    def assert_wizard_started_plainly(self):
        records = self.pkg.wait_for_records(1)
        self.assertEqual(len(records), 1, records)
        program, command_line, _ = records[0]
        self.assertEqual(program, win_path(self.pkg.dir / "Orvend.exe"))
        # Opened by its path with no arguments: the command line is the program alone.
        self.assertEqual(command_line.strip().strip('"'), program)

    def test_offline_starts_the_wizard_with_no_arguments(self):
        # No server listens on the loopback port: not online, and the update check fails.
        self.pkg.set_all_languages("http://127.0.0.1:47831/ctl/Update.ini")
        exit_line, _ = run_launcher(self.pkg)
        self.assertEqual(exit_line, "exit 0")
        self.assert_wizard_started_plainly()
        self.assertEqual(self.pkg.temp_entries(), [])

    def test_online_without_newer_revision_starts_the_wizard_and_removes_the_control_file(self):
        self.pkg.set_all_languages("http://127.0.0.1:47831/ctl/Update.ini", revision=3)
        with UpdateServer() as server:
            server.files["/ctl/Update.ini"] = control_file(DRV, "http://127.0.0.1:47831/pkg/New.exe", "New\\Orvend.exe", 3)
            exit_line, _ = run_launcher(self.pkg)
        self.assertEqual(exit_line, "exit 0")
        self.assertIn("/ctl/Update.ini", server.requests)
        self.assertNotIn("/pkg/New.exe", server.requests)
        self.assert_wizard_started_plainly()
        self.assertEqual(self.pkg.temp_entries(), [])

    def test_a_control_file_whose_exe_path_climbs_out_is_refused(self):
        self.pkg.set_all_languages("http://127.0.0.1:47831/ctl/Update.ini", revision=3)
        with UpdateServer() as server:
            server.files["/ctl/Update.ini"] = control_file(DRV, "http://127.0.0.1:47831/pkg/New.exe", "..\\..\\Orvend.exe", 9)
            run_launcher(self.pkg)
        self.assertNotIn("/pkg/New.exe", server.requests)
        self.assert_wizard_started_plainly()
        self.assertEqual(self.pkg.temp_entries(), [])

    def test_a_package_without_its_wizard_ends_silently(self):
        (self.pkg.dir / "Orvend.exe").unlink()
        exit_line, seconds = run_launcher(self.pkg)
        self.assertEqual(exit_line, "exit 0")
        time.sleep(1)
        self.assertEqual(self.pkg.records(), [])


class LanguageFolder(unittest.TestCase):
    """Each language folder names its own control file, so the request shows which folder
    the launcher read."""

    def test_the_locale_picks_the_folder_with_fallbacks(self):
        cases = [
            ("fr_CA.UTF-8", None, "/ctl/French.ini"),
            ("pt_BR.UTF-8", None, "/ctl/Portuguese.ini"),
            ("es_MX.UTF-8", None, "/ctl/Spanish.ini"),
            ("de_DE.UTF-8", None, "/ctl/English.ini"),
            ("fr_FR.UTF-8", ["French"], "/ctl/English.ini"),
            ("en_US.UTF-8", ["English"], "/ctl/Spanish.ini"),
        ]
        with UpdateServer() as server:
            for locale, removed, expected in cases:
                with self.subTest(locale=locale, removed=removed), Package() as pkg:
                    for folder in ("English", "Spanish", "French", "Portuguese"):
                        pkg.set_language(folder, f"http://127.0.0.1:47831/ctl/{folder}.ini")
                    for folder in removed or []:
                        shutil.rmtree(pkg.dir / "res" / folder)
                    server.requests.clear()
                    run_launcher(pkg, locale=locale)
                    self.assertEqual([r for r in server.requests if r.startswith("/ctl/")], [expected])
                    self.assertEqual(len(pkg.wait_for_records(1)), 1)


class SingleInstance(unittest.TestCase):
    def test_a_second_launcher_of_the_same_path_exits_at_once(self):
        with Package() as pkg, UpdateServer() as server:
            pkg.set_all_languages("http://127.0.0.1:47831/ctl/Update.ini")
            other = Package(name="Pkg2", root=pkg.root)  # same root: the tail ...\Pkg\Pathmoor.exe is not in it
            other.set_all_languages("http://127.0.0.1:47831/ctl/Update.ini")
            # The first launcher waits in its update check until the server answers.
            server.files["/ctl/Update.ini"] = control_file(DRV, "http://127.0.0.1:47831/p.exe", "N\\Orvend.exe", 3)
            server.delays["/ctl/Update.ini"] = 10
            first = start_launcher(pkg)
            self.addCleanup(first.kill)
            deadline = time.monotonic() + 30
            while "/ctl/Update.ini" not in server.requests and time.monotonic() < deadline:
                time.sleep(0.2)
            self.assertEqual(server.requests.count("/ctl/Update.ini"), 1)

            exit_line, seconds = run_launcher(pkg)
            self.assertEqual(exit_line, "exit 0")
            self.assertLess(seconds, 8, "the second instance should not wait for anything")
            self.assertEqual(server.requests.count("/ctl/Update.ini"), 1, "the second instance read no settings")
            self.assertEqual(pkg.records(), [])

            # A copy in a folder whose path does not contain the first one's is no instance.
            run_launcher(other)
            first.wait(timeout=60)
            starts = sorted(r[0] for r in pkg.wait_for_records(2))
            self.assertEqual(starts, sorted([win_path(pkg.dir / "Orvend.exe"), win_path(other.dir / "Orvend.exe")]))


if __name__ == "__main__":
    unittest.main()
