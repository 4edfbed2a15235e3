#!/usr/bin/env python3
"""Loads the package of every script case's project into the game's own databases, the way the
game loads a package, and fails when the game refuses a file that the program's check lets
through.

    load_packages_test.py --program build/vela --cases tests/data/scripts \\
        --databases ../shared/gamedata/databases [--minimum 20]

Every case that leaves a project (expected/files/vela.dat) is copied into a temporary folder and
checked with `vela --check` and the case's reference database. A short script then generates
that project's package into an empty folder, and every file its .modinfo names is loaded into a
fresh copy of the database its action writes to: `<Row>` is an INSERT, `<Replace>` an INSERT OR
REPLACE, `<InsertOrIgnore>` an INSERT OR IGNORE, and the game refuses a whole file for one
statement that breaks a constraint, or for a foreign key that names no row once the file is in.
Only violations the file brings count: the base data holds some of its own.

A case whose package the check lets through must load. A case where the check finds errors is
skipped and listed, with whether the game refuses its package too. At least --minimum packages
must load, so that the test cannot pass by skipping.

Exits 77, which the test is registered to count as skipped, when the databases are not there.
Python 3, standard library only.
"""

import argparse
import collections
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET
import zlib

SKIPPED = 77

DATABASES = ("gameplay", "config", "localization", "colors")

# The database an action of the .modinfo loads its files into, by the part it stands in.
DATABASE_OF_ACTION = {
    ("InGameActions", "UpdateDatabase"): "gameplay",
    ("FrontEndActions", "UpdateDatabase"): "config",
    ("InGameActions", "UpdateText"): "localization",
    ("FrontEndActions", "UpdateText"): "localization",
    ("InGameActions", "UpdateColors"): "colors",
    ("FrontEndActions", "UpdateColors"): "colors",
}

VERBS = {"Row": "INSERT", "Replace": "INSERT OR REPLACE", "InsertOrIgnore": "INSERT OR IGNORE"}

# The main window's mod root field and its Generate button.
MOD_ROOT_FIELD = 1047
GENERATE_BUTTON = 1002

# A run of the program that takes longer has hung.
PROGRAM_TIMEOUT = 120


def make_hash(text):
    """The game's hash of a type name (the base rows' Hash columns): CRC-32, signed."""
    value = zlib.crc32(str(text).encode("utf-8"))
    return value - (1 << 32) if value >= 1 << 31 else value


def quoted(name):
    return '"' + name.replace('"', '""') + '"'


def shown(value, limit=60):
    if value is None:
        return "NULL"
    if isinstance(value, int):
        return str(value)
    text = str(value)
    if len(text) > limit:
        text = text[:limit] + "…"
    return "'" + text.replace("'", "''") + "'"


class GameDatabases:
    """The game's four databases, built once from their SQL text and copied for each load."""

    def __init__(self, folder):
        self.bases = {}
        self.base_violations = {}
        for name in DATABASES:
            db = self._connect()
            with open(os.path.join(folder, name + ".sql"), encoding="utf-8") as sql:
                db.executescript(sql.read())
            self.bases[name] = db
            self.base_violations[name] = collections.Counter(
                tuple(v) for v in db.execute("PRAGMA foreign_key_check"))

    @staticmethod
    def _connect():
        db = sqlite3.connect(":memory:", isolation_level=None)
        db.create_function("Make_Hash", 1, make_hash, deterministic=True)
        return db

    def fresh(self, name):
        db = self._connect()
        self.bases[name].backup(db)
        db.execute("PRAGMA foreign_keys = ON")
        return db


def statements_of(path):
    """(position, verb tag, table, {column: value}) for each statement of a data file."""
    root = ET.parse(path).getroot()
    position = 0
    for table in root:
        for element in table:
            position += 1
            values = dict(element.attrib)
            for child in element:
                values[child.tag] = child.text or ""
            yield position, element.tag, table.tag, values


def boolean_columns(db, table, cache):
    key = table.lower()
    if key not in cache:
        cache[key] = {row[1].lower() for row in db.execute(f"PRAGMA table_info({quoted(table)})")
                      if row[2].upper() == "BOOLEAN"}
    return cache[key]


def describe_violation(db, violation, written_by):
    table, rowid, parent, key_id = violation
    pairs = [(row[3], row[4]) for row in db.execute(f"PRAGMA foreign_key_list({quoted(table)})")
             if row[0] == key_id]
    columns = [c for c, _ in pairs]
    values = db.execute(f"SELECT {', '.join(quoted(c) for c in columns)} FROM {quoted(table)} "
                        "WHERE rowid = ?", (rowid,)).fetchone() or ()
    named = ", ".join(f"{c} = {shown(v)}" for c, v in zip(columns, values))
    parent_columns = ", ".join(p for _, p in pairs if p) or "its primary key"
    where = written_by.get((table.lower(), rowid))
    origin = f"statement {where}: " if where else ""
    return f"{origin}{table} ({named}) names no row of {parent} ({parent_columns})"


def load_file(db, path, base_violations):
    """Loads one data file as the game does; what the game would refuse, one line each."""
    try:
        statements = list(statements_of(path))
    except (OSError, ET.ParseError) as error:
        return [f"cannot be read: {error}"]
    refused = []
    booleans = {}
    written_by = {}
    db.execute("BEGIN")
    # A foreign key need only name a row once the whole file is in.
    db.execute("PRAGMA defer_foreign_keys = ON")
    for position, tag, table, values in statements:
        verb = VERBS.get(tag)
        if verb is None:
            refused.append(f"statement {position}: <{tag}> in {table}, which this loader "
                           "does not know")
            continue
        flags = boolean_columns(db, table, booleans)
        row = {}
        for column, value in values.items():
            if column.lower() in flags and value.lower() in ("true", "false"):
                value = 1 if value.lower() == "true" else 0
            row[column] = value
        sql = (f"{verb} INTO {quoted(table)} ({', '.join(quoted(c) for c in row)}) "
               f"VALUES ({', '.join('?' for _ in row)})")
        db.execute("SAVEPOINT statement")
        try:
            cursor = db.execute(sql, list(row.values()))
            if cursor.rowcount > 0:
                written_by[(table.lower(), cursor.lastrowid)] = position
            db.execute("RELEASE statement")
        except sqlite3.Error as error:
            db.execute("ROLLBACK TO statement")
            db.execute("RELEASE statement")
            shown_values = ", ".join(shown(v) for v in row.values())
            refused.append(f"statement {position}: {verb} INTO {table} "
                           f"({', '.join(row)}) VALUES ({shown_values})\n      {error}")
    after = collections.Counter(tuple(v) for v in db.execute("PRAGMA foreign_key_check"))
    for violation in sorted(after - base_violations, key=str):
        refused.append(describe_violation(db, violation, written_by))
    if refused:
        db.execute("ROLLBACK")
    else:
        try:
            db.execute("COMMIT")
        except sqlite3.Error as error:
            db.execute("ROLLBACK")
            refused.append(f"the file cannot be committed: {error}")
    return refused


def load_package(games, package):
    """Loads every file of a generated package; problems as (file, database, [lines])."""
    modinfos = [f for f in os.listdir(package) if f.endswith(".modinfo")]
    if len(modinfos) != 1:
        return [("", "", [f"{len(modinfos)} .modinfo files in {package}"])]
    problems = []
    loaded = set()
    root = ET.parse(os.path.join(package, modinfos[0])).getroot()
    for part in ("InGameActions", "FrontEndActions"):
        # One game session per part: each database starts from the base rows once.
        sessions = {}
        for action in root.iterfind(part + "/*"):
            database = DATABASE_OF_ACTION.get((part, action.tag))
            files = [f.text or "" for f in action.iterfind("File")]
            if database is None:
                problems.append((", ".join(files), "", [f"no database for {part}/{action.tag}"]))
                continue
            for name in files:
                path = os.path.join(package, name)
                loaded.add(os.path.normpath(path))
                if not os.path.isfile(path):
                    problems.append((name, database, ["the .modinfo names it; it is not there"]))
                    continue
                if database not in sessions:
                    sessions[database] = games.fresh(database)
                refused = load_file(sessions[database], path, games.base_violations[database])
                if refused:
                    problems.append((name, database, refused))
    for folder, _, names in os.walk(package):
        for name in names:
            path = os.path.normpath(os.path.join(folder, name))
            if name.endswith(".xml") and path not in loaded:
                problems.append((os.path.relpath(path, package), "",
                                 ["no action of the .modinfo loads it"]))
    return problems


def reference_of(cases, case):
    """The reference the script cases' runner gives the case: a file, and one to append to it
    (the shared reference.sql followed by the case's reference_more.sql)."""
    folder = os.path.join(cases, case)
    shared = os.path.join(cases, "reference.sql")
    more = os.path.join(folder, "reference_more.sql")
    if os.path.exists(more):
        return shared, more
    name_file = os.path.join(folder, "reference.name")
    if os.path.exists(name_file):
        with open(name_file, encoding="utf-8") as f:
            return os.path.join(cases, "references", f.read().strip("\r\n")), None
    own = os.path.join(folder, "reference.sql")
    return (own if os.path.exists(own) else shared), None


def run(args, cwd=None):
    return subprocess.run(args, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          stdin=subprocess.DEVNULL, timeout=PROGRAM_TIMEOUT, check=False)


def refusals(problems):
    lines = []
    for name, database, refused in problems:
        where = f" ({database})" if database else ""
        lines.append(f"the game refuses {name}{where}:")
        lines.extend("    " + line for line in refused)
    return lines


def prepare_case(cases, case, temp):
    """A folder of the case's own under `temp`: (that folder, a copy of the project the case
    leaves, an empty folder to generate into, the reference database as one file)."""
    work = os.path.join(temp, case)
    project = os.path.join(work, "project")
    out = os.path.join(work, "out")
    shutil.copytree(os.path.join(cases, case, "expected", "files"), project)
    os.makedirs(out)
    reference, more = reference_of(cases, case)
    # Always a copy: the program leaves an image of SQL text beside it, which stays out of the
    # source tree so.
    joined = os.path.join(work, "reference.sql")
    with open(joined, "wb") as target:
        for part in (reference, more) if more else (reference,):
            with open(part, "rb") as source:
                target.write(source.read())
    return work, project, out, joined


def play_case(program, cases, case, games, temp):
    """(outcome, lines to print). Outcomes: loaded, failed, empty (no record to generate),
    skipped (the check finds errors; the lines say whether the game refuses the package too)."""
    work, project, out, reference = prepare_case(cases, case, temp)

    check = run([program, "--reference", reference, "--check", project])
    text = check.stdout.decode("utf-8", "replace")
    if check.returncode not in (0, 1):
        return "failed", [f"vela --check ended with status {check.returncode}", text,
                          check.stderr.decode("utf-8", "replace")]
    errors = [line for line in text.splitlines() if line.startswith("problem error")]
    if check.returncode == 1 and not errors:
        return "failed", ["vela --check ended with status 1 and printed no error", text]

    # The button's state first: it is disabled while the project holds no record.
    script = os.path.join(work, "generate.vela")
    with open(script, "w", encoding="utf-8") as f:
        f.write(f"main print {GENERATE_BUTTON}\n"
                f"main edit {MOD_ROOT_FIELD} {out}\nmain click {GENERATE_BUTTON}\n")
    generate = run([program, "--reference", reference, "--script", script, project], cwd=work)
    text = generate.stdout.decode("utf-8", "replace")
    if text.startswith(f"{GENERATE_BUTTON} ") and " enabled=0 " in text.splitlines()[0]:
        return ("skipped", ["nothing to generate; the check says:"] + errors) if errors else (
            "empty", [])
    dlc = os.path.join(out, "DLC")
    packages = sorted(os.listdir(dlc)) if os.path.isdir(dlc) else []
    if generate.returncode != 0 or len(packages) != 1:
        return "failed", [f"generating ended with status {generate.returncode} and made "
                          f"{len(packages)} packages", text,
                          generate.stderr.decode("utf-8", "replace")]

    problems = load_package(games, os.path.join(dlc, packages[0]))
    if errors:
        verdict = ("the game refuses the package too" if problems else
                   "the game's databases take the package all the same")
        more = [f"… {len(errors) - 3} more"] if len(errors) > 3 else []
        return "skipped", [verdict + "; the check says:"] + errors[:3] + more
    return ("failed", refusals(problems)) if problems else ("loaded", [])


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the vela program")
    parser.add_argument("--cases", required=True, help="tests/data/scripts")
    parser.add_argument("--databases", required=True, help="the game's databases as SQL text")
    parser.add_argument("--minimum", type=int, default=20,
                        help="fewest cases that must load for the test to pass")
    args = parser.parse_args(argv[1:])
    # The program runs in each case's own folder.
    program = os.path.abspath(args.program)
    cases_folder = os.path.abspath(args.cases)

    missing = [n + ".sql" for n in DATABASES
               if not os.path.isfile(os.path.join(args.databases, n + ".sql"))]
    if missing:
        print(f"skipped: the game's databases are not at {os.path.abspath(args.databases)} "
              f"(no {', '.join(missing)}); nothing to load the packages into")
        return SKIPPED

    started = time.monotonic()
    games = GameDatabases(args.databases)
    print(f"built the game's databases in {time.monotonic() - started:.1f} s")
    cases = sorted(
        c for c in os.listdir(cases_folder)
        if os.path.isfile(os.path.join(cases_folder, c, "expected", "files", "vela.dat")))
    outcomes = collections.defaultdict(list)
    with tempfile.TemporaryDirectory(prefix="vela-load-") as temp:
        for case in cases:
            try:
                outcome, lines = play_case(program, cases_folder, case, games, temp)
            except subprocess.TimeoutExpired as error:
                outcome, lines = "failed", [f"{error.cmd[0]} did not end: {error}"]
            outcomes[outcome].append(case)
            print(f"{outcome} {case}", flush=True)
            for line in lines:
                for part in line.rstrip("\n").splitlines():
                    print("    " + part)

    def listed(outcome):
        return ", ".join(outcomes[outcome]) or "none"

    print(f"{len(cases)} cases in {time.monotonic() - started:.1f} s: "
          f"{len(outcomes['loaded'])} loaded; {len(outcomes['skipped'])} skipped, the check finds "
          f"errors ({listed('skipped')}); {len(outcomes['empty'])} with no record to generate "
          f"({listed('empty')}); {len(outcomes['failed'])} failed ({listed('failed')})")
    if outcomes["failed"]:
        return 1
    if len(outcomes["loaded"]) < args.minimum:
        print(f"only {len(outcomes['loaded'])} packages loaded; at least {args.minimum} must, "
              "or the test proves little")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
