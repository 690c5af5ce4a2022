#!/usr/bin/env python3
"""Measures the launcher's start-up on its everyday offline path: the time from the
creation of its process to the start of the package's wizard, against the time from the
creation to the end of an empty 64-bit program, both under the same Wine session. A
benchmark, not a test: it prints medians and their ratio.
    python3 tests/e2e/measure_startup.py [--runs N]   (after make build)"""
import argparse
import statistics
import subprocess

import e2e


def created_time(stdout, key):
    for line in stdout.splitlines():
        if line.startswith(key + " "):
            return int(line.split()[1])
    raise RuntimeError(f"no '{key}' in {stdout!r}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=15)
    args = ap.parse_args()
    session = e2e.SOURCE / "scripts" / "wine-session.sh"
    subprocess.run([str(session), "start", str(e2e.BUILD)], check=True)
    try:
        empty, launcher = [], []
        for _ in range(args.runs):
            out = e2e.wine(e2e.PROGRAMS / "e2e_spawn.exe", "--", e2e.win_path(e2e.PROGRAMS / "e2e_empty.exe")).stdout
            empty.append((created_time(out, "ended") - created_time(out, "created")) / 1e4)
            with e2e.Package() as pkg:
                pkg.set_all_languages(f"{e2e.SERVER_URL}/ctl/Update.ini")  # nothing listens: offline
                out = e2e.wine(*e2e.spawn_args(pkg)).stdout
                records = pkg.wait_for_records(1)
                line = pkg.record.read_text(encoding="utf-8").splitlines()[0]
                launcher.append((int(line.split("\t")[4]) - created_time(out, "created")) / 1e4)
                assert records
        e, l = statistics.median(empty), statistics.median(launcher)
        print(f"empty program, creation to end:        median {e:.1f} ms over {args.runs} runs")
        print(f"launcher, creation to the wizard start: median {l:.1f} ms over {args.runs} runs")
        print(f"ratio: {l / e:.2f}")
    finally:
        subprocess.run([str(session), "stop", str(e2e.BUILD)], check=False)


if __name__ == "__main__":
    main()
