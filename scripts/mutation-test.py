#!/usr/bin/env python3
"""Mutation testing: one-token mutants of a scope's files, each built and run against the
suites that guard them. A mutant that still passes every one of them is a survivor: either a
check is missing, or the mutant is equivalent (no input tells it apart), and then it belongs in
docs/mutation-testing.md with the reason. A survivor only a real Windows tells apart (Wine
behaves otherwise) is listed there too, in its own section, and counted apart.

    scripts/mutation-test.py [FILE...]          # scope core: calc/, calc/power/, window/*.cpp
    scripts/mutation-test.py --scope qt         # window/qt/ against the Qt suites and monkey
    scripts/mutation-test.py --scope win32      # window/win32/ against its suites under wine64
    scripts/mutation-test.py --scope headers    # the window headers that hold logic, all three
    scripts/mutation-test.py --sample 100 --seed 7 --scope win32   # a seeded sample
    scripts/mutation-test.py --list             # only print the mutants

Scopes core, qt and headers need Qt for the last two; win32 and headers need MinGW-w64 and
wine64, and start a private Xvfb and Wine prefix of their own.

The committed tree (or with --working-tree, the tracked and new files as they are now) is
copied into a temporary folder and built there, optimised, with libstdc++'s bounds checks, so
the working tree and its builds are never touched. Each mutant rebuilds what its file feeds; a
build error skips the mutant, and a suite that fails (each stops at its first failure),
crashes or outlasts its time limit kills it. Exits 1 when a survivor is not listed as
equivalent.
"""

import argparse
import os
import random
import shutil
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
EQUIVALENTS = ROOT / "docs" / "mutation-testing.md"

# A stage is one build tree and the suites run in it: (build folder, configure arguments, build
# targets or None for all, test commands). A mutant is killed when any stage's tests fail.
OPTIMISED = ["-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release", "-DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS",
             "-DORVANTE_BUILD_BENCHMARKS=OFF"]
CORE_STAGE = ("build", OPTIMISED + ["-DORVANTE_QT_FRONTEND=OFF"], ["orvante_core_tests"],
              [["build/tests/orvante_core_tests", "--gtest_brief=1", "--gtest_fail_fast"]])
# The Qt window's suites and its monkey; the screen reader's and Wayland's need sessions of
# their own and stay out.
QT_STAGE = ("build-qt", OPTIMISED, None,
            [["build-qt/tests/orvante_core_tests", "--gtest_brief=1", "--gtest_fail_fast"],
             ["ctest", "--test-dir", "build-qt", "--stop-on-failure", "-j2", "-R",
              r"^(qt|monkey)\.", "-E", r"^qt\.(screen_reader|wayland)$"]])
# The GUI suites before the monkey, which takes most of the time: a mutant they kill is done.
WIN32_STAGE = ("build-win32", ["-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug",
                               "-DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake"],
               None, [["ctest", "--test-dir", "build-win32", "-R", r"^win32\.gui$"],
                      ["ctest", "--test-dir", "build-win32", "--stop-on-failure", "-R",
                       r"^monkey\.win32"]])
SCOPES = {
    "core": (["calc/*.cpp", "calc/power/*.cpp", "window/*.cpp"], [CORE_STAGE]),
    "qt": (["window/qt/*.cpp"], [QT_STAGE]),
    "win32": (["window/win32/*.cpp"], [WIN32_STAGE]),
    "headers": (["window/twips.h", "window/control_id.h", "window/control_of_box.h",
                 "window/ole_color.h"], [CORE_STAGE, QT_STAGE, WIN32_STAGE]),
}

# Binary operators stand between spaces in this code base (clang-format), which keeps template
# brackets and shifts out of the relational swaps.
SWAPS = [
    ("relational", re.compile(r"(?<= )<(?= |$)"), ["<="]),
    ("relational", re.compile(r"(?<= )<=(?= |$)"), ["<"]),
    ("relational", re.compile(r"(?<= )>(?= |$)"), [">="]),
    ("relational", re.compile(r"(?<= )>=(?= |$)"), [">"]),
    ("equality", re.compile(r"(?<= )==(?= |$)"), ["!="]),
    ("equality", re.compile(r"(?<= )!=(?= |$)"), ["=="]),
    ("logical", re.compile(r"(?<= )&&(?= |$)"), ["||"]),
    ("logical", re.compile(r"(?<= )\|\|(?= |$)"), ["&&"]),
    ("boolean", re.compile(r"\btrue\b"), ["false"]),
    ("boolean", re.compile(r"\bfalse\b"), ["true"]),
    ("increment", re.compile(r"\+\+"), ["--"]),
    ("increment", re.compile(r"--"), ["++"]),
]
# A decimal integer literal, not part of a name, a hexadecimal or a floating literal.
INTEGER = re.compile(r"(?<![\w.'])(\d+)([uU]?[lL]{0,2}|[lL]{0,2}[uU]?)(?![\w.'])")


def code_only(line, in_block_comment):
    """The line with comments, strings and character literals blanked out, same length."""
    out = []
    i = 0
    in_string = None
    while i < len(line):
        c = line[i]
        if in_block_comment:
            if line.startswith("*/", i):
                in_block_comment = False
                out.append("  ")
                i += 2
                continue
            out.append(" ")
        elif in_string:
            if c == "\\":
                out.append("  ")
                i += 2
                continue
            if c == in_string:
                in_string = None
            out.append(" ")
        elif line.startswith("//", i):
            out.append(" " * (len(line) - i))
            break
        elif line.startswith("/*", i):
            in_block_comment = True
            out.append("  ")
            i += 2
            continue
        elif c in "\"'" and not (c == "'" and i > 0 and line[i - 1].isalnum()):
            in_string = c
            out.append(" ")
        else:
            out.append(c)
        i += 1
    return "".join(out)[: len(line)], in_block_comment


def mutants_of(path):
    """Every mutant of one file: (line number, column, original, replacement, operator,
    occurrence), the occurrence counting the same original token on its line from 1, so that
    two equal tokens on one line are two mutants with two keys."""
    found = []
    in_block = False
    for number, line in enumerate(path.read_text().splitlines(), start=1):
        code, in_block = code_only(line, in_block)
        if code.lstrip().startswith("#"):
            continue
        on_line = []
        for operator, pattern, replacements in SWAPS:
            for match in pattern.finditer(code):
                on_line += [(match.start(), match.group(0), r, operator) for r in replacements]
        for match in INTEGER.finditer(code):
            value = int(match.group(1))
            for changed in (value + 1, value - 1):
                if changed >= 0:
                    on_line.append((match.start(1), match.group(1), str(changed),
                                    "plus-minus-one"))
        for column, original, replacement, operator in sorted(on_line):
            occurrence = 1 + len({c for c, o, _, _ in on_line if o == original and c < column})
            found.append((number, column, original, replacement, operator, occurrence))
    return found


# Survivors listed under this heading change what a user of Windows would see, but only in a
# way Wine does not reproduce; they are reported apart from the equivalents.
WINDOWS_ONLY_HEADING = "## Left for Windows"


def listed_survivors():
    """{(file, stripped line, original, occurrence, replacement): kind} of the table rows in
    the equivalents page, kind "equivalent" or "left for Windows" by the section the row stands
    in. A change is written `&&` → `||`, or `&&` #2 → `||` for the second `&&` of its line;
    without a number it is the first."""
    listed = {}
    if not EQUIVALENTS.exists():
        return listed
    row = re.compile(r"^\| `([^`]+)` \| `(.+)` \| `([^`]+)`(?: #(\d+))? → `([^`]+)` \|")
    kind = "equivalent"
    for line in EQUIVALENTS.read_text().splitlines():
        if line.startswith("## "):
            kind = "left for Windows" if line.strip() == WINDOWS_ONLY_HEADING else "equivalent"
        match = row.match(line)
        if match:
            file, text, original, occurrence, replacement = match.groups()
            listed[(file, text.replace("\\|", "|"), original.replace("\\|", "|"),
                    int(occurrence or 1), replacement.replace("\\|", "|"))] = kind
    return listed


def change_text(original, occurrence, replacement):
    number = f" #{occurrence}" if occurrence > 1 else ""
    return f"`{original}`{number} → `{replacement}`"


class PrivateWine:
    """An Xvfb display and a Wine prefix with its session, for the Win32 suites' stage."""

    def __init__(self, folder):
        self.folder = folder
        self.xvfb = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                      "1024x768x24", "-nolisten", "tcp"],
                                     pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            os.environ["DISPLAY"] = ":" + display.readline().strip()
        prefix = str(Path(self.folder) / "wine-prefix")
        os.environ["WINEPREFIX"] = os.environ["ORVANTE_WINEPREFIX"] = prefix
        subprocess.run([str(ROOT / "scripts/wine/wine-prefix.sh"), prefix, "--session"],
                       check=True)
        return self

    def __exit__(self, *exc):
        # Debian puts no wineserver on the PATH; the Wine scripts know where it is.
        subprocess.run(["bash", "-c", 'source "$1" && "$WINESERVER" -k', "-",
                        str(ROOT / "scripts/wine/wine-paths.sh")], stderr=subprocess.DEVNULL)
        if self.xvfb is not None:
            self.xvfb.kill()
            self.xvfb.wait()
        return False


def run(command, cwd, timeout=None):
    return subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          timeout=timeout, text=True)


def copy_tree(destination, working_tree):
    if not working_tree:
        archive = subprocess.Popen(["git", "archive", "HEAD"], cwd=ROOT, stdout=subprocess.PIPE)
        unpacked = subprocess.run(["tar", "-x", "-C", str(destination)], stdin=archive.stdout)
        if archive.wait() != 0 or unpacked.returncode != 0:
            sys.exit("mutation-test: could not copy the tree")
        return
    files = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                           cwd=ROOT, check=True, stdout=subprocess.PIPE).stdout
    packer = subprocess.Popen(["tar", "--null", "-T", "-", "-c"], cwd=ROOT, stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE)
    unpacker = subprocess.Popen(["tar", "-x", "-C", str(destination)], stdin=packer.stdout)
    packer.stdin.write(files)
    packer.stdin.close()
    if unpacker.wait() != 0 or packer.wait() != 0:
        sys.exit("mutation-test: could not copy the tree")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("files", nargs="*", help="sources to mutate, relative to the project")
    parser.add_argument("--scope", choices=sorted(SCOPES), default="core",
                        help="which files, and the suites that guard them")
    parser.add_argument("--sample", type=int, help="test this many mutants, drawn by --seed")
    parser.add_argument("--seed", type=int, default=1, help="the sample's seed")
    parser.add_argument("--slice", metavar="FIRST:LAST",
                        help="only mutants FIRST to LAST (from 1) of those chosen, to resume or "
                             "split a long run")
    parser.add_argument("--line", action="append", default=[], metavar="FILE:LINE",
                        help="only the mutants of this line (repeatable)")
    parser.add_argument("--list", action="store_true", help="print the mutants and stop")
    parser.add_argument("--working-tree", action="store_true",
                        help="mutate the files as they are now, not as committed")
    args = parser.parse_args()

    globs, stages = SCOPES[args.scope]
    files = args.files or sorted(str(p.relative_to(ROOT)) for g in globs for p in ROOT.glob(g))
    mutants = [(f, *m) for f in files for m in mutants_of(ROOT / f)]
    if args.line:
        mutants = [m for m in mutants if f"{m[0]}:{m[1]}" in args.line]
    if args.sample is not None and args.sample < len(mutants):
        mutants = sorted(random.Random(args.seed).sample(mutants, args.sample))
    chosen = len(mutants)
    if args.slice:
        first, last = (int(end) for end in args.slice.split(":"))
        mutants = mutants[first - 1:last]
    if args.list:
        for file, number, column, original, replacement, operator, occurrence in mutants:
            print(f"{file}:{number}:{column + 1}: {operator}: {change_text(original, occurrence, replacement)}")
        print(f"{len(mutants)} mutants")
        return 0
    if not mutants:
        sys.exit("mutation-test: no mutants: nothing to test is a failure")

    start = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="orvante-mutants.") as work:
        tree = Path(work) / "tree"
        tree.mkdir()
        copy_tree(tree, args.working_tree)
        wine = PrivateWine(work) if WIN32_STAGE in stages else None
        if wine is not None:
            wine.__enter__()
        try:
            return run_mutants(tree, stages, mutants, args, start, chosen)
        finally:
            if wine is not None:
                wine.__exit__(None, None, None)


def build_commands(stage):
    folder, _, targets, _ = stage
    command = ["cmake", "--build", folder]
    return command + (["--target", *targets] if targets else [])


def run_mutants(tree, stages, mutants, args, start, chosen):
    limits = []
    for stage in stages:
        folder, configure_arguments, _, tests = stage
        configure = run(["cmake", "-S", ".", "-B", folder, *configure_arguments], tree)
        if configure.returncode != 0:
            sys.exit(configure.stdout)
        if run(build_commands(stage), tree).returncode != 0:
            sys.exit(f"mutation-test: the unmutated tree does not build in {folder}")
        stage_start = time.monotonic()
        for test in tests:
            result = run(test, tree)
            if result.returncode != 0:
                sys.exit("mutation-test: the unmutated tree fails:\n" + result.stdout[-4000:])
        # A mutant that loops is killed once it takes far longer than the unmutated run.
        limits.append(max(30.0, 10 * (time.monotonic() - stage_start)))
    scope = f"scope {args.scope}" + (f", a sample of {chosen} drawn by seed {args.seed}"
                                     if args.sample is not None else "")
    if args.slice:
        scope += f", mutants {args.slice.replace(':', ' to ')} of {chosen}"
    print(f"mutation-test: {scope}: {len(mutants)} mutants, "
          f"{', '.join(f'{limit:.0f}' for limit in limits)} s for each run of the suites",
          flush=True)

    listed = listed_survivors()
    killed = survived = uncompiled = windows_only = 0
    unlisted = []
    for index, (file, number, column, original, replacement, operator, occurrence) in enumerate(
            mutants, 1):
        if index % 25 == 0:
            print(f"... {index}/{len(mutants)} mutants, {time.monotonic() - start:.0f} s",
                  flush=True)
        source = tree / file
        text = source.read_text()
        lines = text.splitlines(keepends=True)
        line = lines[number - 1]
        lines[number - 1] = line[:column] + replacement + line[column + len(original):]
        source.write_text("".join(lines))
        try:
            outcome = "survived"
            for stage, limit in zip(stages, limits):
                if run(build_commands(stage), tree).returncode != 0:
                    outcome = "uncompiled"
                    break
                try:
                    passed = all(run(test, tree, timeout=limit).returncode == 0
                                 for test in stage[3])
                except subprocess.TimeoutExpired:
                    passed = False
                if not passed:
                    outcome = "killed"
                    break
            if outcome == "uncompiled":
                uncompiled += 1
                continue
            if outcome == "killed":
                killed += 1
                continue
            survived += 1
            key = (file, line.strip(), original, occurrence, replacement)
            where = (f"{file}:{number}: {operator}: {change_text(original, occurrence, replacement)}"
                     f": {line.strip()}")
            if key in listed:
                windows_only += listed[key] == "left for Windows"
                print(f"survivor (listed as {listed[key]}) {where}", flush=True)
            else:
                unlisted.append(where)
                print(f"SURVIVOR {where}", flush=True)
        finally:
            source.write_text(text)

    compiled = killed + survived
    score = 100.0 * killed / compiled if compiled else 0.0
    minutes = (time.monotonic() - start) / 60
    print(f"{len(mutants)} mutants: {uncompiled} did not compile, {killed} killed, "
          f"{survived} survived ({survived - len(unlisted) - windows_only} listed as "
          f"equivalent, {windows_only} as left for Windows); "
          f"{minutes:.1f} min, {60 * minutes / len(mutants):.0f} s a mutant")
    print(f"score: {killed}/{compiled} = {score:.1f}%")
    return 1 if unlisted else 0


if __name__ == "__main__":
    sys.exit(main())
