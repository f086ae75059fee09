#!/usr/bin/env python3
"""The main window as a screen reader reads it on Linux: through the AT-SPI accessibility bus.

Starts the program on a virtual display with a session bus of its own (the test runs under
dbus-run-session), finds its twelve meridian indicators in the accessibility tree by name, and
checks what each says (percent and zone) against the report tool's numbers for the moment the
time ruler says is shown; then steps the time through the "Next hour" arrow's action and checks
that they say the new moment's numbers.

Usage: accessibility_bus.py PROGRAM REPORT_TOOL
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import time

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sen", "Oct", "Nov", "Dec"]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def start_display():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=[write_end])
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            fail("Xvfb did not start")
        number += chunk
    os.close(read_end)
    os.environ["DISPLAY"] = ":" + number.decode().strip()
    return xvfb


def wait_for(what, probe, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def main():
    program, report = sys.argv[1], sys.argv[2]
    xvfb = start_display()
    config = tempfile.TemporaryDirectory()
    folder = os.path.join(config.name, "Lumivara", "Chronovital")
    os.makedirs(folder)
    with open(os.path.join(folder, "Chronovital.ini"), "w", encoding="utf-8") as ini:
        # English, the hint window already seen, the report tool's default birth moment.
        ini.write("[Chronovital]\nEnglish=1\nHint=1\nBirth=01.01.2000 00:00:00\nMinimize=0\n")

    # A folder of its own for the one-copy check too: a copy of the program that another test runs
    # at the same time must not take this start for a second copy of itself.
    env = dict(os.environ, XDG_CONFIG_HOME=config.name, TMPDIR=config.name, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0")
    app_process = subprocess.Popen([program], env=env)
    try:
        # Imported only now: the bindings find the accessibility bus through the session bus.
        import pyatspi

        def application():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == "Chronovital":
                    return app
            return None

        app = wait_for("the program on the accessibility bus", application)

        def find(root, predicate):
            return pyatspi.findDescendant(root, predicate, True)

        column = wait_for("the indicator column",
                          lambda: find(app, lambda a: a.name == "Current activity"
                                       and a.getRole() == pyatspi.ROLE_LIST))
        ruler = find(app, lambda a: a.name == "Shown time" and a.getRole() == pyatspi.ROLE_SLIDER)
        if ruler is None:
            fail("no 'Shown time' slider")
        next_hour = find(app, lambda a: a.name == "Next hour")
        if next_hour is None:
            fail("no 'Next hour' arrow")

        def indicators():
            items = [column.getChildAtIndex(i) for i in range(column.childCount)]
            return [a for a in items if a.getRole() == pyatspi.ROLE_PROGRESS_BAR]

        def shown_moment():
            text = ruler.description
            match = re.fullmatch(r"(\d+) (\w+) (\d+) (\d\d):(\d\d)", text)
            if not match:
                fail("the shown time reads %r" % text)
            day, month, year, hour, minute = match.groups()
            return "%04d-%02d-%02dT%s:%s" % (int(year), MONTHS.index(month) + 1, int(day), hour, minute)

        def model(moment):
            out = subprocess.run([report, "--json", "--lang", "en", "--at", moment], check=True,
                                 capture_output=True, text=True).stdout
            return json.loads(out)["days"][0]["meridians"]

        def said():
            return [(a.name, a.description, a.queryValue().currentValue) for a in indicators()]

        def check(moment, what):
            expected = model(moment)
            if len(what) != 12:
                fail("%d indicators, not twelve" % len(what))
            for (name, description, value), meridian in zip(what, expected):
                if name != meridian["name"]:
                    fail("indicator named %r, the model says %r" % (name, meridian["name"]))
                head = "%d%%, %s zone" % (meridian["percent"], meridian["zone"])
                if not description.startswith(head):
                    fail("%s says %r, the model %r at %s" % (name, description, head, moment))
                if int(value) != meridian["percent"]:
                    fail("%s has the value %s, the model %d" % (name, value, meridian["percent"]))
            print("%s: twelve indicators as the model says" % moment)

        # The clock runs: read the moment, the indicators and the moment again until they agree.
        for _ in range(5):
            before_moment = shown_moment()
            before = said()
            if shown_moment() == before_moment:
                break
        check(before_moment, before)

        next_hour.queryAction().doAction(0)
        later = wait_for("the indicators to say the next hour",
                         lambda: said() if shown_moment() != before_moment else None)
        after_moment = shown_moment()
        if after_moment[:13] == before_moment[:13]:
            fail("the hour did not change: %s, then %s" % (before_moment, after_moment))
        check(after_moment, later)
        if later == before:
            fail("a step of an hour changed nothing the indicators say")
    finally:
        app_process.terminate()
        try:
            app_process.wait(10)
        except subprocess.TimeoutExpired:
            app_process.kill()
        xvfb.terminate()
        xvfb.wait()
    print("ok")


if __name__ == "__main__":
    main()
