#!/usr/bin/env python3
"""Time to first mapped window and resident memory, ORVANTE beside the Qt floor and peers.

Runs every program in turn, round after round, on the X server in DISPLAY (run.sh starts a
private Xvfb), so all of them see the same machine state; prints medians and ratios as a
Markdown table.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

PEERS = ["xcalc", "galculator", "kcalc", "qalculate-gtk", "gnome-calculator"]


def measure(probe, settle_ms, command, env):
    result = subprocess.run([probe, str(settle_ms)] + command, env=env, capture_output=True,
                            text=True, timeout=60)
    if result.returncode != 0:
        return None
    fields = dict(item.split("=") for item in result.stdout.split())
    return float(fields["mapped_ms"]), int(fields["rss_kib"]) / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default="build/bench", help="the bench preset's build folder")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--settle-ms", type=int, default=1000)
    args = parser.parse_args()

    probe = os.path.join(args.build, "bench/startup/orvante_startup_probe")
    programs = {
        "ORVANTE": [os.path.join(args.build, "app/qt/orvante")],
        "Qt floor": [os.path.join(args.build, "bench/startup/orvante_toolkit_floor")],
    }
    for peer in PEERS:
        if shutil.which(peer):
            programs[peer] = [peer]

    if not os.environ.get("DISPLAY"):
        sys.exit("no X server: set DISPLAY, or use run.sh, which starts a private one")
    env = dict(os.environ)
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("QT_QPA_PLATFORM", None)
    samples = {name: [] for name in programs}
    for name, command in programs.items():  # warm the file cache; not counted
        measure(probe, 0, command, env)
    for _ in range(args.runs):
        for name, command in programs.items():
            sample = measure(probe, args.settle_ms, command, env)
            if sample:
                samples[name].append(sample)
            time.sleep(0.2)

    medians = {}
    for name, runs in samples.items():
        if runs:
            medians[name] = (statistics.median(r[0] for r in runs),
                             statistics.median(r[1] for r in runs), len(runs))
    if "ORVANTE" not in medians:
        sys.exit("ORVANTE mapped no window")
    ours_ms, ours_mb, _ = medians["ORVANTE"]
    print("| program | runs | first window mapped | resident memory 1 s later "
          "| ORVANTE / program: time | memory |")
    print("|---|---|---|---|---|---|")
    for name, (ms, mb, count) in medians.items():
        print(f"| {name} | {count} | {ms:.1f} ms | {mb:.1f} MB "
              f"| {ours_ms / ms:.2f}x | {ours_mb / mb:.2f}x |")
    for name in programs:
        if name not in medians:
            print(f"{name}: mapped no window", file=sys.stderr)


if __name__ == "__main__":
    main()
