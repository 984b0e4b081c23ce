#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that no program's folder uses another program's sources or headers.

    check_layers.py SOURCE_DIR BUILD_DIR...

For every compile command of each build (its compile_commands.json) the
source file, the folder of the target that compiles it (from the object's
path) and every include folder are placed in the part of the tree they lie
in. A program may use its own folder and the shared libraries; it may not
compile a file of another program, nor find headers in another program's
folder. A shared library may use only other shared libraries. Folders that
are neither (tests/, the build's own generated files) are not checked.
"""

import json
import os
import shlex
import sys

PROGRAMS = [
    "linux/fcitx5",
    "tsf",
    "settings",
    "linux/ibus",
    "linux/preferences",
    "web",
    "tools/cli",
    "tools/release",
    "installer",
]
LIBRARIES = ["core", "winbase", "linux/linuxbase", "signed_files", "tools/clibase"]


def part_of(path, root):
    """The program or library folder that `path` lies in, or None."""
    rel = os.path.relpath(os.path.realpath(path), root)
    if rel.startswith(".."):
        return None
    for part in sorted(PROGRAMS + LIBRARIES, key=len, reverse=True):
        if rel == part or rel.startswith(part + os.sep):
            return part
    return None


def include_dirs(args, directory):
    dirs = []
    for i, arg in enumerate(args):
        for flag in ("-I", "-isystem", "-iquote"):
            if arg == flag and i + 1 < len(args):
                dirs.append(args[i + 1])
            elif arg.startswith(flag) and len(arg) > len(flag) and flag == "-I":
                dirs.append(arg[2:])
    return [os.path.join(directory, d) for d in dirs]


def object_target_dir(args, directory, build):
    """The source folder of the CMake directory whose target writes the object."""
    if "-o" not in args:
        return None
    obj = os.path.normpath(os.path.join(directory, args[args.index("-o") + 1]))
    rel = os.path.relpath(obj, build)
    if "CMakeFiles" not in rel.split(os.sep):
        return None
    return rel.split(os.sep + "CMakeFiles" + os.sep)[0] if os.sep + "CMakeFiles" + os.sep in rel else ""


def check(root, build):
    problems = []
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        commands = json.load(f)
    for entry in commands:
        args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        directory = entry["directory"]
        source = os.path.join(directory, entry["file"])
        target_dir = object_target_dir(args, directory, build)
        owner = part_of(os.path.join(root, target_dir), root) if target_dir is not None else None
        if owner is None:
            owner = part_of(source, root)
        if owner is None:
            continue
        used = [("compiles", source)] + [("includes from", d) for d in include_dirs(args, directory)]
        for what, path in used:
            part = part_of(path, root)
            if part is None or part == owner or part in LIBRARIES:
                continue
            problems.append(f"{owner} {what} {os.path.relpath(path, root)} ({part}), in {entry['file']}")
    return problems, len(commands)


def main():
    root = os.path.realpath(sys.argv[1])
    failed = False
    for build in sys.argv[2:]:
        if not os.path.exists(os.path.join(build, "compile_commands.json")):
            print(f"no compile_commands.json in {build}", file=sys.stderr)
            failed = True
            continue
        problems, count = check(root, os.path.realpath(build))
        for p in sorted(set(problems)):
            print(p)
        print(f"{build}: {count} compile commands, {len(set(problems))} crossings")
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
