#!/usr/bin/env python3
"""chronovital-report --ics read by a real iCalendar parser (python3-icalendar).

Usage: check_ics.py REPORT. Run with TZ=Europe/Berlin: the week holds the change to summer time.
The events' times must be the good periods the tool's text report prints for each date (a period
over midnight joined with the next date's morning, cut at the week's ends) and its lucky points;
the UIDs must not change between runs nor with the first date; the Russian texts, folded in the
file, must read back whole.
"""
import datetime
import json
import re
import subprocess
import sys
import zoneinfo

import icalendar

REPORT = sys.argv[1]
ZONE = zoneinfo.ZoneInfo("Europe/Berlin")
FIRST = datetime.date(2024, 3, 28)
DAYS = 7
BASE = ["--at", FIRST.isoformat(), "--days", str(DAYS), "--birth", "1990-09-09"]
failures = []


def run(*args):
    return subprocess.run([REPORT, *args], check=True, capture_output=True).stdout


def check(condition, message):
    if not condition:
        failures.append(message)


def expected_events(lang):
    """(summary kind, meridians, local start, local end) from the text and JSON reports."""
    report = json.loads(run(*BASE, "--lang", lang, "--json"))
    names = [m["name"] for m in report["days"][0]["meridians"]]
    text = run(*BASE, "--lang", lang).decode()
    pieces = {i: [] for i in range(12)}
    date = None
    for line in text.splitlines():
        if re.fullmatch(r"\d{4}-\d\d-\d\d \d\d:\d\d", line):
            date = datetime.date.fromisoformat(line[:10])
            continue
        row = re.match(r"\s*(\d+)  ", line)
        if date is None or not row:
            continue
        day = datetime.datetime.combine(date, datetime.time())
        for start, end in re.findall(r"(\d\d:\d\d)\u2013(\d\d:\d\d)", line):
            s = day + datetime.timedelta(hours=int(start[:2]), minutes=int(start[3:]))
            e = day + datetime.timedelta(hours=int(end[:2]), minutes=int(end[3:]))
            if e < s:  # over midnight: the evening and the early morning of this date
                pieces[int(row[1])] += [(day, e), (s, day + datetime.timedelta(minutes=1439))]
            else:
                pieces[int(row[1])].append((s, e))
    events = set()
    for meridian, own in pieces.items():
        joined = []
        for s, e in sorted(own):
            if joined and s <= joined[-1][1] + datetime.timedelta(minutes=1):
                joined[-1] = (joined[-1][0], max(joined[-1][1], e))
            else:
                joined.append((s, e))
        events |= {("zone", (names[meridian],), utc_of_local(s), utc_of_local(e)) for s, e in joined}
    for day in report["days"]:
        date = datetime.date.fromisoformat(day["at"][:10])
        for p in day["luckyPoints"]:
            at = datetime.datetime.combine(date, datetime.time()) + datetime.timedelta(minutes=p["minute"])
            events.add(("point", (names[p["dominant"]], names[p["other"]]), utc_of_local(at), utc_of_local(at)))
    return events, names


def parse(ics):
    calendar = icalendar.Calendar.from_ical(ics)
    check(str(calendar["VERSION"]) == "2.0" and "PRODID" in calendar, "VERSION or PRODID")
    return [c for c in calendar.walk() if c.name == "VEVENT"]


def utc(event, key):
    raw = event[key].to_ical()
    check(raw.endswith(b"Z"), f"{key} not in UTC: {raw}")
    return event.decoded(key).astimezone(datetime.timezone.utc)


def utc_of_local(moment):
    """A local time of the report in UTC, by the zone's rules (zoneinfo, not the C library)."""
    return moment.replace(tzinfo=ZONE).astimezone(datetime.timezone.utc)


def found_events(events, labels):
    found = set()
    for event in events:
        kind, _, names = str(event["SUMMARY"]).partition(": ")
        start = utc(event, "DTSTART")
        end = utc(event, "DTEND") if "DTEND" in event else start
        found.add(("zone" if kind == labels[0] else "point", tuple(names.split(" / ")), start, end))
    return found


# The events equal the report's periods and points.
ics = run(*BASE, "--lang", "en", "--ics", "--alarm", "15")
events = parse(ics)
expected, names = expected_events("en")
found = found_events(events, ("Good zone", "Lucky point"))
check(found == expected, f"events differ: missing {sorted(expected - found)[:5]}, extra {sorted(found - expected)[:5]}")
check(any(e[2].astimezone(ZONE).date() == datetime.date(2024, 4, 1) for e in expected), "no event in summer time")
check(any(e[0] == "zone" and e[3].astimezone(ZONE).date() > e[2].astimezone(ZONE).date() for e in expected),
      "no zone over midnight")
for event in events:
    alarms = [c for c in event.subcomponents if c.name == "VALARM"]
    check(len(alarms) == 1 and str(alarms[0]["ACTION"]) == "DISPLAY"
          and alarms[0].decoded("TRIGGER") == -datetime.timedelta(minutes=15), "VALARM")

# Stable UIDs: a second run, and a run from the next date on, name the same events the same.
uids = [str(e["UID"]) for e in events]
check(len(set(uids)) == len(uids), "UIDs repeat")
check(uids == [str(e["UID"]) for e in parse(run(*BASE, "--lang", "en", "--ics"))], "UIDs change between runs")
later = parse(run("--at", "2024-03-29", "--days", str(DAYS - 1), "--birth", "1990-09-09", "--lang", "en", "--ics"))
check({str(e["UID"]) for e in later} <= set(uids), "UIDs change with the first date")

# Russian: every line folded at 75 octets on whole characters, CR LF ends, the texts read back.
ics = run(*BASE, "--lang", "ru", "--ics", "--meridian", "11")
check(ics.endswith(b"\r\n") and ics.count(b"\n") == ics.count(b"\r\n"), "line ends other than CR LF")
for line in ics.split(b"\r\n"):
    check(len(line) <= 75, f"line of {len(line)} octets")
    line.decode("utf-8")  # raises on a character cut in two
check(any(len(line) == 75 or len(line) == 74 for line in ics.split(b"\r\n")), "no folded line")
expected, names = expected_events("ru")
events = parse(ics)
check(found_events(events, ("Хорошая зона", "Точка удачи")) ==
      {e for e in expected if e[1][0] == names[11]}, "Russian events")
advice = "Ветер и засуху Вы переносите легче.\nБеритесь за реализацию любой работы,\nкоторая не требует злости!"
descriptions = [str(e["DESCRIPTION"]) for e in events]
check(descriptions and all(len(d.encode()) > 75 and d.endswith(advice) for d in descriptions), "Russian description")
check(all(str(e["SUMMARY"]) in ("Хорошая зона: " + names[11],) or str(e["SUMMARY"]).startswith("Точка удачи: " + names[11] + " / ")
          for e in events), "Russian summary")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
