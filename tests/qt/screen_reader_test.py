#!/usr/bin/env python3
"""Listens to ORVANTE with Orca, the screen reader, as a blind user would.

    screen_reader_test.py PROGRAM

Starts PROGRAM in a private session with Orca (tests/qt/screen_reader/orca_session.py), drives
the keyboard step by step, waits for the speech to settle after each step, and holds what Orca
said against what it must say: each step's phrases must hold its expected fragments in order,
and a result must be heard exactly once. Roles are matched by the words every Orca release
uses for them. Exits 1 on the first step that differs, printing the whole transcript so far.
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "screen_reader"))
from orca_session import OrcaSession  # noqa: E402

BUTTON = r"(push )?button"
TEXT = r"(text|entry)"

# What must be heard at each step, in order. `keys` are xdotool key names, `typed` is text
# typed into the focused box; `heard` holds regular expressions matched in order against the
# step's speech joined by " | ", and `also` anywhere in it; `once` is a phrase that must be heard exactly once;
# `never` one that must not be heard at all.
STEPS = [
    dict(step="start", heard=[r"Calculator (frame|window)", rf"First number {TEXT}"]),
    # Each character is echoed from the box; the first may be cut short by the window's own
    # speech, and the whole text is heard again when Tab comes round to the box.
    dict(step="type 12 into the first box", typed="12", heard=[r"\b2\b"]),
    dict(step="Tab to the second box", keys=["Tab"], heard=[rf"Second number {TEXT}"]),
    dict(step="type 3", typed="3", heard=[r"\b3\b"]),
    dict(step="Tab to +", keys=["Tab"], heard=[rf"Addition {BUTTON}"]),
    # The result is spoken where the user is, without Tab to the result box.
    dict(step="Space on + says the result", keys=["space"], heard=[r"\b15\b"], once="15",
         never=r"Result|Subtraction"),
    dict(step="the same press again says it again", keys=["space"], heard=[r"\b15\b"],
         once="15"),
    dict(step="Tab to -", keys=["Tab"], heard=[rf"Subtraction {BUTTON}"], never=r"\b15\b"),
    dict(step="Tab to *", keys=["Tab"], heard=[rf"Multiplication {BUTTON}"]),
    dict(step="Tab to /", keys=["Tab"], heard=[rf"Division {BUTTON}"]),
    # Orca says a box's text and its name in an order of its own.
    dict(step="Tab to the result box", keys=["Tab"], heard=[r"\b15\b"],
         also=[rf"Result (read only )?{TEXT}|read only.*Result"]),
    dict(step="Tab to ^ and its tooltip", keys=["Tab"], heard=[rf"Power {BUTTON}", r"Exponents"]),
    dict(step="Tab to Exit", keys=["Tab"], heard=[rf"Exit {BUTTON}"]),
    dict(step="Tab to Clear and its tooltip", keys=["Tab"],
         heard=[rf"Clear {BUTTON}", r"Clear data"]),
    dict(step="Tab to AVG, which has no tooltip", keys=["Tab"], heard=[rf"Average {BUTTON}"],
         never=r"By Olvexa|Basic Calculator"),
    dict(step="Tab passes the label and comes round", keys=["Tab"],
         heard=[r"\b12\b"], also=[rf"First number {TEXT}"], never=r"Basic Calculator"),
    dict(step="Shift+Tab back to AVG", keys=["shift+Tab"], heard=[rf"Average {BUTTON}"]),
    dict(step="Shift+Tab to Clear", keys=["shift+Tab"], heard=[rf"Clear {BUTTON}"]),
    # Clear empties the second box while the first is already empty: the check speaks.
    dict(step="Space on Clear shows error", keys=["space"],
         heard=[r"ORVANTE", r"\berror\b", rf"OK {BUTTON}"], never=r"\b15\b"),
    dict(step="dismissing it puts the caret in the first box", keys=["Return"],
         heard=[rf"First number {TEXT}"]),
    dict(step="type 5", typed="5", heard=[r"\b5\b"]),
    dict(step="Tab to the second box again", keys=["Tab"], heard=[rf"Second number {TEXT}"]),
    dict(step="type 0: not both zero, no message", typed="0", heard=[r"\b0\b"],
         never=r"ORVANTE|error"),
    dict(step="Tab to + once more", keys=["Tab"], heard=[rf"Addition {BUTTON}"]),
    dict(step="and on to /", keys=["Tab", "Tab", "Tab"], heard=[rf"Division {BUTTON}"]),
    dict(step="Space on / fails aloud", keys=["space"],
         heard=[r"ORVANTE", r"Division by zero", rf"OK {BUTTON}"], never=r"\b5\b|Result"),
    dict(step="dismissing it gives the focus back to /", keys=["Return"],
         heard=[rf"Division {BUTTON}"]),
]


# What Qt's bridge to the screen reader says of the screen reader, not of the program: Qt hands
# each key to Orca first and, when no answer comes in time, takes it back and says so (on a
# loaded machine Orca is sometimes that slow; the key is not lost); newer Orcas subscribe to
# events Qt does not send and ask after a message box once it has gone.
SCREEN_READER_NOISE = ("QSpiApplication::keyEventError", "qt.accessibility.atspi: ")


# The controls as a screen reader finds them: side by side in one container of the frame, in
# tab order, the label among them.
CONTROLS = ["First number", "Second number", "Addition", "Subtraction", "Multiplication",
            "Division", "Result", "Basic Calculator", "Power", "Exit", "Clear", "Average"]


def tree_failures(tree):
    """What is wrong with the tree: the controls must be the children of one container."""
    by_name = {name: (depth, index) for index, (depth, _, name, _) in enumerate(tree)}
    missing = [name for name in CONTROLS if name not in by_name]
    if missing:
        return [f"not in the accessibility tree: {missing}"]
    depths = {name: by_name[name][0] for name in CONTROLS}
    if len(set(depths.values())) != 1:
        return [f"the controls are not side by side: depths {depths}"]
    depth = depths[CONTROLS[0]]
    first = by_name[CONTROLS[0]][1]
    # Everything between the first control and the end of its container is a control.
    siblings = []
    for row in tree[first:]:
        if row[0] < depth:
            break
        if row[0] > depth:
            return [f"{row[2]!r} ({row[1]}) sits under {siblings[-1]!r}"]
        siblings.append(row[2])
    if siblings != CONTROLS:
        return [f"the container holds {siblings}, not {CONTROLS}"]
    return []


def matches_in_order(patterns, speech):
    position = 0
    for pattern in patterns:
        found = re.compile(pattern).search(speech, position)
        if found is None:
            return pattern
        position = found.end()
    return None


def step_failures(step, spoken):
    speech = " | ".join(spoken)
    failures = []
    missing = matches_in_order(step["heard"], speech)
    if missing is not None:
        failures.append(f"expected /{missing}/ in order")
    failures += [f"expected /{pattern}/" for pattern in step.get("also", [])
                 if not re.search(pattern, speech)]
    if "once" in step:
        count = len(re.findall(rf"\b{re.escape(step['once'])}\b", speech))
        if count != 1:
            failures.append(f"heard {step['once']!r} {count} times")
    if "never" in step and re.search(step["never"], speech):
        failures.append(f"heard /{step['never']}/")
    return [f"{step['step']}: {failure}" for failure in failures]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    transcript = []
    failures = []
    with OrcaSession(program) as session:
        for step in STEPS:
            if "typed" in step:
                session.type(step["typed"])
            for key in step.get("keys", []):
                session.key(key)
            session.settle()
            spoken = session.spoken()
            transcript.append((step["step"], spoken))
            failures += step_failures(step, spoken)
            if step is STEPS[0]:
                failures += tree_failures(session.tree("ORVANTE"))
            if failures:
                break
        errors = "".join(line for line in session.app_errors().splitlines(True)
                         if not line.startswith(SCREEN_READER_NOISE))
    for name, spoken in transcript:
        print(f"{name}: {spoken}")
    if len(transcript) != len(STEPS) and not failures:
        failures.append(f"ran {len(transcript)} of {len(STEPS)} steps")
    if errors:
        failures.append("the program wrote to stderr:\n" + errors)
    if failures:
        print("FAILED:\n  " + "\n  ".join(failures))
        return 1
    print(f"all {len(STEPS)} steps heard as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
