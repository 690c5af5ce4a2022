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

    def entries(self, kind):
        """The fields of every recorded line of a kind: "started" (a wizard), "package"
        (the test package) or "file" (a file the wizard saw in its folder)."""
        if not self.record.exists():
            return []
        lines = self.record.read_text(encoding="utf-8").splitlines()
        return [tuple(l.split("\t")[1:]) for l in lines if l.split("\t")[0] == kind]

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
        # The port is fixed by the test build; a server of an earlier scenario may still be
        # closing, so binding is retried for a little while.
        deadline = time.monotonic() + 30
        while True:
            try:
                self._server = _Server((SERVER_HOST, SERVER_PORT), _Handler)
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.5)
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
    """Runs a Windows program under Wine and returns its completed process. Output goes
    through temporary files, not pipes: a background program that Wine starts meanwhile can
    inherit a pipe and keep it open long after the program itself has ended."""
    env = dict(os.environ, LC_ALL=locale, LANG=locale)
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        proc = subprocess.run([str(WINE_RUN), str(BUILD), *map(str, args)], env=env, stdout=out, stderr=err,
                              timeout=timeout, check=False)
        out.seek(0)
        err.seek(0)
        proc.stdout = out.read().decode("utf-8", "replace")
        proc.stderr = err.read().decode("utf-8", "replace")
    if check:
        proc.check_returncode()
    return proc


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


# --- The update dialog: driver, texts, screenshots, signed packages, pictures ---

import json  # noqa: E402
import struct  # noqa: E402

SCREENS = BUILD / "e2e-screens"
SIGNING = SOURCE / "scripts" / "signing"


def driver(*args, timeout=None):
    """Runs one dialog-driver command; returns its JSON answer (or {} when it printed none
    or did not answer in time: a Wine start now and then stalls while another program of
    the session starts, so callers poll rather than wait long in one call)."""
    if timeout is None:
        timeout = 30 + (int(args[1]) // 1000 if args[0] in ("wait", "gone") and len(args) > 1 else 0)
    try:
        out = wine(PROGRAMS / "dialog_driver.exe", *args, check=False, timeout=timeout)
    except subprocess.TimeoutExpired:
        return {}
    lines = [l for l in out.stdout.splitlines() if l.startswith("{")]
    return json.loads(lines[-1]) if lines else {}


def wait_for_state(predicate, timeout=60):
    """Polls the dialog until predicate(state) holds; returns the last state seen."""
    end = time.monotonic() + timeout
    state = {}
    while time.monotonic() < end:
        state = driver("state")
        if "controls" in state and predicate(state):
            return state
        time.sleep(0.3)
    return state


def shown(state):
    """The identifiers of the visible controls, as strings."""
    return sorted(k for k, v in state["controls"].items() if v["visible"])


def screenshot(name):
    envfile = BUILD / "wine-session.env"
    display = [l.split("=", 1)[1] for l in envfile.read_text().splitlines() if l.startswith("export DISPLAY=")][0]
    SCREENS.mkdir(parents=True, exist_ok=True)
    subprocess.run(["import", "-display", display, "-window", "root", str(SCREENS / f"{name}.png")], check=False,
                   capture_output=True, timeout=60)


def sample_texts(folder="English"):
    """The ten texts of a language folder of the sample package, escapes expanded."""
    raw = (SAMPLE / "res" / folder / "uistrings.ini").read_bytes().decode("utf-16")
    texts = {}
    for line in raw.splitlines():
        if "=" in line and not line.startswith(";"):
            key, value = line.split("=", 1)
            texts[key.strip()] = value.replace("\\r", "\r").replace("\\n", "\n").replace("\\t", "\t")
    return texts


class Signing:
    """A throw-away certificate authority made once per run, and packages signed with it."""
    _pki = None

    @classmethod
    def pki(cls):
        if cls._pki is None:
            cls._pki = pathlib.Path(tempfile.mkdtemp(prefix="pathmoor-pki-"))
            subprocess.run([str(SIGNING / "make-test-pki.sh"), str(cls._pki), "KORVA"], check=True, capture_output=True)
        return cls._pki

    @classmethod
    def package(cls, signer, tamper=False):
        """The test package's bytes: signed by `signer` (vendor, vendor-long, other) or
        unsigned (None); with one byte changed after signing when `tamper`."""
        source = PROGRAMS / "test_package.exe"
        if signer is None:
            data = bytearray(source.read_bytes())
        else:
            out = cls.pki() / f"package-{signer}.exe"
            subprocess.run([str(SIGNING / "sign.sh"), str(cls.pki()), signer, str(source), str(out)], check=True,
                           capture_output=True)
            data = bytearray(out.read_bytes())
        if tamper:
            data[len(data) // 3] ^= 0xFF
        return bytes(data)


def gif(frames, size=16, delay=10):
    """An animated GIF of `frames` solid colours (RGB tuples), each filling the picture,
    looping, with `delay` hundredths of a second per frame. Uses codes that never grow past
    the first width (a clear code every two pixels), which every decoder reads."""
    palette = (list(frames) + [(0, 0, 0)] * 4)[:4]
    out = b"GIF89a" + struct.pack("<HHBBB", size, size, 0x81, 0, 0) + b"".join(bytes(c) for c in palette)
    out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    for index in range(len(frames)):
        codes = [4]
        for i in range(size * size):
            codes.append(index)
            if i % 2 == 1:
                codes.append(4)
        codes.append(5)
        bits, nbits, data = 0, 0, bytearray()
        for c in codes:
            bits |= c << nbits
            nbits += 3
            while nbits >= 8:
                data.append(bits & 0xFF)
                bits >>= 8
                nbits -= 8
        if nbits:
            data.append(bits & 0xFF)
        blocks = b"".join(bytes([len(data[i:i + 255])]) + bytes(data[i:i + 255]) for i in range(0, len(data), 255))
        out += b"\x21\xf9\x04\x04" + struct.pack("<H", delay) + b"\x00\x00"
        out += b"\x2c" + struct.pack("<HHHHB", 0, 0, size, size, 0) + b"\x02" + blocks + b"\x00"
    return out + b"\x3b"
