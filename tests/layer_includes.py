#!/usr/bin/env python3
"""Fails when a file under src/ includes a header of a layer above its own.

The layers, lowest first: store, search, csv, ui, app. Every library has src/ as
its include root, so an upward include would compile; this check is what
keeps the layers in line. No Qt header below src/app either. The folder of
another program under src/ may use every layer but src/app.

Usage: layer_includes.py SRC_FOLDER
Prints one line per upward include, as FILE:LINE: what to mend.
"""
import pathlib
import re
import sys

LAYERS = ["store", "search", "csv", "ui", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# QWidget, QtCore/QString, qnamespace.h
QT_HEADER = re.compile(r"^(Qt\w*/|Q[A-Z]\w*$|q\w+\.h$)")
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}


def folder_of(path, src):
    """The folder directly under src/ that holds path, or None outside src/."""
    try:
        return path.resolve().relative_to(src.resolve()).parts[0]
    except (ValueError, IndexError):
        return None


def included_folder(including, kind, name, src):
    """The folder under src/ of an included header, or None for a header
    from elsewhere (the system, a library, a generated file)."""
    candidates = [src / name]
    if kind == '"':
        candidates.insert(0, including.parent / name)
    for candidate in candidates:
        if candidate.is_file():
            return folder_of(candidate, src)
    first = pathlib.PurePosixPath(name).parts[0]
    return first if (src / first).is_dir() else None


def allowed(folder):
    """The folders under src/ whose headers a file of folder may include."""
    if folder in LAYERS:
        return set(LAYERS[: LAYERS.index(folder) + 1])
    return {f for f in LAYERS if f != "app"} | {folder}


def problems(src):
    src = pathlib.Path(src)
    found = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        folder = folder_of(path, src)
        shown = path.relative_to(src.parent)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, name = match.groups()
            spelled = f"{kind}{name}{'>' if kind == '<' else kind}"
            if kind == "<" and QT_HEADER.match(name) and folder in LAYERS[:-1]:
                found.append(
                    f"{shown}:{number}: includes the Qt header {spelled}, but only src/app may use Qt;"
                    f" src/{folder} is plain C++. Do this in src/app, or pass plain values down."
                )
                continue
            target = included_folder(path, kind, name, src)
            if target is None or target in allowed(folder):
                continue
            below = ", ".join(f"src/{f}" for f in LAYERS if f in allowed(folder) and f != folder)
            found.append(
                f"{shown}:{number}: includes {spelled} of src/{target}, a layer above src/{folder}."
                f" src/{folder} may include its own headers"
                + (f" and those of {below}" if below else "")
                + f"; move what it needs from src/{target} down, or this code up."
            )
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    found = problems(sys.argv[1])
    for problem in found:
        print(problem)
    if found:
        print(f"\n{len(found)} upward include(s): the layers are store <- search <- csv <- ui <- app (see HACKING.md).")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
