#!/usr/bin/env python3
"""Start-up time of the main program against a bare Qt main window (make bench).

Both start in turn on one virtual display (Xvfb), each from a fresh settings folder that marks the
hint window as shown, and each reports the moment its main window's first frame went out
(LUMIVARA_FIRST_FRAME_FILE, platform/qt/FirstFrame.h). The time from just before the start to that
moment is taken over many rounds; the order within a round alternates, so that a slow spell of the
machine falls on both. Prints the medians and their ratio.

    python3 bench/startup/startup.py build/release [--runs 11]
"""

import argparse
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

STEP = 0.002
TIMEOUT = 30.0


def start_display():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display:
        number = display.readline().strip()
    if not number:
        xvfb.kill()
        sys.exit("startup: Xvfb did not start")
    return xvfb, ":" + number


def cpu_milliseconds(pid):
    """CPU time of all of pid's threads so far (Linux's schedstat); None where it cannot be read."""
    total = 0
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
    except OSError:
        return None
    return total / 1e6


def first_frame(program, env, trace):
    """Milliseconds from the start of program to its first frame, and the CPU time it took."""
    if os.path.exists(trace):
        os.remove(trace)
    start = time.monotonic_ns()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + TIMEOUT
        while True:
            if os.path.exists(trace):
                with open(trace) as f:
                    line = f.readline()
                if line.endswith("\n"):
                    return (int(line) - start) / 1e6, cpu_milliseconds(process.pid)
            if process.poll() is not None:
                sys.exit(f"startup: {program} ended with {process.returncode} before its first frame")
            if time.monotonic() > deadline:
                sys.exit(f"startup: no first frame from {program} in {TIMEOUT:.0f} s")
            time.sleep(STEP)
    finally:
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build/release")
    parser.add_argument("--runs", type=int, default=11)
    args = parser.parse_args()
    programs = {"Chronovital": os.path.join(args.build, "bin", "Chronovital"),
                "bare window": os.path.join(args.build, "bin", "startup_bare_window")}
    for path in programs.values():
        if not os.access(path, os.X_OK):
            sys.exit(f"startup: {path} is missing; build the benchmarks target first")

    with tempfile.TemporaryDirectory(prefix="lumivara-startup-") as work:
        xvfb, display = start_display()
        try:
            config = os.path.join(work, "config")
            ini = os.path.join(config, "Lumivara", "Chronovital", "Chronovital.ini")
            os.makedirs(os.path.dirname(ini))
            # Hint=1: the hint window of a first start would open over the main window.
            with open(ini, "w") as f:
                f.write("[Chronovital]\nHint=1\n")
            # A temporary folder of its own: a copy of the program that runs elsewhere under this
            # user would otherwise take the start over as a second one.
            private_tmp = os.path.join(work, "tmp")
            os.makedirs(private_tmp)
            trace = os.path.join(work, "first-frame")
            env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=config,
                       TMPDIR=private_tmp, LUMIVARA_FIRST_FRAME_FILE=trace)
            env.pop("WAYLAND_DISPLAY", None)

            # One start of each fills the file cache (and, without a session bus, lets D-Bus
            # start its daemon for the display) before anything is counted.
            for path in programs.values():
                first_frame(path, env, trace)
            times = {name: [] for name in programs}
            cpu = {name: [] for name in programs}
            names = list(programs)
            for run in range(args.runs):
                for name in names if run % 2 == 0 else reversed(names):
                    wall, used = first_frame(programs[name], env, trace)
                    times[name].append(wall)
                    if used is not None:
                        cpu[name].append(used)
                    time.sleep(0.2)
        finally:
            xvfb.terminate()
            xvfb.wait()

    # The CPU time shows the work itself, where the time to the frame also holds the waits for a
    # busy machine.
    print(f"Start to first frame of the main window, {args.runs} starts each (ms):")
    for name, values in times.items():
        used = f"   CPU median {statistics.median(cpu[name]):7.1f}" if cpu[name] else ""
        print(f"  {name:12} median {statistics.median(values):7.1f}   "
              f"min {min(values):7.1f}   max {max(values):7.1f}{used}")
    ratio = statistics.median(times["Chronovital"]) / statistics.median(times["bare window"])
    print(f"  ratio        {ratio:.2f}")


if __name__ == "__main__":
    main()
