"""Support for the end-to-end scenarios: package folders made for a scenario in folders whose
names hold spaces and letters beyond ASCII, a loopback update server, and runs of the real
64-bit launcher under Wine in the build tree's Wine session (display and prefix)."""
import http.server
import os
import pathlib
import shutil
import socketserver
import subprocess
import tempfile
import threading
import time

SOURCE = pathlib.Path(os.environ.get("PATHMOOR_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
BUILD = pathlib.Path(os.environ.get("PATHMOOR_BUILD_DIR", SOURCE / "build" / "win64"))
LAUNCHER = BUILD / "launcher" / "Pathmoor.exe"
PROGRAMS = BUILD / "tests" / "e2e" / "programs"
WINE_RUN = SOURCE / "scripts" / "wine-run.sh"
SAMPLE = SOURCE / "sample" / "package"

# The win64 test build tests reachability against this origin.
SERVER_HOST, SERVER_PORT = "127.0.0.1", 47831
SERVER_URL = f"http://{SERVER_HOST}:{SERVER_PORT}"


def win_path(path):
    """The Windows form of a Linux path, through Wine's Z: drive."""
    return "Z:" + str(path).replace("/", "\\")


def write_ini(path, text):
    """Writes a settings file as UTF-16 LE with a byte-order mark and CR LF line ends."""
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(("\ufeff" + text.replace("\r\n", "\n").replace("\n", "\r\n")).encode("utf-16-le"))


class Package:
    """A package folder as a user receives it: launcher, res tree, driver package, the
    stand-in wizard; plus a temp folder for the launcher and the file where every started
    wizard records itself. Removed on close."""

    def __init__(self, name="Pkg", with_wizard=True, root=None):
        self.root = pathlib.Path(root or tempfile.mkdtemp(prefix="Pathmoor José Müller "))
        self.dir = self.root / name
        self.temp = self.root / "Temp Zoë"
        self.record = self.root / "orvend-record.txt"
        shutil.copytree(SAMPLE, self.dir)
        shutil.copy2(LAUNCHER, self.dir / "Pathmoor.exe")
        if with_wizard:
            shutil.copy2(PROGRAMS / "Orvend.exe", self.dir / "Orvend.exe")
        self.temp.mkdir(exist_ok=True)

    def close(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    @property
    def launcher(self):
        return self.dir / "Pathmoor.exe"

    def set_language(self, folder, ctl_url, revision=3, drvname=None):
        lines = ["[Alternative Drivers]"]
        if drvname is not None:
            lines.append(f"DRVNAME={drvname}")
        lines += [f"InstallerCtlFile={ctl_url}", f"InstallerRevision={revision}"]
        write_ini(self.dir / "res" / folder / "language.ini", "\n".join(lines) + "\n")

    def set_all_languages(self, ctl_url, revision=3, drvname=None):
        for folder in ("English", "Spanish", "French", "Portuguese"):
            self.set_language(folder, ctl_url, revision, drvname)

    def records(self):
        """One (program path, command line, working folder) per wizard start, in order."""
        if not self.record.exists():
            return []
        out = []
        for line in self.record.read_text(encoding="utf-8").splitlines():
            parts = line.split("\t")
            if parts and parts[0] == "started":
                out.append(tuple(parts[1:4]))
        return out

    def wait_for_records(self, count, timeout=15.0):
        """Waits until `count` wizard starts are recorded; the launcher does not wait for
        the wizard, so its start may come a little after the launcher has ended."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            got = self.records()
            if len(got) >= count:
                return got
            time.sleep(0.2)
        return self.records()

    def temp_entries(self):
        return sorted(p.name for p in self.temp.iterdir())


class _Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        srv = self.server.owner
        srv.requests.append(self.path)
        delay = srv.delays.get(self.path, 0)
        if delay:
            time.sleep(delay)
        body = srv.files.get(self.path)
        if body is None:
            # A dropped connection fails the transfer; Wine would save a 404 page as success.
            self.close_connection = True
            return
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        self.wfile.write(body)

    def do_HEAD(self):
        self.send_response(200)
        self.end_headers()

    def log_message(self, *args):
        pass


class _Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    allow_reuse_address = True
    daemon_threads = True


class UpdateServer:
    """The update server on the loopback address and port of the test build. Serves files
    from memory: files[path] = bytes; delays[path] = seconds before answering."""

    def __init__(self):
        self.files = {"/": b"update server"}
        self.delays = {}
        self.requests = []
        self._server = None

    def start(self):
        self._server = _Server((SERVER_HOST, SERVER_PORT), _Handler)
        self._server.owner = self
        threading.Thread(target=self._server.serve_forever, daemon=True).start()
        return self

    def stop(self):
        if self._server:
            self._server.shutdown()
            self._server.server_close()
            self._server = None

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()


def control_file(drvname, download_url, exe_path, revision):
    return (f"[{drvname}]\r\nDownloadUrl={download_url}\r\nExePath={exe_path}\r\nRevision={revision}\r\n").encode()


def wine(*args, locale="en_US.UTF-8", timeout=180, check=True):
    env = dict(os.environ, LC_ALL=locale, LANG=locale)
    return subprocess.run([str(WINE_RUN), str(BUILD), *map(str, args)], env=env, capture_output=True,
                          timeout=timeout, check=check, text=True, encoding="utf-8", errors="replace")


def spawn_args(package, env=None, wait=True, wait_ms=120000):
    """Arguments of the spawn helper that starts the package's launcher with the package's
    temp folder as TEMP and TMP."""
    args = [PROGRAMS / "e2e_spawn.exe", "--env", f"TEMP={win_path(package.temp)}", "--env",
            f"TMP={win_path(package.temp)}", "--env", f"PATHMOOR_E2E_RECORD={win_path(package.record)}"]
    for k, v in (env or {}).items():
        args += ["--env", f"{k}={v}"]
    args += ["--wait-ms", str(wait_ms)] if wait else ["--no-wait"]
    return args + ["--", win_path(package.launcher)]


def run_launcher(package, locale="en_US.UTF-8", env=None, timeout=180):
    """Runs the package's launcher and waits until it ends. Returns (exit line, seconds)."""
    start = time.monotonic()
    out = wine(*spawn_args(package, env), locale=locale, timeout=timeout)
    lines = [l for l in out.stdout.splitlines() if l.startswith(("exit", "timeout", "error"))]
    return (lines[-1] if lines else out.stdout.strip()), time.monotonic() - start


def start_launcher(package, locale="en_US.UTF-8", env=None):
    """Starts the package's launcher and returns at once (the spawn helper waits for it in
    the background); returns the Popen of the helper."""
    penv = dict(os.environ, LC_ALL=locale, LANG=locale)
    return subprocess.Popen([str(WINE_RUN), str(BUILD), *map(str, spawn_args(package, env))], env=penv,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
