#!/usr/bin/env python3
"""The launcher's main job, shown on this machine: the sample package, configured as a
vendor would for a loopback update server, started under Wine, twice.
1. The everyday path: the server announces no newer revision, so the launcher starts the
   package's wizard (a stand-in that shows how it was started) and ends.
2. The update path: the server announces a newer revision whose package is signed now with
   a throw-away certificate in the vendor's name. The launcher offers it, downloads it,
   checks the signature, runs it, completes the new wizard's folder, runs the new wizard
   and cleans up.
With DISPLAY set the windows appear there and the update dialog waits for you; without it
they are drawn on a virtual display, the demo answers the dialog itself, and a screenshot of
each state is saved.
    python3 scripts/demo.py --build build/win64 --dist dist"""
import argparse
import os
import pathlib
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))


def shoot(e2e, shots, name):
    envfile = pathlib.Path(e2e.BUILD) / "wine-session.env"
    display = [l.split("=", 1)[1] for l in envfile.read_text().splitlines() if l.startswith("export DISPLAY=")][0]
    shot = shots / f"{name}.png"
    subprocess.run(["import", "-display", display, "-window", "root", str(shot)], check=False)
    print(f"  screenshot: {shot}")


def update_path(e2e, shots, interactive):
    print()
    print("update path: the server offers revision 4, signed in the vendor's name")
    with e2e.Package() as pkg, e2e.UpdateServer() as server:
        ctl = f"{e2e.SERVER_URL}/korva/lx200/Update.ini"
        pkg.set_all_languages(ctl, revision=3)
        for folder in ("English", "Spanish", "French", "Portuguese"):
            (pkg.dir / "res" / folder / "Self.gif").write_bytes(
                e2e.gif([(28, 110, 210), (92, 98, 112), (250, 250, 250)], delay=25))
        server.files["/korva/lx200/Update.ini"] = e2e.control_file(
            "Korva LX-200 Series", f"{e2e.SERVER_URL}/korva/lx200/LX200Setup.exe", "LX200Setup\\Orvend.exe", 4)
        server.files["/korva/lx200/LX200Setup.exe"] = e2e.Signing.package("vendor")
        server.delays["/korva/lx200/LX200Setup.exe"] = 3  # long enough to see the download
        env = {"PKG_FOLDER": "LX200Setup", "PKG_BEHAVIOUR": "quiet-wait", "ORVEND_SHOW_MS": "5000"}
        helper = e2e.start_launcher(pkg, env=env)
        if interactive:
            print("  the dialog is open on your display: choose Yes to fetch the update")
            helper.wait(timeout=900)
        else:
            state = e2e.wait_for_state(lambda s: True, timeout=90)
            print(f"  dialog: {state.get('caption')!r}")
            shoot(e2e, shots, "update-1-prompt")
            e2e.driver("click", "1001")
            e2e.wait_for_state(lambda s: s["controls"]["1002"]["visible"])
            time.sleep(1)
            shoot(e2e, shots, "update-2-downloading")
            e2e.wait_for_state(lambda s: not s["controls"]["1002"]["enabled"])
            shoot(e2e, shots, "update-3-staging")
            pkg.wait_for_records(1, timeout=60)
            time.sleep(1.5)
            shoot(e2e, shots, "update-4-new-wizard")
            helper.wait(timeout=120)
        for program, command_line, cwd in pkg.records():
            print(f"  wizard started: {command_line}")
        print(f"  package runs: {len(pkg.entries('package'))}; temp folder now holds: {pkg.temp_entries()}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=str(ROOT / "build" / "win64"))
    ap.add_argument("--dist", default=str(ROOT / "dist"))
    args = ap.parse_args()
    os.environ["PATHMOOR_BUILD_DIR"] = str(pathlib.Path(args.build).resolve())
    import e2e  # after the build folder is known

    shots = pathlib.Path(args.build) / "demo"
    shots.mkdir(parents=True, exist_ok=True)
    interactive = bool(os.environ.get("DISPLAY"))
    session = ROOT / "scripts" / "wine-session.sh"
    env = dict(os.environ, PATHMOOR_USE_DISPLAY="1" if interactive else "")
    subprocess.run([str(session), "start", e2e.BUILD], check=True, env=env)
    try:
        with e2e.Package() as pkg, e2e.UpdateServer() as server:
            ctl = f"{e2e.SERVER_URL}/korva/lx200/Update.ini"
            pkg.set_all_languages(ctl, revision=3)
            server.files["/korva/lx200/Update.ini"] = e2e.control_file(
                "Korva LX-200 Series", f"{e2e.SERVER_URL}/korva/lx200/LX200Setup.exe", "LX200Setup\\Orvend.exe", 3)
            print(f"package folder: {pkg.dir}")
            print(f"update server:  {e2e.SERVER_URL}/ announces revision 3; the package holds revision 3")
            helper = e2e.start_launcher(pkg, env={"ORVEND_SHOW_MS": "6000"})
            records = pkg.wait_for_records(1, timeout=60)
            if not records:
                print("the wizard was not started")
                return 1
            program, command_line, cwd = records[0]
            print("the launcher started the package's wizard:")
            print(f"  program:      {program}")
            print(f"  command line: {command_line}")
            print(f"  working dir:  {cwd}")
            print(f"server requests: {server.requests}")
            time.sleep(1.5)
            if not interactive:
                envfile = pathlib.Path(e2e.BUILD) / "wine-session.env"
                display = [l.split("=", 1)[1] for l in envfile.read_text().splitlines() if l.startswith("export DISPLAY=")][0]
                shot = shots / "everyday-wizard-started.png"
                subprocess.run(["import", "-display", display, "-window", "root", str(shot)], check=False)
                print(f"screenshot: {shot}")
            helper.wait(timeout=60)
            time.sleep(5)
        update_path(e2e, shots, interactive)
    finally:
        subprocess.run([str(session), "stop", e2e.BUILD], check=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
