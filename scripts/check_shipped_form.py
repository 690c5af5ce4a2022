#!/usr/bin/env python3
"""Checks the form of the shipped 32-bit launcher, which cannot run on this machine: machine
type, subsystem, the embedded manifest, imports limited to DLLs that every Windows has, and
its size. Prints what it measured; exits 1 on the first failed check.
    check_shipped_form.py PATH/TO/Pathmoor.exe"""
import re
import subprocess
import sys

# DLLs of Windows itself; the launcher must need nothing else on a user's machine.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "advapi32.dll", "shell32.dll", "shlwapi.dll",
               "ole32.dll", "oleaut32.dll", "comctl32.dll", "wininet.dll", "urlmon.dll", "wintrust.dll",
               "crypt32.dll", "psapi.dll", "msvcrt.dll", "version.dll", "ws2_32.dll"}
SIZE_AIM = 300 * 1024


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def main(path):
    dump = subprocess.run(["i686-w64-mingw32-objdump", "-p", path], capture_output=True, text=True, check=True).stdout
    if "file format pei-i386" not in dump:
        fail("not a 32-bit x86 Windows program")
    subsystem = re.search(r"^Subsystem\s+(\S+)", dump, re.M)
    if not subsystem or int(subsystem.group(1), 16) != 2:
        fail("not a Windows GUI program")
    imports = sorted({m.lower() for m in re.findall(r"DLL Name: (\S+)", dump)})
    foreign = [d for d in imports if d not in SYSTEM_DLLS]
    if foreign:
        fail(f"imports DLLs that are not part of Windows: {foreign}")
    data = open(path, "rb").read()
    manifest = re.search(rb"<assembly.*?</assembly>", data, re.S)
    if not manifest:
        fail("no manifest")
    text = manifest.group(0).decode("utf-8")
    for needle in ('level="requireAdministrator"', 'uiAccess="false"', 'name="Microsoft.Windows.Common-Controls"',
                   'version="6.0.0.0"', 'processorArchitecture="x86"',
                   "{e2011457-1546-43c5-a5fe-008deee3d3f0}", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"):
        if needle not in text:
            fail(f"manifest lacks {needle}")
    if len(re.findall(r"<supportedOS ", text)) != 2:
        fail("manifest must list exactly two supported systems")
    print(f"size: {len(data)} bytes ({len(data) / 1024:.1f} KiB; aim under {SIZE_AIM // 1024} KiB)")
    print(f"imports: {', '.join(imports)}")
    if len(data) > SIZE_AIM:
        print("note: larger than the size aim")
    print("form: ok")


if __name__ == "__main__":
    main(sys.argv[1])
