#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installer under Wine, each case in a Wine prefix of its own.

One fresh prefix is made per test run (group "prefix": wineboot, Windows 10);
every case copies it, so each installs into a machine that never saw Vantoli.
The installers of other versions are made from the same binaries with
makensis, some with bytes appended to the binaries (harmless to a PE file) so
that the test can tell which version's file is installed. Usage:
installer_test.py GROUP --base DIR --scratch DIR --makensis PATH --nsi FILE
    --dll FILE --dll-x86 FILE --settings FILE --licence FILE --notices FILE --icon FILE
    --probe EXE --service EXE --service-x86 EXE [--screenshots DIR]
    [release options, see group_chain]
"""

import argparse
import base64
import getpass
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import types

# The update tests' HTTPS server, certificates and check counter.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "settings/src/modes/tests"))
import update_test  # noqa: E402

CATEGORIES = {
    "{34745C63-B2F0-4784-8B67-5E12C8701A31}",  # keyboard
    "{13A016DF-560B-46CD-947A-4C3AF1E0E35D}",  # immersive support
    "{25504FB4-7BAB-4BC1-9C69-CF81890F0EF5}",  # system tray support
    "{046B8C80-1647-40F7-9B21-B93B81AABC1B}",  # display attribute provider
}
DEFAULT_FOLDER = "C:\\Program Files\\Vantoli"
UNATTENDED = ["/SILENT", "/SUPPRESSMSGBOXES", "/NORESTART"]
# `wine reg` is the 32-bit tool where Wine has its 32-bit side, so every use
# names the view that the 64-bit programs read (/reg:64).
# What the installer asks of a folder outside Program Files: Administrators the
# owner; Administrators and SYSTEM full control, Users read and execute, for
# the folder and all in it; nothing inherited from the parent.
FOLDER_SDDL = "O:BAD:PAI(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)(A;OICI;0x1200a9;;;BU)"
# Wine's trace of the security calls (Wine keeps no file permissions, so the
# calls are what can be seen).
SECURITY_TRACE = {"WINEDEBUG": "-all,trace+advapi,trace+security"}


def run(command, env=None, timeout=180, cwd=None):
    # Files, not pipes: programs started under Wine may outlive the command.
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        try:
            code = subprocess.run(command, stdout=out, stderr=err, env=env, timeout=timeout,
                                  cwd=cwd).returncode
        except subprocess.TimeoutExpired:
            code = "timed out"
        out.seek(0)
        err.seek(0)
        return code, out.read().decode(errors="replace"), err.read().decode(errors="replace")


class Prefix:
    """A copy of the base prefix, with its own wineserver."""

    def __init__(self, harness, name):
        self.h = harness
        self.path = harness.scratch / name
        shutil.rmtree(self.path, ignore_errors=True)
        subprocess.run(["cp", "-a", str(harness.base), str(self.path)], check=True)
        self.env = dict(os.environ, WINEPREFIX=str(self.path), WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        self.drive = self.path / "drive_c"

    def wine(self, *args, timeout=180, env=None):
        return run(["wine", *map(str, args)], env=dict(self.env, **(env or {})), timeout=timeout)

    def start(self, *args, env=None):
        with open(os.devnull, "wb") as null:
            return subprocess.Popen(["wine", *map(str, args)], env=dict(self.env, **(env or {})),
                                    stdout=null, stderr=null, stdin=subprocess.DEVNULL)

    def wait(self):
        """Until every process of the prefix has ended."""
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=180)

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)
        self.wait()
        shutil.rmtree(self.path, ignore_errors=True)

    def unix(self, windows_path):
        assert windows_path[:3].upper() == "C:\\", windows_path
        return self.drive / windows_path[3:].replace("\\", "/")

    def state(self):
        code, out, err = self.wine(self.h.args.probe, "state")
        if code != 0:
            raise RuntimeError(f"install_probe state: {code} {err}")
        return json.loads(out)

    def activate(self):
        code, out, _ = self.wine(self.h.args.probe, "activate", env={"LC_ALL": "ne_NP.UTF-8"})
        try:
            return json.loads(out.strip().splitlines()[-1])
        except (IndexError, json.JSONDecodeError):
            return {"error": f"exit {code} {out!r}"}

    def service(self, program, *args):
        """What tsf_installed_service (the 32-bit or 64-bit build) reports."""
        code, out, _ = self.wine(program, *args)
        try:
            return json.loads(out.strip().splitlines()[-1])
        except (IndexError, json.JSONDecodeError):
            return {"error": f"exit {code} {out!r}"}

    def install(self, installer, *switches):
        code, _, _ = self.wine(installer, *switches)
        return code

    def permissions_set(self, installer, *switches):
        """Installs; the exit code, each SetNamedSecurityInfoW call as (path,
        object type, what is set) and each descriptor made from text."""
        code, _, err = self.wine(installer, *switches, env=SECURITY_TRACE)
        calls = [(path.replace("\\\\", "\\"), int(kind), int(parts) & 0xFFFFFFFF) for path, kind, parts in
                 re.findall(r'SetNamedSecurityInfoW L"(.*?)" (-?\d+) (-?\d+)', err)]
        return code, calls, re.findall(r'ConvertStringSecurityDescriptorToSecurityDescriptorW L"(.*?)"', err)

    def uninstaller(self, folder, *switches):
        """Runs FOLDER\\uninstall.exe in place (_?=), which gives its own exit code."""
        code, _, _ = self.wine(f"{folder}\\uninstall.exe", *switches, f"_?={folder}")
        return code

    def temp_folder(self):
        """The Windows path of the user's temporary folder."""
        _, out, _ = self.wine("cmd", "/c", "echo", "%TEMP%")
        return out.strip()

    def user_folder(self):
        return self.drive / "users" / getpass.getuser()

    def shortcut(self):
        return self.drive / "ProgramData/Microsoft/Windows/Start Menu/Programs/Vantoli Settings.lnk"


class Harness:
    def __init__(self, args):
        self.args = args
        self.base = pathlib.Path(args.base)
        self.scratch = pathlib.Path(args.scratch) / args.group
        shutil.rmtree(self.scratch, ignore_errors=True)
        self.scratch.mkdir(parents=True)
        self.failures = update_test.Failures()
        self.check = self.failures.check
        self.installers = {}

    def binaries(self, version, mark):
        """The two DLLs and the settings program, with `mark` appended when given."""
        if not mark:
            return (pathlib.Path(self.args.dll), pathlib.Path(self.args.dll_x86),
                    pathlib.Path(self.args.settings))
        folder = self.scratch / f"binaries-{version}"
        (folder / "x86").mkdir(parents=True, exist_ok=True)
        dll, dll_x86 = folder / "vanto_tsf.dll", folder / "x86/vanto_tsf.dll"
        settings = folder / "Vantoli-Settings.exe"
        dll.write_bytes(pathlib.Path(self.args.dll).read_bytes() + mark)
        dll_x86.write_bytes(pathlib.Path(self.args.dll_x86).read_bytes() + mark)
        settings.write_bytes(pathlib.Path(self.args.settings).read_bytes() + mark)
        return dll, dll_x86, settings

    def installer(self, version, marked=True, dll=None, dll_x86=None):
        """Vantoli-Setup-VERSION.exe; the binaries carry the version's mark.
        Gives the installer, its two DLLs and its settings program."""
        key = (version, marked, dll, dll_x86)
        if key in self.installers:
            return self.installers[key]
        own_dll, own_x86, settings = self.binaries(version, f"\0{version}".encode() if marked else b"")
        out = self.scratch / f"installers-{len(self.installers)}" / f"Vantoli-Setup-{version}.exe"
        out.parent.mkdir()
        numbers = version.split("-")[0] + ".0"
        nsi = pathlib.Path(self.args.nsi)
        command = [self.args.makensis, "-V2", "-NOCD", f"-DVERSION={version}",
                   f"-DVERSION_NUMBERS={numbers}", "-DSITE_HOST=vantoli.example.org",
                   f"-DTSF_DLL={dll or own_dll}", f"-DTSF_DLL_X86={dll_x86 or own_x86}",
                   f"-DSETTINGS_EXE={settings}",
                   f"-DLICENSE_FILE={self.args.licence}", f"-DNOTICES_FILE={self.args.notices}",
                   f"-DICON_FILE={self.args.icon}", f"-DOUTFILE={out}",
                   f"-X!addincludedir {nsi.parent}", str(nsi)]
        subprocess.run(command, check=True, capture_output=True)
        self.installers[key] = (out, own_dll if dll is None else pathlib.Path(dll),
                                own_x86 if dll_x86 is None else pathlib.Path(dll_x86), settings)
        return self.installers[key]

    # What an installation must look like ---------------------------------------

    def check_installed(self, name, prefix, version, installer, folder=DEFAULT_FOLDER):
        check = self.check
        _, dll, dll_x86, settings = installer
        state = prefix.state()
        root = prefix.unix(folder)
        dll_path = f"{folder}\\{version}\\vanto_tsf.dll"
        files = {
            f"{version}/vanto_tsf.dll": dll.read_bytes(),
            f"{version}/x86/vanto_tsf.dll": dll_x86.read_bytes(),
            "Vantoli-Settings.exe": settings.read_bytes(),
            "LICENSE.txt": pathlib.Path(self.args.licence).read_bytes(),
            "third-party-notices.txt": pathlib.Path(self.args.notices).read_bytes(),
        }
        for file, content in files.items():
            path = root / file
            check(f"{name}: {file} installed", path.is_file() and path.read_bytes() == content)
        check(f"{name}: the uninstaller", (root / "uninstall.exe").is_file())
        # Each registry view's class names its own build of this version's DLL;
        # the framework's profile, which both views share, names the x64 one.
        views = [("", state, dll_path), (" (32-bit view)", state["x86"],
                                         f"{folder}\\{version}\\x86\\vanto_tsf.dll")]
        for view, entries, path in views:
            check(f"{name}: the class{view}", (entries["clsid"] or {}).get("") == "Vantoli",
                  str(entries["clsid"]))
            check(f"{name}: the server is this version's DLL{view}", entries["server"] ==
                  {"": path, "ThreadingModel": "Apartment"}, str(entries["server"]))
            profile = entries["profile"] or {}
            check(f"{name}: the profile for 0x0461{view}", profile.get("Description") == "Vantoli"
                  and profile.get("IconFile") == dll_path, str(profile))
            check(f"{name}: the four categories{view}", set(entries["categories"] or []) == CATEGORIES,
                  str(entries["categories"]))
        check(f"{name}: the Run value",
              state["run"] == f'"{folder}\\Vantoli-Settings.exe" --background-check', str(state["run"]))
        check(f"{name}: the shortcut", prefix.shortcut().is_file())
        entry = state["uninstall"] or {}
        want = {
            "DisplayName": "Vantoli", "DisplayVersion": version, "Publisher": "The Vantoli developers",
            "DisplayIcon": f"{folder}\\Vantoli-Settings.exe,0", "InstallLocation": folder,
            "UninstallString": f'"{folder}\\uninstall.exe"',
            "QuietUninstallString": f'"{folder}\\uninstall.exe" /S',
            "URLInfoAbout": "https://vantoli.example.org/", "NoModify": 1, "NoRepair": 1,
        }
        check(f"{name}: the Apps & Features entry",
              {k: entry.get(k) for k in want} == want, str(entry))
        size = sum(f.stat().st_size for f in root.rglob("*")
                   if f.is_file() and not put_aside(f"{folder}\\{f.relative_to(root)}", folder)) // 1024
        check(f"{name}: EstimatedSize in KB", abs(entry.get("EstimatedSize", -1) - size) <= 8,
              f"{entry.get('EstimatedSize')} against {size}")
        return state

    def check_activates(self, name, prefix, dll_path):
        report = prefix.activate()
        self.check(f"{name}: Wine's thread manager activates the installed service",
                   report.get("language") == 0x0461 and report.get("activate") == 0
                   and report.get("foreground") is True and report.get("switch_key") is True
                   and report.get("module", "").lower() == dll_path.lower()
                   and report.get("deactivate") == 0, str(report))


def start_holder(h, prefix, dll_path):
    """A program that types with the installed service and keeps it loaded until
    its stop file exists; (the process, its ready file, its stop file)."""
    ready, stop = h.scratch / "ready.json", h.scratch / "stop"
    for file in (ready, stop):
        file.unlink(missing_ok=True)
    holder = prefix.start(h.args.probe, "hold", "Z:" + str(ready).replace("/", "\\"),
                          "Z:" + str(stop).replace("/", "\\"), env={"LC_ALL": "ne_NP.UTF-8"})
    deadline = time.time() + 90
    while not ready.exists() and time.time() < deadline and holder.poll() is None:
        time.sleep(0.2)
    loaded = json.loads(ready.read_text()) if ready.exists() else {}
    h.check(f"the holding program has {dll_path} loaded",
            loaded.get("module", "").lower() == dll_path.lower() and loaded.get("foreground") is True,
            str(loaded))
    return holder, ready, stop


def restart_deletes(state):
    """The paths that the next restart deletes (a rename to nothing)."""
    pending = state["pending"]
    return [source[4:] for source, target in zip(pending[0::2], pending[1::2]) if target == ""]


def put_aside(path, folder=DEFAULT_FOLDER):
    """A file the installer renamed aside in the installation folder."""
    return re.fullmatch(re.escape(folder.lower()) + r"\\vto[0-9a-f]{1,4}\.tmp", path.lower()) is not None


def snapshot(folder):
    if not folder.exists():
        return None
    return {str(f.relative_to(folder)): f.read_bytes() for f in sorted(folder.rglob("*")) if f.is_file()}


# Groups ------------------------------------------------------------------------


def group_prefix(h):
    """The base prefix of this run: a fresh Windows 10 machine."""
    shutil.rmtree(h.base, ignore_errors=True)
    h.base.parent.mkdir(parents=True, exist_ok=True)
    env = dict(os.environ, WINEPREFIX=str(h.base), WINEARCH="win64", WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=")
    for step in (["wineboot", "-i"], ["wine", "winecfg", "-v", "win10"]):
        code, _, err = run(step, env=env, timeout=240)
        h.check(f"{' '.join(step)}", code == 0, err[-500:])
    subprocess.run(["wineserver", "-w"], env=env, timeout=120)


def group_install(h):
    installer = h.installer("1.0.1", marked=False)
    for name, switches in [("/SILENT /SUPPRESSMSGBOXES /NORESTART", UNATTENDED),
                           ("/VERYSILENT", ["/VERYSILENT"])]:
        with Prefix(h, "install-" + switches[0].strip("/").lower()) as prefix:
            code, calls, _ = prefix.permissions_set(installer[0], *switches)
            h.check(f"{name}: exit code 0", code == 0, f"exit {code}")
            h.check_installed(name, prefix, "1.0.1", installer)
            h.check(f"{name}: Program Files' own permissions are kept", calls == [], str(calls))
            h.check_activates(name, prefix, f"{DEFAULT_FOLDER}\\1.0.1\\vanto_tsf.dll")

    # NSIS's own switches: silent, into a folder of the user's choice.
    with Prefix(h, "install-folder") as prefix:
        folder = "C:\\Tools\\Vantoli"  # /D= takes the rest of the line, unquoted
        code, calls, descriptors = prefix.permissions_set(installer[0], "/S", f"/D={folder}")
        h.check("/S /D=: exit code 0", code == 0, f"exit {code}")
        h.check_installed("/S /D=", prefix, "1.0.1", installer, folder=folder)
        # SE_FILE_OBJECT; owner, access list, protected from inheritance.
        h.check("/S /D=: the folder's owner and access list are set", calls == [(folder, 1, 0x80000005)]
                and descriptors == [FOLDER_SDDL], f"{calls} {descriptors}")

    # A /D= that names no folder of a drive is refused, not replaced by the default.
    with Prefix(h, "install-bad-folder") as prefix:
        prefix.unix("C:\\Tools").mkdir()
        prefix.unix("C:\\Tools\\notes.txt").write_text("a file")
        for folder in ["C:\\", "C:", "Vantoli", "..\\Vantoli", "\\Tools\\Vantoli", "C:Tools\\Vantoli",
                       "\\\\server\\share\\Vantoli", "C:\\Tools\\notes.txt", "C:\\Tools\\..\\Vantoli",
                       "C:\\Tools\\Vantoli?"]:
            code = prefix.install(installer[0], "/S", f"/D={folder}")
            state = prefix.state()
            h.check(f"/D={folder}: refused with exit code 2", code == 2, f"exit {code}")
            h.check(f"/D={folder}: nothing installed", state["uninstall"] is None and state["clsid"] is None
                    and not prefix.unix(DEFAULT_FOLDER).exists(), str(state["uninstall"]))

    # While one setup runs (here its wizard waits on the first page), another refuses.
    with Prefix(h, "install-twice") as prefix:
        first = prefix.start(installer[0])
        code, out, _ = prefix.wine(h.args.probe, "wait", "Vantoli 1.0.1 Setup")
        h.check("the first setup shows its wizard", code == 0, out)
        code = prefix.install(installer[0], *UNATTENDED)
        h.check("a second setup: exit code 2", code == 2, f"exit {code}")
        h.check("a second setup: nothing installed", prefix.state()["uninstall"] is None)
        first.kill()

    # Anything older than Windows 10 is refused before anything is written.
    with Prefix(h, "install-windows7") as prefix:
        prefix.wine("winecfg", "-v", "win7")
        code = prefix.install(installer[0], *UNATTENDED)
        state = prefix.state()
        h.check("Windows 7: exit code 2", code == 2, f"exit {code}")
        h.check("Windows 7: nothing installed", not prefix.unix(DEFAULT_FOLDER).exists()
                and state["clsid"] is None and state["x86"]["clsid"] is None
                and state["uninstall"] is None and state["run"] is None)


def group_upgrade(h):
    old = h.installer("1.0.1")
    new = h.installer("1.0.2")
    with Prefix(h, "upgrade") as prefix:
        h.check("1.0.1 installed", prefix.install(old[0], *UNATTENDED) == 0)
        root = prefix.unix(DEFAULT_FOLDER)
        old_dll = f"{DEFAULT_FOLDER}\\1.0.1\\vanto_tsf.dll"
        old_x86 = f"{DEFAULT_FOLDER}\\1.0.1\\x86\\vanto_tsf.dll"
        new_dll = f"{DEFAULT_FOLDER}\\1.0.2\\vanto_tsf.dll"

        # A program that types with 1.0.1, and the settings program's window.
        holder, ready, stop = start_holder(h, prefix, old_dll)
        # And a 32-bit program in the middle of a word.
        ready32 = h.scratch / "ready32.json"
        holder32 = prefix.start(h.args.service_x86, "hold", "Z:" + str(ready32).replace("/", "\\"),
                                "Z:" + str(stop).replace("/", "\\"))
        deadline = time.time() + 90
        while not ready32.exists() and time.time() < deadline and holder32.poll() is None:
            time.sleep(0.2)
        loaded32 = json.loads(ready32.read_text(encoding="utf-8")) if ready32.exists() else {}
        h.check("the 32-bit program has the 1.0.1 32-bit DLL loaded",
                loaded32.get("module", "").lower() == old_x86.lower() and loaded32.get("text") == "नमस्ते",
                str(loaded32))
        window = prefix.start(f"{DEFAULT_FOLDER}\\Vantoli-Settings.exe")
        time.sleep(2)  # until the settings window is up

        code = prefix.install(new[0], *UNATTENDED)
        h.check("1.0.2 over a loaded 1.0.1: exit code 0 without a prompt", code == 0, f"exit {code}")
        state = h.check_installed("upgrade", prefix, "1.0.2", new)
        # A loaded file cannot be deleted: it is renamed aside, and only that
        # name goes at the next restart; its folder goes now.
        deletes = restart_deletes(state)
        h.check("only files put aside are deleted at the next restart",
                len(deletes) == 3 and all(put_aside(p) for p in deletes), str(state["pending"]))
        aside = sorted(prefix.unix(p).read_bytes() for p in deletes if prefix.unix(p).is_file())
        h.check("the loaded DLLs and settings program are what was put aside",
                aside == sorted([old[1].read_bytes(), old[2].read_bytes(), old[3].read_bytes()]))
        h.check("the 1.0.1 folder is gone", not (root / "1.0.1").exists())
        h.check("the settings window kept running", window.poll() is None)

        stop.write_text("")
        holder.wait(timeout=60)
        holder32.wait(timeout=60)
        after32 = json.loads(ready32.read_text(encoding="utf-8")).get("after") or {}
        h.check("the 32-bit program finishes its word with the 1.0.1 32-bit DLL",
                after32.get("module", "").lower() == old_x86.lower() and after32.get("text") == "नमस्ते ",
                str(after32))
        after = json.loads(ready.read_text()).get("after") or {}
        h.check("the holding program goes on with the 1.0.1 DLL",
                after.get("module", "").lower() == old_dll.lower() and after.get("focus") is True
                and after.get("foreground") is True and after.get("deactivate") == 0, str(after))
        h.check_activates("after the upgrade", prefix, new_dll)

        # Reinstalling the same version repairs what is missing.
        (root / "LICENSE.txt").unlink()
        (root / "1.0.2" / "vanto_tsf.dll").unlink()
        (root / "1.0.2" / "x86" / "vanto_tsf.dll").unlink()
        prefix.shortcut().unlink()
        code = prefix.install(new[0], "/VERYSILENT")
        h.check("repair: exit code 0", code == 0, f"exit {code}")
        h.check_installed("repair", prefix, "1.0.2", new)

        # A version whose text service cannot be registered leaves 1.0.2 working.
        broken = h.scratch / "broken.dll"
        broken.write_bytes(b"not a library")
        bad = h.installer("1.0.3", dll=str(broken))
        code = prefix.install(bad[0], *UNATTENDED)
        h.check("a failed registration: exit code 4", code == 4, f"exit {code}")
        h.check_installed("after a failed install", prefix, "1.0.2", new)
        h.check("after a failed install: no 1.0.3 folder", not (root / "1.0.3").exists())

        # So does one whose 32-bit service cannot be registered: the x64 one
        # that it registered first is set back too.
        bad = h.installer("1.0.5", dll_x86=str(broken))
        code = prefix.install(bad[0], *UNATTENDED)
        h.check("a failed 32-bit registration: exit code 4", code == 4, f"exit {code}")
        h.check_installed("after a failed 32-bit install", prefix, "1.0.2", new)
        h.check("after a failed 32-bit install: no 1.0.5 folder", not (root / "1.0.5").exists())

        # A file that cannot be written (here a folder in its way) changes nothing.
        (root / "Vantoli-Settings.exe.new").mkdir()
        code = prefix.install(h.installer("1.0.4")[0], *UNATTENDED)
        h.check("a file that cannot be written: exit code 3", code == 3, f"exit {code}")
        h.check_installed("after a failed write", prefix, "1.0.2", new)
        h.check("after a failed write: no 1.0.4 folder", not (root / "1.0.4").exists())
        (root / "Vantoli-Settings.exe.new").rmdir()
        window.kill()


def group_restart(h):
    """Uninstalling while programs use the files, installing again, restarting:
    the restart deletes nothing of the new installation."""
    installer = h.installer("1.0.1")
    dll = f"{DEFAULT_FOLDER}\\1.0.1\\vanto_tsf.dll"
    with Prefix(h, "restart") as prefix:
        h.check("installed", prefix.install(installer[0], *UNATTENDED) == 0)
        holder, ready, stop = start_holder(h, prefix, dll)
        window = prefix.start(f"{DEFAULT_FOLDER}\\Vantoli-Settings.exe")
        time.sleep(2)
        # The uninstaller runs from a copy of itself; it is done when its entry is gone.
        prefix.wine(f"{DEFAULT_FOLDER}\\uninstall.exe", "/S")
        deadline = time.time() + 90
        while prefix.state()["uninstall"] is not None and time.time() < deadline:
            time.sleep(1)
        # The uninstaller's copy of itself is deleted at the restart too.
        temp = prefix.temp_folder().lower()
        deletes = [p for p in restart_deletes(prefix.state()) if not p.lower().startswith(temp)]
        h.check("uninstalled: only files put aside and the emptied folder wait for the restart",
                len(deletes) == 3 and sum(put_aside(p) for p in deletes) == 2
                and deletes[-1].rstrip("\\").lower() == DEFAULT_FOLDER.lower(),
                f"{deletes} {list(prefix.unix(DEFAULT_FOLDER).iterdir())}")

        code = prefix.install(installer[0], *UNATTENDED)
        h.check("installed again before the restart: exit code 0", code == 0, f"exit {code}")
        stop.write_text("")
        holder.wait(timeout=60)
        window.kill()
        subprocess.run(["wineserver", "-k"], env=prefix.env)
        prefix.wait()
        code, _, err = prefix.wine("wineboot", "-r", timeout=240)
        prefix.wait()
        state = prefix.state()
        h.check("the restart ran what was pending", code == 0 and state["pending"] == []
                and not any(prefix.unix(p).exists() for p in deletes[:-1]), f"{code} {state['pending']} {err[-300:]}")
        h.check_installed("after the restart", prefix, "1.0.1", installer)
        h.check_activates("after the restart", prefix, dll)


def group_downgrade(h):
    old = h.installer("1.0.1")
    new = h.installer("1.0.2")
    with Prefix(h, "downgrade") as prefix:
        h.check("1.0.2 installed", prefix.install(new[0], *UNATTENDED) == 0)
        before_state = prefix.state()
        before_files = snapshot(prefix.unix(DEFAULT_FOLDER))
        # Without /SILENT the question's default answer (No) is taken.
        for switches in (UNATTENDED, ["/VERYSILENT"], ["/S"], ["/SUPPRESSMSGBOXES"]):
            code = prefix.install(old[0], *switches)
            name = " ".join(switches)
            h.check(f"1.0.1 over 1.0.2 with {name}: exit code 2", code == 2, f"exit {code}")
            h.check(f"{name}: the registry is unchanged", prefix.state() == before_state)
            h.check(f"{name}: the files are unchanged", snapshot(prefix.unix(DEFAULT_FOLDER)) == before_files)

    # Pre-releases are ordered as versions: an earlier one over a later one is a downgrade.
    for older, newer in [("1.0.2-rc.1", "1.0.2-rc.2"), ("1.0.2-rc.9", "1.0.2-rc.10"), ("1.0.2-2", "1.0.2-beta"),
                         ("1.0.2-alpha", "1.0.2-alpha.1")]:
        with Prefix(h, f"downgrade-{newer}") as prefix:
            codes = [prefix.install(h.installer(version)[0], *UNATTENDED) for version in (older, newer, older)]
            installed = (prefix.state()["uninstall"] or {}).get("DisplayVersion")
            h.check(f"{older}, {newer}, {older} again: exit codes 0, 0, 2 and {newer} stays",
                    codes == [0, 0, 2] and installed == newer, f"{codes} {installed}")


def group_uninstall(h):
    installer = h.installer("1.0.1", marked=False)
    with Prefix(h, "uninstall") as prefix:
        h.check("installed", prefix.install(installer[0], *UNATTENDED) == 0)
        # A user's words and settings.
        data = prefix.user_folder() / "AppData/Roaming/Vantoli"
        data.mkdir(parents=True, exist_ok=True)
        (data / "my-words.txt").write_text("नमस्ते namaste\n", encoding="utf-8")
        prefix.wine("reg", "add", "HKCU\\Software\\Vantoli", "/v", "Mode", "/t", "REG_DWORD", "/d", "2",
                    "/f", "/reg:64")
        # What a repair that never finished leaves, and the installer the
        # settings program downloaded.
        root = prefix.unix(DEFAULT_FOLDER)
        for file in ("Vantoli-Settings.exe.new", "LICENSE.txt.new", "third-party-notices.txt.new",
                     "1.0.1/vanto_tsf.dll.new"):
            (root / file).write_bytes(b"half of a file")
        download = prefix.unix(prefix.temp_folder()) / "Vantoli-Update/Vantoli-Setup-1.0.1.exe"
        download.parent.mkdir(parents=True, exist_ok=True)
        download.write_bytes(installer[0].read_bytes())
        quiet = prefix.state()["uninstall"]["QuietUninstallString"]
        program, _, switches = quiet.partition('" ')
        prefix.wine(program.strip('"'), *switches.split())
        prefix.wait()  # the uninstaller runs from a copy of itself
        state = prefix.state()
        h.check("nothing left under Program Files", not prefix.unix(DEFAULT_FOLDER).exists(),
                str(list(prefix.unix(DEFAULT_FOLDER).rglob("*"))) if prefix.unix(DEFAULT_FOLDER).exists() else "")
        for view, entries in (("", state), (" in the 32-bit view", state["x86"])):
            h.check(f"no CLSID key{view}", entries["clsid"] is None and entries["server"] is None,
                    str(entries["clsid"]))
            h.check(f"no TIP key{view}", entries["tip"] is None and entries["categories"] is None,
                    str(entries["tip"]))
        h.check("no Run value", state["run"] is None)
        h.check("no Apps & Features entry", state["uninstall"] is None)
        h.check("no shortcut", not prefix.shortcut().exists())
        h.check("the user's words are kept", (data / "my-words.txt").read_text(encoding="utf-8")
                == "नमस्ते namaste\n")
        h.check("the user's settings are kept", state["user_settings"] == {"Mode": 2}, str(state["user_settings"]))
        h.check("Wine's thread manager no longer finds the service",
                not prefix.activate().get("module"))
        h.check("the downloaded installer is removed", not download.parent.exists())

    # With the DLL already gone, the uninstaller removes its registration itself.
    with Prefix(h, "uninstall-no-dll") as prefix:
        h.check("installed", prefix.install(installer[0], *UNATTENDED) == 0)
        (prefix.unix(DEFAULT_FOLDER) / "1.0.1/vanto_tsf.dll").unlink()
        h.check("no DLL: exit code 0", prefix.uninstaller(DEFAULT_FOLDER, "/S") == 0)
        # Wine's 32-bit side may still be ending the 32-bit DLL's unregistration.
        prefix.wait()
        state = prefix.state()
        h.check("no DLL: no CLSID, TIP, profile or category keys", state["clsid"] is None
                and state["tip"] is None and state["profile"] is None and state["categories"] is None,
                f"{state['clsid']} {state['tip']}")


def group_folders(h):
    """A folder with other content: Vantoli gets a folder of its own in it, and
    nothing that is not Vantoli's is touched; the installation stays where it is."""
    installer = h.installer("1.0.1")
    upgrade = h.installer("1.0.2")
    chosen, own = "C:\\Tools", "C:\\Tools\\Vantoli"
    with Prefix(h, "folders") as prefix:
        others = {"thesis.docx": b"my thesis", "uninstall.exe": b"another program's uninstaller",
                  "LICENSE.txt": b"another program's licence", "Old/vanto_tsf.dll": b"a copy kept by hand",
                  "Old/thesis.docx": b"an old thesis"}
        for name, content in others.items():
            (prefix.unix(chosen) / name).parent.mkdir(parents=True, exist_ok=True)
            (prefix.unix(chosen) / name).write_bytes(content)
        code = prefix.install(installer[0], "/S", f"/D={chosen}")
        h.check("into a folder with other files: exit code 0", code == 0, f"exit {code}")
        h.check_installed("into a folder with other files", prefix, "1.0.1", installer, folder=own)
        # Folders inside Vantoli's own that no installer recorded.
        unrecorded = {"1.0.0/vanto_tsf.dll": b"not recorded", "1.0.0/notes.txt": b"mine", "Old/vanto_tsf.dll": b"x"}
        for name, content in unrecorded.items():
            (prefix.unix(own) / name).parent.mkdir(parents=True, exist_ok=True)
            (prefix.unix(own) / name).write_bytes(content)

        # Elsewhere, over the installation: refused, nothing changes.
        before_state, before_files = prefix.state(), snapshot(prefix.unix(own))
        code = prefix.install(upgrade[0], "/S", "/D=C:\\Elsewhere")
        h.check("/D= elsewhere over an installation: exit code 2", code == 2, f"exit {code}")
        h.check("/D= elsewhere: nothing changed", prefix.state() == before_state
                and snapshot(prefix.unix(own)) == before_files and not prefix.unix("C:\\Elsewhere").exists())

        # An uninstaller that is not in the recorded folder does nothing.
        prefix.unix("C:\\Elsewhere").mkdir(exist_ok=True)
        shutil.copy(prefix.unix(own) / "uninstall.exe", prefix.unix("C:\\Elsewhere\\uninstall.exe"))
        for program, folder, name in [(own, chosen, "the installed uninstaller with _?=C:\\Tools"),
                                      ("C:\\Elsewhere", "C:\\Elsewhere", "a copy of the uninstaller elsewhere")]:
            code, _, _ = prefix.wine(f"{program}\\uninstall.exe", "/S", f"_?={folder}")
            h.check(f"{name}: exit code 2", code == 2, f"exit {code}")
            h.check(f"{name}: nothing changed", prefix.state() == before_state
                    and snapshot(prefix.unix(own)) == before_files)

        code = prefix.install(upgrade[0], *UNATTENDED)
        h.check("1.0.2 over it: exit code 0", code == 0, f"exit {code}")
        h.check_installed("1.0.2 over it", prefix, "1.0.2", upgrade, folder=own)
        prefix.wine(f"{own}\\uninstall.exe", "/S")
        prefix.wait()  # the uninstaller runs from a copy of itself
        for folder, files in [(chosen, others), (own, unrecorded)]:
            for name, content in files.items():
                h.check(f"{folder}\\{name} is untouched", (prefix.unix(folder) / name).read_bytes() == content)
        left = sorted(str(f.relative_to(prefix.unix(own))) for f in prefix.unix(own).rglob("*") if f.is_file())
        h.check("only Vantoli's files are gone", left == sorted(unrecorded), str(left))
        h.check("uninstalled", prefix.state()["uninstall"] is None)


def group_x86(h):
    """32-bit programs type with the installed 32-bit service, found in the 32-bit
    registry view, and 32-bit and 64-bit programs learn into one file."""
    installer = h.installer("1.0.1", marked=False)
    programs = {"32-bit": h.args.service_x86, "64-bit": h.args.service}
    with Prefix(h, "x86") as prefix:
        h.check("installed", prefix.install(installer[0], *UNATTENDED) == 0)
        folder = f"{DEFAULT_FOLDER}\\1.0.1"
        for bits, dll in (("32-bit", f"{folder}\\x86\\vanto_tsf.dll"), ("64-bit", f"{folder}\\vanto_tsf.dll")):
            report = prefix.service(programs[bits], "type")
            h.check(f"a {bits} program loads the installed {bits} DLL",
                    report.get("module", "").lower() == dll.lower(), str(report))
            for mode, typed in (("romanized", "नमस्ते "), ("traditional", "पफ "), ("preeti", "नेपाल ")):
                h.check(f"{bits}: {mode} typing gives {typed!r}", report.get(mode) == typed, str(report))

        # A pick learned in a program of one kind comes first in the other.
        for learner, reader, word in (("32-bit", "64-bit", "mero"), ("64-bit", "32-bit", "timi")):
            default = prefix.service(programs[reader], "first", word).get("first")
            picked = prefix.service(programs[learner], "learn", word, "1").get("picked")
            after = prefix.service(programs[reader], "first", word).get("first")
            h.check(f"{word}: the pick of a {learner} program comes first in a {reader} one",
                    picked not in (None, default) and after == picked, f"{default!r} {picked!r} {after!r}")

        # Both kinds learning at once keep every line whole.
        learned = prefix.user_folder() / "AppData/Roaming/Vantoli/learned.tsv"
        learned.unlink()
        picks = 100
        learners = [prefix.start(programs[bits], "learn", "mero", str(picks))
                    for bits in ("32-bit", "64-bit") for _ in range(3)]
        codes = []
        for learner in learners:
            try:
                codes.append(learner.wait(timeout=300))
            except subprocess.TimeoutExpired:
                learner.kill()
                codes.append("timed out")
        h.check("six learning programs ended well", codes == [0] * 6, str(codes))
        lines = learned.read_bytes().decode("utf-8", errors="replace").split("\n")
        torn = [line for line in lines[:-1] if line not in ("mero\tमेरी", "mero\tमेरो")]
        h.check("every learned line is whole", not torn and lines[-1] == "", str(torn[:5]))
        h.check("every pick is in the file", len(lines) - 1 == 6 * picks, f"{len(lines) - 1} lines")


def make_signing_certificate(work, openssl):
    """A code signing certificate of its own authority, as a password-protected PFX."""
    steps = [
        ["req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "sign-ca.key", "-out", "sign-ca.pem",
         "-days", "2", "-subj", "/CN=Vantoli test signing authority",
         "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign"],
        ["req", "-newkey", "rsa:2048", "-nodes", "-keyout", "sign.key", "-out", "sign.csr",
         "-subj", "/CN=Vantoli test maintainers"],
        ["x509", "-req", "-in", "sign.csr", "-CA", "sign-ca.pem", "-CAkey", "sign-ca.key",
         "-CAcreateserial", "-days", "2", "-extfile", "sign.ext", "-out", "sign.pem"],
        ["pkcs12", "-export", "-in", "sign.pem", "-inkey", "sign.key", "-out", "sign.pfx",
         "-passout", "file:sign.pass"],
    ]
    (work / "sign.ext").write_text("extendedKeyUsage=codeSigning\nkeyUsage=digitalSignature\n")
    (work / "sign.pass").write_text("test password")
    for step in steps:
        subprocess.run([openssl, *step], cwd=work, check=True, capture_output=True)


def group_chain(h):
    """Install 1.0.1 built for a local site; its update notice installs 1.0.2."""
    work = h.scratch / "work"
    work.mkdir()
    update_test.Harness.make_certificates(types.SimpleNamespace(work=work, openssl=h.args.openssl))
    make_signing_certificate(work, h.args.openssl)
    # The release key file is the Base64 of a 32-byte Ed25519 seed.
    (work / "release.key").write_text(base64.b64encode(os.urandom(32)).decode() + "\n")
    port = update_test.free_port()
    host = f"localhost:{port}"

    def release(version, *extra):
        site = work / f"site-{version}"
        code, out, err = run([h.args.release, version, "--site-host", host, "--key", str(work / "release.key"),
                              "--notes", f"Vantoli {version}: faster suggestions.", "--out", str(site),
                              "--build-dir", h.args.release_build, "--no-setup",
                              "--key-pin", str(work / "release-key.pub"), *extra],
                             env=dict(os.environ, CMAKE_BUILD_PARALLEL_LEVEL="4"), timeout=900)
        h.check(f"scripts/release {version}", code == 0, (out + err)[-3000:])
        return site

    first = release("1.0.1", "--new-key")
    (work / "starter.csv").write_bytes(update_test.STARTER)
    second = release("1.0.2", "--sign-cert", str(work / "sign.pfx"),
                     "--sign-password-file", str(work / "sign.pass"),
                     "--words", str(work / "starter.csv"), "--words-version", "2026122201")
    h.check("the site has the word list and its starter list",
            (second / "desktop/starter-words.csv").read_bytes() == update_test.STARTER
            and (second / "desktop/words.json").is_file())
    setup = second / "download/Vantoli-Setup-1.0.2.exe"
    update = json.loads(json.loads((second / "desktop/update.json").read_text())["payload"])
    h.check("the update file names the installer on the site",
            update["installer_url"] == f"https://{host}/download/Vantoli-Setup-1.0.2.exe"
            and update["installer_size"] == setup.stat().st_size and update["version"] == "1.0.2", str(update))
    code, _, err = run(["osslsigncode", "verify", "-CAfile", str(work / "sign-ca.pem"), "-in", str(setup)])
    h.check("osslsigncode verify passes for the signed installer", code == 0, err)

    site = update_test.Site()
    context = update_test.ssl.SSLContext(update_test.ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(work / "server.pem", work / "server.key")
    server = update_test.http.server.ThreadingHTTPServer(("127.0.0.1", port), update_test.make_handler(site))
    server.daemon_threads = True
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()

    def publish(folder, installer=None):
        site.clear()
        for file in folder.rglob("*"):
            if file.is_file():
                site.set("/" + str(file.relative_to(folder)), file.read_bytes())
        if installer is not None:
            site.set("/download/Vantoli-Setup-1.0.2.exe", installer)

    def installed_101(name):
        prefix = Prefix(h, name)
        prefix.wine(h.args.trust, "add", "Z:" + str(work / "ca.der").replace("/", "\\"))
        code = prefix.install(first / "download/Vantoli-Setup-1.0.1.exe", *UNATTENDED)
        h.check(f"{name}: 1.0.1 installed", code == 0, f"exit {code}")
        return prefix

    def background_check(prefix):
        # The sign-in start of the installed program; the probe presses Install.
        program = prefix.start(f"{DEFAULT_FOLDER}\\Vantoli-Settings.exe", "--background-check")
        code, out, _ = prefix.wine(h.args.probe, "notice", timeout=240)
        try:
            program.wait(timeout=300)
        except subprocess.TimeoutExpired:
            # Said with what the probe saw, so that a failure tells where it stopped.
            program.kill()
            return {"error": f"the settings program still ran 300 s after the probe ended: "
                             f"exit {code} {out!r}"}
        prefix.wait()  # the installer it started
        try:
            return json.loads(out.strip().splitlines()[-1])
        except (IndexError, json.JSONDecodeError):
            return {"error": f"exit {code} {out!r}"}

    try:
        # A tampered installer on the site is refused; 1.0.1 stays.
        bad = bytearray(setup.read_bytes())
        bad[len(bad) // 2] ^= 1
        publish(second, bytes(bad))
        with installed_101("chain-tampered") as prefix:
            report = background_check(prefix)
            h.check("tampered: the notice offered 1.0.2", (report.get("before") or [""])[0] == "Vantoli 1.0.2 is ready",
                    str(report))
            h.check("tampered: the notice says nothing was installed", not report.get("closed")
                    and "nothing was installed" in " ".join(report.get("after") or []), str(report))
            state = prefix.state()
            h.check("tampered: 1.0.1 stays", (state["uninstall"] or {}).get("DisplayVersion") == "1.0.1"
                    and state["server"][""] == f"{DEFAULT_FOLDER}\\1.0.1\\vanto_tsf.dll", str(state["server"]))

        publish(second)
        with installed_101("chain") as prefix:
            report = background_check(prefix)
            h.check("the notice offered 1.0.2 and closed after Install",
                    (report.get("before") or [""])[0] == "Vantoli 1.0.2 is ready" and report.get("closed") is True,
                    str(report))
            h.check("the site was asked for the update file and the installer",
                    any(p.startswith("/desktop/update.json?v=1.0.1&i=7") for p in site.asked())
                    and "/download/Vantoli-Setup-1.0.2.exe" in site.asked(), str(site.asked()))
            state = prefix.state()
            h.check("the sign-in check installed the site's word list",
                    (state["user_settings"] or {}).get("WordsVersion") == 2026122201, str(state["user_settings"]))
            h.check("Apps & Features says 1.0.2", (state["uninstall"] or {}).get("DisplayVersion") == "1.0.2",
                    str(state["uninstall"]))
            dll = f"{DEFAULT_FOLDER}\\1.0.2\\vanto_tsf.dll"
            h.check("the registered DLL is the 1.0.2 one", (state["server"] or {}).get("") == dll, str(state["server"]))
            for file in (dll, f"{DEFAULT_FOLDER}\\1.0.2\\x86\\vanto_tsf.dll",
                         f"{DEFAULT_FOLDER}\\Vantoli-Settings.exe", f"{DEFAULT_FOLDER}\\uninstall.exe"):
                code, _, err = run(["osslsigncode", "verify", "-CAfile", str(work / "sign-ca.pem"),
                                    "-in", str(prefix.unix(file))])
                h.check(f"the installed {file} is signed", code == 0, err[-500:])
            h.check_activates("after the update", prefix, dll)

            # The next start of the settings program removes the installer it downloaded.
            download = prefix.unix(prefix.temp_folder()) / "Vantoli-Update"
            h.check("the downloaded installer is there after the update",
                    (download / "Vantoli-Setup-1.0.2.exe").is_file(), str(list(download.parent.iterdir())))
            code, _, _ = prefix.wine(f"{DEFAULT_FOLDER}\\Vantoli-Settings.exe", "--check-now", timeout=120)
            h.check("the next start: up to date, and the downloaded installer is gone",
                    code == 5 and not download.exists(), f"exit {code}")
    finally:
        server.shutdown()


# The progress pages go on to the next page by themselves.
INSTALL_PAGES = ["welcome", "licence", "notices", "folder", "finished"]
UNINSTALL_PAGES = ["uninstall-confirm", "uninstall-finished"]


def click_through(h, prefix, title, pages, dpi, shots, tick=-1):
    """Drives a wizard page by page with the probe, taking a screenshot of each;
    after the screenshot of page `tick` its first check box is clicked. Each
    page's button, check boxes and the texts that do not fit."""
    work = h.scratch / f"wizard-{dpi}-{pages[0]}"
    work.mkdir()
    driver = [None]
    runner = threading.Thread(target=lambda: driver.__setitem__(
        0, prefix.wine(h.args.probe, "wizard", "Z:" + str(work).replace("/", "\\"), title, len(pages), tick)))
    runner.start()
    for number, page in enumerate(pages):
        ready = work / f"page-{number}.ready"
        deadline = time.time() + 90
        while not ready.exists() and time.time() < deadline and runner.is_alive():
            time.sleep(0.1)
        if not ready.exists():
            break
        left, top, right, bottom = json.loads(ready.read_text())
        shot = shots / f"installer-{page}-{dpi}dpi.png"
        whole = work / "screen.png"
        subprocess.run(["import", "-window", "root", str(whole)], check=True, capture_output=True)
        subprocess.run(["convert", str(whole), "-crop", f"{right - left}x{bottom - top}+{left}+{top}",
                        "+repage", str(shot)], check=True, capture_output=True)
        h.check(f"{dpi} dpi: {page} page shown", shot.exists())
        (work / f"page-{number}.go").write_text("")
    runner.join()
    code, out, _ = driver[0]
    h.check(f"{dpi} dpi: {title} clicked through", code == 0, out)
    report = json.loads(out.strip().splitlines()[-1]) if code == 0 else []
    for page, entry in zip(pages, report):
        h.check(f"{dpi} dpi: every text of the {page} page fits", entry["cut"] == [], str(entry["cut"]))
    return report


def private_display():
    """An Xvfb server of its own: no other test's window is in this test's pictures,
    and this test's windows are in no other test's. Xvfb picks a free display
    number itself and names it once it is ready."""
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    number = server.stdout.readline().decode().strip()
    if not number.isdigit():
        server.kill()
        raise RuntimeError("Xvfb did not start")
    return server, f":{number}"


def group_wizard(h):
    """The wizard's pages at 96 and 144 dpi, installing and uninstalling."""
    shots = pathlib.Path(h.args.screenshots)
    shots.mkdir(parents=True, exist_ok=True)
    installer = h.installer("1.0.1", marked=False)
    for dpi in (96, 144):
        with Prefix(h, f"wizard-{dpi}") as prefix:
            prefix.wine("reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                        "/d", str(dpi), "/f", "/reg:64")
            prefix.wait()  # the screen scale is read when the server starts
            setup = prefix.start(installer[0])
            # Unticked after its screenshot, so that no settings window covers the next ones.
            pages = click_through(h, prefix, "Vantoli 1.0.1 Setup", INSTALL_PAGES, dpi, shots,
                                  tick=INSTALL_PAGES.index("finished"))
            h.check(f"{dpi} dpi: the installer ends with exit code 0", setup.wait(timeout=60) == 0)
            h.check(f"{dpi} dpi: the buttons", [p["button"] for p in pages] ==
                    ["&Next >", "&Next >", "&Next >", "&Install", "&Finish"], str(pages))
            h.check(f"{dpi} dpi: a first install offers to open the settings, ticked",
                    pages and pages[-1]["check_boxes"] == [{"text": "&Open Vantoli Settings", "checked": True}],
                    str(pages[-1:]))
            h.check_installed(f"{dpi} dpi wizard", prefix, "1.0.1", installer)

            # The user's data goes only when its box is ticked (here at 144 dpi).
            data = prefix.user_folder() / "AppData/Roaming/Vantoli"
            data.mkdir(parents=True, exist_ok=True)
            (data / "learned.tsv").write_text("namaste\tनमस्ते\n", encoding="utf-8")
            prefix.wine("reg", "add", "HKCU\\Software\\Vantoli", "/v", "Mode", "/t", "REG_DWORD", "/d", "1",
                        "/f", "/reg:64")
            remove = dpi == 144
            prefix.start(f"{DEFAULT_FOLDER}\\uninstall.exe")
            pages = click_through(h, prefix, "Uninstall Vantoli", UNINSTALL_PAGES, dpi, shots,
                                  tick=0 if remove else -1)
            h.check(f"{dpi} dpi: the uninstaller's buttons", [p["button"] for p in pages] ==
                    ["&Uninstall", "&Finish"], str(pages))
            h.check(f"{dpi} dpi: the uninstaller offers to remove the user's data, unticked",
                    pages and pages[0]["check_boxes"] ==
                    [{"text": "Also remove my words, learned words and settings", "checked": False}], str(pages[:1]))
            prefix.wait()
            state = prefix.state()
            h.check(f"{dpi} dpi: uninstalled", state["uninstall"] is None)
            h.check(f"{dpi} dpi: the user's data is {'removed' if remove else 'kept'}",
                    (data.exists(), state["user_settings"]) ==
                    ((False, None) if remove else (True, {"Mode": 1})), f"{data.exists()} {state['user_settings']}")


GROUPS = {
    "chain": group_chain,
    "x86": group_x86,
    "wizard": group_wizard,
    "prefix": group_prefix,
    "install": group_install,
    "upgrade": group_upgrade,
    "restart": group_restart,
    "downgrade": group_downgrade,
    "uninstall": group_uninstall,
    "folders": group_folders,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("group", choices=sorted(GROUPS))
    for option in ("base", "scratch", "makensis", "nsi", "dll", "dll-x86", "settings", "licence",
                   "notices", "icon", "probe", "service", "service-x86"):
        parser.add_argument(f"--{option}", required=True)
    parser.add_argument("--screenshots")
    for option in ("release", "release-build", "trust", "openssl"):
        parser.add_argument(f"--{option}")
    args = parser.parse_args()
    h = Harness(args)
    server, os.environ["DISPLAY"] = private_display()
    try:
        GROUPS[args.group](h)
    finally:
        server.kill()
        server.wait()
        if h.failures.count == 0:
            shutil.rmtree(h.scratch, ignore_errors=True)
    print(f"installer {args.group}: {h.failures.passed} passed, {h.failures.count} failed")
    return 1 if h.failures.count else 0


if __name__ == "__main__":
    sys.exit(main())
