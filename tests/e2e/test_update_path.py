"""The update dialog end to end: every state it can show, read and clicked by control
identifier, the programs it starts with their command lines, and what it leaves in the
temp folder. Screenshots of the states land in the build tree's e2e-screens folder."""
import time
import unittest

from e2e import (SERVER_URL, Package, Signing, UpdateServer, control_file, driver, gif, sample_texts, screenshot,
                 shown, start_launcher, wait_for_state, win_path, write_ini)

DRV = "Korva LX-200 Series"
TEXTS = sample_texts("English")
CTL = "/ctl/Update.ini"
PKG = "/pkg/LX200 Setup.exe"
NO, YES, CANCEL, MESSAGE, PICTURE = "1000", "1001", "1002", "1003", "1004"


class DialogScenario(unittest.TestCase):
    """A package whose control file offers revision 4 (the package holds 3), a running
    server, and the launcher started in the background."""

    def setUp(self):
        self.pkg = Package()
        self.addCleanup(self.pkg.close)
        self.pkg.set_all_languages(SERVER_URL + CTL, revision=3)
        self.server = UpdateServer().start()
        self.addCleanup(self.server.stop)
        self.server.files[CTL] = control_file(DRV, SERVER_URL + PKG.replace(" ", "%20"), "LX200\\Orvend.exe", 4)
        self.launcher = None

    def tearDown(self):
        if self.launcher and self.launcher.poll() is None:
            driver("closebox")
            try:
                self.launcher.wait(timeout=30)
            except Exception:
                self.launcher.kill()

    def serve_package(self, signer="vendor", tamper=False):
        self.server.files[PKG.replace(" ", "%20")] = Signing.package(signer, tamper)

    def start(self, env=None):
        # The test package unpacks into the folder that the control file's ExePath names.
        self.launcher = start_launcher(self.pkg, env={"PKG_FOLDER": "LX200", **(env or {})})
        state = wait_for_state(lambda s: True, timeout=90)
        self.assertIn("controls", state, "the dialog did not appear")
        return state

    def assert_prompt(self, state):
        self.assertEqual(state["caption"], TEXTS["TitleUpdate"].replace("%s", "Korva LX-200 Series"))
        # The picture control keeps its template look (a small frame) until a picture loads.
        self.assertEqual(shown(state), [NO, YES, MESSAGE, PICTURE])
        self.assertEqual(state["controls"][MESSAGE]["text"], TEXTS["MessageUpdate"])
        self.assertEqual(state["controls"][YES]["text"], TEXTS["YesBtn"])
        self.assertEqual(state["controls"][NO]["text"], TEXTS["NoBtn"])

    def assert_error(self, state):
        self.assertEqual(state["controls"][MESSAGE]["text"], TEXTS["DownloadError"])
        self.assertEqual(shown(state), [NO, YES, MESSAGE])
        self.assertEqual(state["controls"][YES]["text"], TEXTS["RetryBtn"])
        self.assertEqual(state["controls"][NO]["text"], TEXTS["NoBtn"])

    def is_error(self, state):
        return state["controls"][MESSAGE]["text"] == TEXTS["DownloadError"]

    def finish(self, timeout=120):
        end = time.monotonic() + timeout
        while driver("gone", "10000").get("gone") is not True:
            self.assertLess(time.monotonic(), end, "the dialog did not end")
        self.launcher.wait(timeout=60)

    def assert_local_wizard_only(self):
        records = self.pkg.wait_for_records(1)
        self.assertEqual([r[0] for r in records], [win_path(self.pkg.dir / "Orvend.exe")])
        self.assertEqual(records[0][1].strip().strip('"'), records[0][0])


class Unsupported(DialogScenario):
    def test_close_ends_with_nothing_started(self):
        write_ini(self.pkg.dir / "res" / "tulzo.ini", "[STARTUP]\nProductName=Korva LX-200 Series\nOSMajor=99\n")
        state = self.start()
        screenshot("state-1-unsupported")
        self.assertEqual(shown(state), [CANCEL, MESSAGE, PICTURE])
        self.assertEqual(state["controls"][MESSAGE]["text"], TEXTS["MessageOSCap"])
        self.assertEqual(state["controls"][CANCEL]["text"], TEXTS["CloseBtn"])
        # Buttons outside their states change nothing, even when their command arrives.
        for button in (YES, NO):
            driver("command", button)
        self.assertEqual(shown(driver("state")), [CANCEL, MESSAGE, PICTURE])
        driver("click", CANCEL)
        self.finish()
        time.sleep(1)
        self.assertEqual(self.pkg.records(), [])
        self.assertNotIn(CTL, self.server.requests, "no update check on an unsupported system")

    def test_a_chain_that_fails_early_shows_the_same_state_empty(self):
        (self.pkg.dir / "res" / "tulzo.ini").unlink()
        state = self.start()
        self.assertEqual(shown(state), [CANCEL, MESSAGE, PICTURE])
        self.assertEqual(state["controls"][MESSAGE]["text"], "")
        self.assertEqual(state["controls"][CANCEL]["text"], "")
        driver("click", CANCEL)
        self.finish()
        self.assertEqual(self.pkg.records(), [])


class Prompt(DialogScenario):
    def test_no_starts_the_local_wizard(self):
        state = self.start()
        screenshot("state-2-prompt")
        self.assert_prompt(state)
        driver("click", NO)
        self.finish()
        self.assert_local_wizard_only()
        self.assertNotIn(PKG.replace(" ", "%20"), self.server.requests)

    def test_a_second_launcher_exits_at_once_while_the_dialog_is_open(self):
        self.start()
        from e2e import run_launcher
        exit_line, seconds = run_launcher(self.pkg)
        self.assertEqual(exit_line, "exit 0")
        self.assertLess(seconds, 8)
        self.assertEqual(self.server.requests.count(CTL), 1)
        driver("click", NO)
        self.finish()
        self.assertEqual(len(self.pkg.wait_for_records(1)), 1)


class Transfer(DialogScenario):
    def test_a_failed_transfer_shows_the_error_and_retry_succeeds(self):
        self.start()
        driver("click", YES)  # the package is not served yet: the connection is dropped
        state = wait_for_state(self.is_error)
        screenshot("state-5-error")
        self.assert_error(state)
        self.serve_package("vendor")
        driver("click", YES)
        self.finish()
        starts = self.pkg.wait_for_records(1)
        self.assertEqual(len(starts), 1)
        self.assertTrue(starts[0][0].endswith("\\LX200\\Orvend.exe"), starts)

    def test_cancel_during_the_transfer_starts_the_local_wizard_at_once(self):
        self.serve_package("vendor")
        self.server.delays[PKG.replace(" ", "%20")] = 20
        self.start()
        driver("click", YES)
        state = wait_for_state(lambda s: s["controls"][MESSAGE]["text"] == TEXTS["MessageDownload"])
        screenshot("state-3-downloading")
        self.assertEqual(shown(state), [CANCEL, MESSAGE, PICTURE])
        self.assertEqual(state["controls"][CANCEL]["text"], TEXTS["CancelBtn"])
        self.assertTrue(state["controls"][CANCEL]["enabled"])
        started = time.monotonic()
        driver("click", CANCEL)
        self.finish()
        self.assertLess(time.monotonic() - started, 15, "the dialog must not wait for the transfer")
        self.assert_local_wizard_only()
        self.assertEqual(self.pkg.entries("package"), [])


class VendorGate(DialogScenario):
    def test_packages_that_are_not_the_vendors_are_never_run(self):
        for name, signer, tamper in (("other publisher", "other", False), ("changed byte", "vendor", True),
                                     ("unsigned", None, False)):
            with self.subTest(name):
                self.serve_package(signer, tamper)
                if self.launcher is None:
                    self.start()
                driver("click", YES)
                self.assertTrue(self.is_error(wait_for_state(self.is_error)), name)
                self.assertEqual(self.pkg.entries("package"), [], f"{name}: the package must never run")
                self.assertIn("LX200%20Setup.exe", self.pkg.temp_entries(), "the rejected file stays")
                # Back to a fresh error state for the next case: Retry leaves it first.
        driver("click", NO)
        self.finish()
        self.assert_local_wizard_only()


class Staging(DialogScenario):
    def test_a_vendor_package_is_staged_completed_run_and_cleaned_up(self):
        self.serve_package("vendor-long")  # the vendor name inside a longer, mixed-case signer name
        env = {"PKG_NO_WIZARD": "1", "PKG_OWN_RES": "1", "PKG_BEHAVIOUR": "quiet-wait", "ORVEND_LIST": "1"}
        self.start(env)
        driver("click", YES)
        state = wait_for_state(lambda s: not s["controls"][CANCEL]["enabled"] or self.is_error(s))
        screenshot("state-4-staging")
        self.assertEqual(shown(state), [CANCEL, MESSAGE, PICTURE])
        self.assertFalse(state["controls"][CANCEL]["enabled"])
        self.assertEqual(state["controls"][MESSAGE]["text"], TEXTS["MessageDownload"])
        self.finish()

        packages = self.pkg.entries("package")
        self.assertEqual(len(packages), 1)
        self.assertTrue(packages[0][2].endswith("show=0"), "the package runs hidden")
        self.assertEqual(packages[0][1].strip(), '"' + packages[0][0] + '"', "the package path is quoted")

        starts = self.pkg.wait_for_records(1)
        self.assertEqual(len(starts), 1)
        staged = win_path(self.pkg.temp / "LX200")
        self.assertEqual(starts[0][0], staged + "\\Orvend.exe")
        self.assertEqual(starts[0][1], f'"{staged}\\Orvend.exe" /PATH="{win_path(self.pkg.dir)}"')

        # What the new wizard saw: the launcher's wizard and every resource file it lacked,
        # and the package's own text file left as the package made it.
        seen = {path: int(size) for path, size in self.pkg.entries("file")}
        own = {str(p.relative_to(self.pkg.dir / "res")).replace("/", "\\"): p.stat().st_size
               for p in (self.pkg.dir / "res").rglob("*") if p.is_file()}
        self.assertIn("Orvend.exe", seen)
        for rel, size in own.items():
            self.assertIn("res\\" + rel, seen)
            if rel != "English\\uistrings.ini":
                self.assertEqual(seen["res\\" + rel], size, rel)
        self.assertEqual(seen["res\\English\\uistrings.ini"], len("[STARTUP]\r\nTitleUpdate=Package's own text\r\n"))

        self.assertTrue(self.pkg.temp.is_dir(), "the temp folder itself is kept")
        self.assertEqual(self.pkg.temp_entries(), [], "staged folder and package are removed")

    def test_a_package_that_stops_answering_is_ended_by_the_watchdog(self):
        self.serve_package("vendor")
        self.start({"PKG_BEHAVIOUR": "hang"})
        started = time.monotonic()
        driver("click", YES)
        self.finish()
        self.assertGreater(time.monotonic() - started, 10, "the probe waits 10 s for an answer")
        starts = self.pkg.wait_for_records(1)
        self.assertEqual(len(starts), 1, "the run counts as done and the new wizard runs")
        self.assertEqual(self.pkg.temp_entries(), [])

    def test_escape_in_the_staging_state_ends_the_dialog(self):
        self.serve_package("vendor")
        self.start({"PKG_BEHAVIOUR": "quiet-wait"})
        driver("click", YES)
        wait_for_state(lambda s: not s["controls"][CANCEL]["enabled"])
        driver("escape")
        self.finish(timeout=20)
        time.sleep(4)
        self.assertEqual(self.pkg.records(), [], "no wizard after Escape")


class Picture(DialogScenario):
    def test_the_picture_animates_while_downloading_and_is_cleared_on_error(self):
        (self.pkg.dir / "res" / "English" / "Self.gif").write_bytes(gif([(255, 0, 0), (0, 0, 255)], delay=20))
        self.server.delays[PKG.replace(" ", "%20")] = 6  # not served: dropped after the delay
        self.start()
        driver("click", YES)
        wait_for_state(lambda s: s["controls"][MESSAGE]["text"] == TEXTS["MessageDownload"])
        sums = {driver("checksum", PICTURE)["checksum"] for _ in range(6)}
        self.assertGreater(len(sums), 1, "the frames change while the transfer runs")
        state = wait_for_state(self.is_error)
        self.assertFalse(state["controls"][PICTURE]["visible"])
        driver("click", NO)
        self.finish()

    def test_without_a_picture_the_states_work_the_same(self):
        state = self.start()
        driver("click", YES)
        state = wait_for_state(self.is_error)
        self.assert_error(state)
        self.assertFalse(state["controls"][PICTURE]["visible"])
        driver("click", NO)
        self.finish()
        self.assert_local_wizard_only()


if __name__ == "__main__":
    unittest.main()
