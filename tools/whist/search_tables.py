#!/usr/bin/env python3
"""Finds the cyclical whist tables the system ships and writes them as C++ data.

Run by hand, once, never by the build:

    nice -n 19 python3 tools/whist/search_tables.py search [--minutes M] [--slice S] COUNT...
    python3 tools/whist/search_tables.py import FILE
    python3 tools/whist/search_tables.py field COUNT...
    python3 tools/whist/search_tables.py check

`search` keeps every table already in the data file, searches the counts
asked for that have none, and rewrites the file after each table it finds.
`import` takes cyclical tables found elsewhere ({"<players>": [positions...]})
and adds each one it proves for a count still without a table. `check` proves
every table in the file. `field` adds the whole schedule built over the
field of COUNT elements (a prime power 4t + 1) for a count the search left
without a cyclical table. The search needs the SAT solver `cadical` (Debian
package cadical); nothing else does.
"""

import argparse
import fcntl
import json
import math
import os
import random
import re
import shutil
import subprocess
import sys
import time

from field_schedule import field_table
from given_tables import GIVEN_TABLES
import patterned_starter
import symmetric_starter
import team_matching
from whist_design import entry_of_point, modulus, schedule_faults, starter_faults

DATA_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "competition", "whist",
                         "WhistSchedules.cpp")
SHAPES_PER_COUNT = 4  # the smallest symmetric problems; larger ones rarely finish in time
SMALL_COUNT = 48  # above it the patterned cover and the unsymmetric shape have found nothing in minutes
KIND_NAMES = {"cyclical": "Cyclical", "direct": "Direct"}


def unit_subgroups(m):
    """(generator, order, elements) of each cyclic subgroup of the units mod m."""
    found = {}
    for unit in range(2, m):
        if math.gcd(unit, m) != 1:
            continue
        elements = [1]
        while elements[-1] * unit % m != 1:
            elements.append(elements[-1] * unit % m)
        found.setdefault(frozenset(elements), (unit, len(elements), elements))
    return list(found.values())


def full_orbit_points(m, elements):
    return sum(len({point * h % m for h in elements}) == len(elements) for point in range(1, m))


def shapes(n):
    """(unit, images, free matches, patterned) for the symmetric search, the
    smallest problems first, each subgroup with the fewest free matches its
    points allow. Without -1 in the subgroup a base match has as many images
    as the subgroup has elements; with it (where a base match and its image
    under -1 would otherwise share a partner difference) the base match is
    patterned and has half as many."""
    m = modulus(n)
    matches = n // 4
    found = []
    for unit, order, elements in unit_subgroups(m):
        patterned = m - 1 in elements
        images = order // 2 if patterned else order
        full = full_orbit_points(m, elements)
        for free in range(1 if n % 2 == 0 else 0, matches):
            if (matches - free) % images == 0 and full >= 4 * (matches - free) and m - 1 - full <= 4 * free:
                found.append((unit, images, free, patterned))
                break
    found.sort(key=lambda shape: shape[2] * 4 + (matches - shape[2]) * 4 // shape[1])
    return found[:SHAPES_PER_COUNT] + ([(1, 1, matches, False)] if n <= SMALL_COUNT else [])


def table_of(n, starter):
    return [entry_of_point(n, point) for match in starter for point in match]


def proven(n, starter):
    table = table_of(n, starter)
    if starter_faults(n, table) or schedule_faults(n, "cyclical", table):
        raise RuntimeError("the starter found for %d players fails its checks" % n)
    return table


def search(n, minutes, slice_seconds):
    """Turns of the three searches, each turn with twice the time of the last:
    the patterned exact cover (up to SMALL_COUNT), the symmetric shapes, then
    partner splits and their matchings: drawn ones, and for a prime plus one
    the residue splits in turn. A search the solver refutes is not tried
    again."""
    deadline = time.monotonic() + minutes * 60
    rng = random.Random(n)
    m = modulus(n)
    groups = [[1]] + [elements for _, _, elements in unit_subgroups(m) if m - 1 not in elements]
    non_residues = team_matching.non_residues(n)
    refuted = set()
    drawn = 0

    def attempt(name, run):
        left = deadline - time.monotonic()
        if name in refuted or left < 1:
            return None
        began = time.monotonic()
        starter = run(min(slice_seconds, left))
        outcome = "found" if starter else "none" if starter is False else "unknown"
        print("  %d: %s: %s in %.0f s" % (n, name, outcome, time.monotonic() - began), flush=True)
        if starter is False:
            refuted.add(name)
        return starter

    while deadline - time.monotonic() >= 1:
        if n <= SMALL_COUNT:
            starter = attempt("patterned", lambda seconds: patterned_starter.solve(n, seconds))
            if starter:
                return proven(n, starter)
        for unit, images, free, patterned in shapes(n):
            name = "unit %d, %d images%s, %d free" % (unit, images, " patterned" if patterned else "", free)
            starter = attempt(name, lambda seconds: symmetric_starter.solve(n, unit, images, free, patterned,
                                                                             seconds))
            if starter:
                return proven(n, starter)
        turn_end = min(deadline, time.monotonic() + slice_seconds)
        while time.monotonic() < turn_end - 1:
            drawn += 1
            seconds = min(slice_seconds / 10, turn_end - time.monotonic())
            if non_residues and drawn % 2:
                b = non_residues[drawn // 2 % len(non_residues)]
                starter = team_matching.solve_residue_split(n, b, seconds)
                found = "the residue split with b = %d" % b
            else:
                group = groups[drawn // 2 % len(groups) if non_residues else drawn % len(groups)]
                starter = team_matching.solve(n, group, drawn // len(groups) % 3, rng, seconds)
                found = "split %d under a subgroup of order %d" % (drawn, len(group))
            if starter:
                print("  %d: %s matched" % (n, found), flush=True)
                return proven(n, starter)
        print("  %d: %d partner splits tried, none matched" % (n, drawn), flush=True)
        slice_seconds *= 2
    return None


def read_tables():
    tables = dict(GIVEN_TABLES)
    if not os.path.exists(DATA_FILE):
        return tables
    with open(DATA_FILE) as file:
        text = file.read()
    pattern = r"\{(\d+),\s*\{WhistScheduleType::(\w+),\s*\{([\d,\s]*)\}\}\}"
    kinds = {name: kind for kind, name in KIND_NAMES.items()}
    for count, kind, entries in re.findall(pattern, text):
        tables.setdefault(int(count), (kinds[kind], [int(entry) for entry in entries.replace(",", " ").split()]))
    return tables


def wrapped(words, indent, head, width=120):
    lines, line = [], head
    for word in words:
        if len(line) + len(word) > width and line != head:
            lines.append(line.rstrip())
            line = indent
        line += word + " "
    lines.append(line.rstrip())
    return lines


def write_tables(tables):
    lines = [
        "// Generated by tools/whist/search_tables.py; edit the tool, not this file. Each table is one",
        "// starter round developed by rotation (cyclical) or the whole schedule (direct).",
        '#include "competition/whist/WhistService.h"',
        "",
        "namespace qor {",
        "",
        "const std::map<int, WhistSchedule>& WhistService::schedules() {",
        "    static const std::map<int, WhistSchedule> kSchedules{",
    ]
    for count in sorted(tables):
        kind, entries = tables[count]
        head = "        {%d, {WhistScheduleType::%s, {" % (count, KIND_NAMES[kind])
        words = ["%d," % entry for entry in entries]
        words[-1] = words[-1].rstrip(",") + "}}},"
        lines.extend(wrapped(words, " " * len(head), head))
    lines += ["    };", "    return kSchedules;", "}", "", "}  // namespace qor", ""]
    text = "\n".join(lines)
    if shutil.which("clang-format"):  # the layout the repository's format file asks for
        text = subprocess.run(["clang-format", "--assume-filename=" + DATA_FILE], input=text, capture_output=True,
                              text=True, check=True).stdout
    with open(DATA_FILE + ".new", "w") as file:  # builds that glob the folder never see half a file
        file.write(text)
    os.replace(DATA_FILE + ".new", DATA_FILE)


def add_tables(found, kind="cyclical"):
    """Adds tables ({count: table}) to the file; searches running side by side
    take turns."""
    with open(os.path.abspath(__file__)) as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        tables = read_tables()
        tables.update((count, (kind, table)) for count, table in found.items())
        write_tables(tables)


def add_field_tables(counts, tables):
    """Adds the field schedule for each count still without a table; the
    number of counts it could not serve."""
    refused = 0
    for count in counts:
        if count in tables:
            print("%3d already has a table" % count)
            continue
        try:
            entries = field_table(count)
        except ValueError as error:
            print("%3d %s" % (count, error))
            refused += 1
            continue
        faults = table_faults(count, "direct", entries)
        print("%3d %s" % (count, "; ".join(faults[:3]) or "proven"))
        if faults:
            refused += 1
        else:
            add_tables({count: entries}, "direct")
    return refused


def table_faults(count, kind, entries):
    faults = starter_faults(count, entries) if kind == "cyclical" else []
    if not faults:  # the developed schedule needs a table of the right shape
        faults = schedule_faults(count, kind, entries)
    if count in GIVEN_TABLES and GIVEN_TABLES[count] != (kind, entries):
        faults.append("differs from the shipped table")
    return faults


def check(tables):
    faulty = 0
    for count in sorted(tables):
        kind, entries = tables[count]
        faults = table_faults(count, kind, entries)
        print("%3d %-8s %s" % (count, kind, "; ".join(faults[:3]) or "ok"))
        faulty += bool(faults)
    return faulty


def import_tables(path, tables):
    """Adds every proven table of the file for a count still without one; the
    number of tables refused."""
    with open(path) as file:
        offered = json.load(file)
    proven_tables = {}
    refused = 0
    for key in sorted(offered, key=int):
        count, entries = int(key), offered[key]
        if count in tables:
            print("%3d already has a table" % count)
            continue
        well_formed = isinstance(entries, list) and all(type(entry) is int for entry in entries)
        faults = table_faults(count, "cyclical", entries) if well_formed else ["not a list of positions"]
        print("%3d %s" % (count, "; ".join(faults[:3]) or "proven"))
        if faults:
            refused += 1
        else:
            proven_tables[count] = entries
    if proven_tables:
        add_tables(proven_tables)
    return refused


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    searching = commands.add_parser("search")
    searching.add_argument("counts", type=int, nargs="+")
    searching.add_argument("--minutes", type=float, default=10, help="time for one count")
    searching.add_argument("--slice", type=int, default=60, help="first seconds for one shape")
    importing = commands.add_parser("import")
    importing.add_argument("file")
    field = commands.add_parser("field")
    field.add_argument("counts", type=int, nargs="+")
    commands.add_parser("check")
    arguments = parser.parse_args()

    tables = read_tables()
    if not os.path.exists(DATA_FILE):
        write_tables(tables)
    if arguments.command == "check":
        return 1 if check(tables) else 0
    if arguments.command == "field":
        return 1 if add_field_tables(arguments.counts, tables) else 0
    if arguments.command == "import":
        return 1 if import_tables(arguments.file, tables) else 0
    missing = []
    for count in arguments.counts:
        if count in tables:
            continue
        if count % 4 not in (0, 1) or count < 4:
            parser.error("no whist schedule exists for %d players" % count)
        began = time.monotonic()
        table = search(count, arguments.minutes, arguments.slice)
        print("%d players: %s after %.0f s" % (count, "found" if table else "not found", time.monotonic() - began),
              flush=True)
        if table is None:
            missing.append(count)
            continue
        add_tables({count: table})
    if missing:
        print("no table found for: " + ", ".join(map(str, missing)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
