#!/usr/bin/env python3
"""Mutation testing of the core: one-token mutants of calc/ and of the window model's rules,
each built and run against the fast core suite. A mutant that still passes every core test is
a survivor: either a row is missing, or the mutant is equivalent (no input tells it apart),
and then it belongs in docs/mutation-testing.md with the reason.

    scripts/mutation-test.py [FILE...]     # default: calc/, calc/power/ and window/*.cpp
    scripts/mutation-test.py --list        # only print the mutants

The committed tree (or with --working-tree, the tracked and new files as they are now) is
copied into a temporary folder and built there, optimised, with libstdc++'s bounds checks and
without Qt, so the working tree and its builds are never touched. Each mutant rebuilds only its own file and the core test
program; a build error skips the mutant, and a core run that fails (it stops at the first
failing test), crashes or outlasts its time limit kills it. Exits 1 when a survivor is not
listed as equivalent.
"""

import argparse
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
EQUIVALENTS = ROOT / "docs" / "mutation-testing.md"
DEFAULT_GLOBS = ["calc/*.cpp", "calc/power/*.cpp", "window/*.cpp"]

# Binary operators stand between spaces in this code base (clang-format), which keeps template
# brackets and shifts out of the relational swaps.
SWAPS = [
    ("relational", re.compile(r"(?<= )<(?= )"), ["<="]),
    ("relational", re.compile(r"(?<= )<=(?= )"), ["<"]),
    ("relational", re.compile(r"(?<= )>(?= )"), [">="]),
    ("relational", re.compile(r"(?<= )>=(?= )"), [">"]),
    ("equality", re.compile(r"(?<= )==(?= )"), ["!="]),
    ("equality", re.compile(r"(?<= )!=(?= )"), ["=="]),
    ("logical", re.compile(r"(?<= )&&(?= )"), ["||"]),
    ("logical", re.compile(r"(?<= )\|\|(?= )"), ["&&"]),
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
    """Every mutant of one file: (line number, column, original, replacement, operator)."""
    found = []
    in_block = False
    for number, line in enumerate(path.read_text().splitlines(), start=1):
        code, in_block = code_only(line, in_block)
        if code.lstrip().startswith("#"):
            continue
        for operator, pattern, replacements in SWAPS:
            for match in pattern.finditer(code):
                for replacement in replacements:
                    found.append((number, match.start(), match.group(0), replacement, operator))
        for match in INTEGER.finditer(code):
            value = int(match.group(1))
            for changed in (value + 1, value - 1):
                if changed >= 0:
                    found.append((number, match.start(1), match.group(1), str(changed), "plus-minus-one"))
    return found


def listed_equivalents():
    """(file, stripped line, original, replacement) of the table rows in the equivalents page."""
    listed = set()
    if not EQUIVALENTS.exists():
        return listed
    row = re.compile(r"^\| `([^`]+)` \| `(.+)` \| `([^`]+)` → `([^`]+)` \|")
    for line in EQUIVALENTS.read_text().splitlines():
        match = row.match(line)
        if match:
            listed.add(tuple(group.replace("\\|", "|") for group in match.groups()))
    return listed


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
    parser.add_argument("--list", action="store_true", help="print the mutants and stop")
    parser.add_argument("--working-tree", action="store_true",
                        help="mutate the files as they are now, not as committed")
    args = parser.parse_args()

    files = args.files or sorted(str(p.relative_to(ROOT)) for g in DEFAULT_GLOBS for p in ROOT.glob(g))
    if args.list:
        mutants = [(f, *m) for f in files for m in mutants_of(ROOT / f)]
        for file, number, column, original, replacement, operator in mutants:
            print(f"{file}:{number}:{column + 1}: {operator}: {original} -> {replacement}")
        print(f"{len(mutants)} mutants")
        return 0

    start = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="orvante-mutants.") as work:
        tree = Path(work) / "tree"
        tree.mkdir()
        copy_tree(tree, args.working_tree)
        mutants = [(f, *m) for f in files for m in mutants_of(tree / f)]
        if not mutants:
            sys.exit("mutation-test: no mutants: nothing to test is a failure")
        build = tree / "build"
        # With libstdc++'s checked indexing, a mutant that reads past a string or a vector
        # aborts instead of reading whatever lies there.
        configure = run(["cmake", "-S", ".", "-B", "build", "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                         "-DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS", "-DORVANTE_QT_FRONTEND=OFF",
                         "-DORVANTE_BUILD_BENCHMARKS=OFF"], tree)
        if configure.returncode != 0:
            sys.exit(configure.stdout)
        build_command = ["cmake", "--build", "build", "--target", "orvante_core_tests"]
        tests = [str(build / "tests" / "orvante_core_tests"), "--gtest_brief=1", "--gtest_fail_fast"]
        for step in (build_command, tests):
            step_start = time.monotonic()
            result = run(step, tree)
            if result.returncode != 0:
                sys.exit("mutation-test: the unmutated tree fails:\n" + result.stdout[-4000:])
        # A mutant that loops is killed once it takes far longer than the unmutated run.
        limit = max(30.0, 10 * (time.monotonic() - step_start))
        print(f"mutation-test: {len(mutants)} mutants, {limit:.0f} s for each core run", flush=True)

        listed = listed_equivalents()
        killed = survived = uncompiled = 0
        unlisted = []
        for index, (file, number, column, original, replacement, operator) in enumerate(mutants, 1):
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
                if run(build_command, tree).returncode != 0:
                    uncompiled += 1
                    continue
                try:
                    passed = run(tests, tree, timeout=limit).returncode == 0
                except subprocess.TimeoutExpired:
                    passed = False
                if not passed:
                    killed += 1
                    continue
                survived += 1
                key = (file, line.strip(), original, replacement)
                where = f"{file}:{number}: {operator}: {original} -> {replacement}: {line.strip()}"
                if key in listed:
                    print(f"survivor (listed as equivalent) {where}", flush=True)
                else:
                    unlisted.append(where)
                    print(f"SURVIVOR {where}", flush=True)
            finally:
                source.write_text(text)

    compiled = killed + survived
    score = 100.0 * killed / compiled if compiled else 0.0
    minutes = (time.monotonic() - start) / 60
    print(f"{len(mutants)} mutants: {uncompiled} did not compile, {killed} killed, "
          f"{survived} survived ({survived - len(unlisted)} listed as equivalent); "
          f"{minutes:.1f} min")
    print(f"score: {killed}/{compiled} = {score:.1f}%")
    return 1 if unlisted else 0


if __name__ == "__main__":
    sys.exit(main())
