"""The package checker's prediction against the real launcher: for a package and its control
file, the host-built checker says what the launcher will do for English users; the launcher,
run under Wine in the same package, must then do exactly that."""
import json
import os
import subprocess
import tempfile
import time
import unittest

from e2e import (BUILD, PROGRAMS, SERVER_URL, WINE_RUN, Package, UpdateServer, control_file, run_launcher, shown,
                 start_launcher, win_path)

DRV = "Korva LX-200 Series"  # the sample's .dvf names it
CTL = "/ctl/Update.ini"
PKG = "/pkg/LX200Setup.exe"
YES, CANCEL = "1001", "1002"
CHECKER = BUILD.parent / "host" / "tools" / "package_check" / "package_check"


def check(package, control):
    """Runs the host checker on the package with a control file (a path or URL); returns the
    report and the outcome it predicts for the English folder."""
    out = subprocess.run([str(CHECKER), "--json", "--control", str(control), str(package.dir)], capture_output=True,
                         text=True, encoding="utf-8", timeout=60)
    report = json.loads(out.stdout)
    english = [f for f in report["folders"] if f["folder"] == "English"][0]
    return report, english["outcome"]


def codes(report):
    return {f["code"] for f in report["findings"] if f["severity"] != "note"}


def drive(*args):
    """One dialog-driver command; its JSON answer, or {}. The answer goes through a file, not a
    pipe: a Wine background process started meanwhile can inherit the program's output and keep
    a pipe open long after the program ended (seen after the launcher's first download)."""
    env = dict(os.environ, LC_ALL="en_US.UTF-8", LANG="en_US.UTF-8")
    with tempfile.TemporaryFile() as out:
        subprocess.run([str(WINE_RUN), str(BUILD), str(PROGRAMS / "dialog_driver.exe"), *args], stdout=out,
                       stderr=subprocess.DEVNULL, env=env, timeout=150)
        out.seek(0)
        lines = [l for l in out.read().decode("utf-8", "replace").splitlines() if l.startswith("{")]
    return json.loads(lines[-1]) if lines else {}


@unittest.skipUnless(CHECKER.exists(), "the host tree's package checker is not built")
class CheckerAgreesWithLauncher(unittest.TestCase):
    def setUp(self):
        self.pkg = Package()
        self.addCleanup(self.pkg.close)
        self.pkg.set_all_languages(SERVER_URL + CTL, revision=3)
        self.server = UpdateServer().start()
        self.addCleanup(self.server.stop)

    def serve(self, exe_path, revision):
        """Publishes a control file for the sample's driver; returns a local copy of it."""
        body = control_file(DRV, SERVER_URL + PKG, exe_path, revision)
        self.server.files[CTL] = body
        local = self.pkg.root / "Update.ini"
        local.write_bytes(body)
        return local

    def assert_wizard_started_directly(self):
        exit_line, _ = run_launcher(self.pkg)
        self.assertEqual(exit_line, "exit 0")
        records = self.pkg.wait_for_records(1)
        self.assertEqual([r[0] for r in records], [win_path(self.pkg.dir / "Orvend.exe")])
        self.assertNotIn(PKG, self.server.requests)

    def dialog_state(self):
        """Starts the launcher, which must show its dialog; returns the dialog's state and
        closes it with its close box, which starts nothing."""
        self.assertEqual(drive("gone", "5000").get("gone"), True, "a dialog of an earlier run is still shown")
        launcher = start_launcher(self.pkg)
        self.addCleanup(self.end, launcher)
        state = drive("wait", "60000")
        self.assertIn("controls", state, "the dialog did not appear")
        drive("closebox")
        self.assertEqual(drive("gone", "90000").get("gone"), True)
        launcher.wait(timeout=60)
        return state

    @staticmethod
    def end(launcher):
        if launcher.poll() is None:
            drive("closebox")
            try:
                launcher.wait(timeout=30)
            except subprocess.TimeoutExpired:
                launcher.kill()
        launcher.stdout.close()

    def test_a_newer_revision_fetched_by_url_is_offered(self):
        self.serve("LX200\\Orvend.exe", 4)
        report, outcome = check(self.pkg, SERVER_URL + CTL)
        self.assertEqual(outcome, "update-dialog")
        self.assertEqual(report["control_file"], SERVER_URL + CTL)
        state = self.dialog_state()
        self.assertIn(YES, shown(state), "the dialog offers the update")
        self.assertEqual(state["caption"], "Korva LX-200 Series - Software Update")

    def test_the_same_revision_starts_the_wizard(self):
        control = self.serve("LX200\\Orvend.exe", 3)
        _, outcome = check(self.pkg, control)
        self.assertEqual(outcome, "wizard")
        self.assert_wizard_started_directly()

    def test_a_refused_exe_path_starts_the_wizard(self):
        control = self.serve("..\\..\\Orvend.exe", 9)
        report, outcome = check(self.pkg, control)
        self.assertEqual(outcome, "wizard")
        self.assertIn("control.exe-path-refused", codes(report))
        self.assert_wizard_started_directly()

    def test_a_broken_settings_chain_shows_the_unsupported_dialog(self):
        (self.pkg.dir / "res" / "English" / "uistrings.ini").unlink()
        control = self.serve("LX200\\Orvend.exe", 4)
        report, outcome = check(self.pkg, control)
        self.assertEqual(outcome, "unsupported-dialog")
        self.assertIn("texts.file-missing", codes(report))
        state = self.dialog_state()
        self.assertIn(CANCEL, shown(state))
        self.assertNotIn(YES, shown(state))
        time.sleep(1)
        self.assertEqual(self.pkg.records(), [])


if __name__ == "__main__":
    unittest.main()
