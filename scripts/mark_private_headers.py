#!/usr/bin/env python3
"""Marks library-private headers: a header that no other library, tool or example includes, and that no
public header of its own library includes, is renamed to NAME_p.h (git mv) and every include and path
mention of it is rewritten.

    python3 scripts/mark_private_headers.py [--dry-run | --check] [--also TREE]...

--check lists the headers that should be private and exits non-zero when there are any. --also counts the
includes of another checkout (a branch still in work) as includers too.
A library is a sub-folder of a layer (graphics/text) or support/; platform/ holds one library per area.
The class library (platform/mfc/) is the engine's way into the platform, so its headers stay public.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPLIT_LAYERS = ["platform", "framework", "graphics", "model", "painters", "methods", "interaction",
                "formatting", "api"]
SOURCE_TOPS = ["support"] + SPLIT_LAYERS + ["include", "resources", "bench", "fuzz", "examples"]
TEXT_SUFFIXES = (".h", ".cpp", ".c", ".inc", ".md", ".cmake", ".txt", ".sh", ".py", ".in")
PUBLIC_LIBRARIES = {"platform/mfc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)


def library_of(path):
    """The library folder a project-relative path lies in, or None."""
    parts = path.split("/")
    if parts[0] == "support":
        return "support"
    if parts[0] in SPLIT_LAYERS and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return None


def tracked_files(root=ROOT):
    out = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard"], cwd=root, check=True, capture_output=True, text=True).stdout
    return [p for p in out.splitlines() if p.split("/")[0] in SOURCE_TOPS or "/" not in p]


def resolve(includer, name, headers):
    """The project header an include names: rooted at the project, or relative to the includer."""
    if name in headers:
        return name
    return os.path.normpath(os.path.join(os.path.dirname(includer), name))


def add_includers(root, files, includers):
    for f in files:
        if not f.endswith((".h", ".cpp", ".c", ".inc")) or not os.path.isfile(os.path.join(root, f)):
            continue
        with open(os.path.join(root, f), encoding="utf-8", errors="replace") as src:
            text = src.read()
        for name in INCLUDE.findall(text):
            target = resolve(f, name, includers)
            if target in includers:
                includers[target].add(f)


def private_candidates(files, also):
    headers = [p for p in files if p.endswith(".h") and library_of(p) and not p.endswith("_p.h")
               and library_of(p) not in PUBLIC_LIBRARIES]
    includers = {h: set() for h in headers}
    add_includers(ROOT, files, includers)
    for tree in also:
        add_includers(tree, tracked_files(tree), includers)
    # A header that a public header of its library includes is part of that library's interface.
    private = {h for h in headers if all(library_of(f) == library_of(h) for f in includers[h])}
    while True:
        exposed = {h for h in private if any(f.endswith(".h") and f not in private and not f.endswith("_p.h")
                                             for f in includers[h])}
        if not exposed:
            return sorted(private)
        private -= exposed


def main():
    args = sys.argv[1:]
    also = [args[i + 1] for i, a in enumerate(args) if a == "--also"]
    mode = next((a for a in args if a in ("--dry-run", "--check")), "")
    files = tracked_files()
    private = private_candidates(files, also)
    if mode in ("--dry-run", "--check"):
        print("\n".join(private))
        return 1 if mode == "--check" and private else 0
    renames = {h: h[:-2] + "_p.h" for h in private}
    for old, new in renames.items():
        subprocess.run(["git", "mv", old, new], cwd=ROOT, check=True)
    # One pass over every text file: a rooted path mention, or a bare name in the header's own folder.
    rooted = re.compile(r'(?<![\w/.-])(' + "|".join(re.escape(h) for h in renames) + r')(?![\w.-])')
    by_folder = {}
    for old in renames:
        by_folder.setdefault(os.path.dirname(old), []).append(os.path.basename(old))
    files = [renames.get(f, f) for f in files]
    for f in files:
        if not f.endswith(TEXT_SUFFIXES) and os.path.basename(f) != "CMakeLists.txt":
            continue
        path = os.path.join(ROOT, f)
        with open(path, encoding="utf-8") as src:
            text = src.read()
        new_text = rooted.sub(lambda m: renames[m.group(1)], text)
        local = by_folder.get(os.path.dirname(f))
        if local:
            bare = re.compile(r'(#\s*include\s*")(' + "|".join(re.escape(n) for n in local) + r')"')
            new_text = bare.sub(lambda m: m.group(1) + m.group(2)[:-2] + '_p.h"', new_text)
        if new_text != text:
            with open(path, "w", encoding="utf-8") as dst:
                dst.write(new_text)
    print(f"{len(renames)} header(s) marked private")
    return 0


if __name__ == "__main__":
    sys.exit(main())
