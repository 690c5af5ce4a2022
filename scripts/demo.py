#!/usr/bin/env python3
"""The launcher's main job, shown on this machine: the sample package, configured as a
vendor would for a loopback update server, started under Wine. The server announces no
newer revision, so the launcher starts the package's wizard (a stand-in that shows how it
was started) and ends. With DISPLAY set the windows appear there; without it they are drawn
on a virtual display and a screenshot is saved.
    python3 scripts/demo.py --build build/win64 --dist dist"""
import argparse
import os
import pathlib
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))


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
    finally:
        subprocess.run([str(session), "stop", e2e.BUILD], check=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
