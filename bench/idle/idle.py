#!/usr/bin/env python3
"""What the main program costs while it only waits (make bench).

The program runs on a virtual display (Xvfb) under a window manager (openbox), from a fresh
settings folder, with its clock running: first shown, where its header counts the seconds, then
minimised, where only the minute's picture and tips remain. For each, over the same span, prints the
CPU time of all its threads, the share of one core, how often its threads were woken (context
switches) and its resident memory at the end.

    python3 bench/idle/idle.py build/release [--seconds 60]
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

# The virtual display is started as the start-up benchmark starts it.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "startup"))
from startup import start_display  # noqa: E402


def sample(pid):
    """CPU milliseconds and context switches of all of pid's threads so far."""
    cpu, switches = 0.0, 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/schedstat") as f:
            cpu += int(f.read().split()[0]) / 1e6
        with open(f"/proc/{pid}/task/{task}/status") as f:
            for line in f:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    switches += int(line.split()[1])
    return cpu, switches


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS"):
                return int(line.split()[1])
    return 0


def measure(label, pid, seconds):
    cpu0, switches0 = sample(pid)
    time.sleep(seconds)
    cpu1, switches1 = sample(pid)
    per_minute = 60.0 / seconds
    cpu = (cpu1 - cpu0) * per_minute
    print(f"{label:10} {cpu:8.1f} ms CPU a minute  {cpu / 600.0:6.3f} % of a core  "
          f"{(switches1 - switches0) * per_minute:6.0f} wake-ups a minute  {resident_kib(pid) / 1024:5.1f} MiB resident")


def wait_for_window_manager(env):
    """Until the window manager has taken the display (it names itself on the root window): a
    window that maps while it is still starting may never be framed."""
    for _ in range(100):
        found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                               capture_output=True, text=True)
        if "window id" in found.stdout:
            return
        time.sleep(0.1)
    sys.exit("idle: the window manager did not start")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--seconds", type=float, default=60.0)
    args = parser.parse_args()
    program = os.path.join(args.build, "bin", "Chronovital")

    xvfb, display = start_display()
    with tempfile.TemporaryDirectory() as home:
        folder = os.path.join(home, "Lumivara", "Chronovital")
        os.makedirs(folder)
        with open(os.path.join(folder, "Chronovital.ini"), "w") as f:
            f.write("[Chronovital]\nHint=1\n")
        # A temporary folder of its own, as in the start-up benchmark: a copy of the program running
        # elsewhere under this user would otherwise take the start over as a second one.
        env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=home, QT_QPA_PLATFORM="xcb",
                   DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent", TMPDIR=home)
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        wait_for_window_manager(env)
        process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            window = ""
            for _ in range(300):
                time.sleep(0.1)
                found = subprocess.run(["xdotool", "search", "--pid", str(process.pid), "--onlyvisible",
                                        "--name", "Lumivara"], env=env, capture_output=True, text=True)
                window = found.stdout.split()[0] if found.stdout.split() else ""
                if window:
                    break
            if not window:
                sys.exit("idle: the main window did not come up")
            time.sleep(3)  # past the start's own work
            measure("shown", process.pid, args.seconds)
            subprocess.run(["xdotool", "windowminimize", window], env=env, check=True)
            time.sleep(2)
            measure("minimised", process.pid, args.seconds)
        finally:
            process.terminate()
            process.wait()
            wm.terminate()
            wm.wait()
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    main()
