#!/usr/bin/env python3
"""Shows that the script cases which rebuild an item of the base game make the game's own rows for
it: every row the case's package adds to the game's gameplay database equals, column by column
with the defaults the database fills in, a row of the game that names the item, and the other way
round, once the game's names are put in place of the package's.

    same_as_game_test.py --program build/vela --cases tests/data/scripts \\
        --databases ../shared/gamedata/databases

A case takes part with a file same_as_game.txt: one pair a line, the game's name and the name the
package gives the same thing ("#" starts a comment). A value of a row is mapped when it is a
game's name, or holds one between underscores or at an end (the text tags, icon and trait of an
improvement carry its type). The game's rows are those with a mapped value; the package's are all
the rows its gameplay file adds. Two columns are not compared as they stand: a Types row's Hash is
the hash of the mapped type, and the Id of an Improvement_BonusYieldChanges row is a number that
only names the row (the game's run through the whole table).

Exits 77, which the test is registered to count as skipped, when the databases are not there.
Python 3, standard library only.
"""

import argparse
import os
import re
import shutil
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import load_packages_test as loader  # noqa: E402

MAPPING_FILE = "same_as_game.txt"

# (table, column) whose value names the row rather than saying what it is.
ROW_NUMBERS = {("improvement_bonusyieldchanges", "id")}


def read_mapping(path):
    pairs = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            parts = line.split()
            if len(parts) != 2:
                raise ValueError(f"{path}:{number}: a pair of names is two words")
            pairs.append((parts[0], parts[1]))
    return pairs


class Mapping:
    def __init__(self, pairs):
        self.exact = dict(pairs)
        # The longest name first, so that a name holding another is mapped whole.
        self.parts = [(re.compile(r"(?<![A-Za-z0-9])" + re.escape(game) + r"(?![A-Za-z0-9])"),
                       ours) for game, ours in sorted(pairs, key=lambda p: -len(p[0]))]

    def value(self, value):
        if not isinstance(value, str):
            return value
        if value in self.exact:
            return self.exact[value]
        for pattern, ours in self.parts:
            if pattern.search(value):
                return pattern.sub(ours, value)
        return value


def table_names(db):
    return [row[0] for row in db.execute(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
        "ORDER BY name")]


def columns_of(db, table):
    return [row[1] for row in db.execute(f"PRAGMA table_info({loader.quoted(table)})")]


def comparable(table, columns, values):
    """A row as compared: its columns with their values, row numbers left out."""
    return tuple((c, v) for c, v in zip(columns, values)
                 if (table.lower(), c.lower()) not in ROW_NUMBERS)


def game_rows(db, mapping):
    """The game's rows that name a mapped item, with the package's names put in."""
    rows = []
    for table in table_names(db):
        columns = columns_of(db, table)
        for values in db.execute(f"SELECT * FROM {loader.quoted(table)}"):
            mapped = [mapping.value(v) for v in values]
            if mapped == list(values):
                continue
            if table == "Types":
                at = columns.index("Hash")
                mapped[at] = loader.make_hash(mapped[columns.index("Type")])
            rows.append((table, comparable(table, columns, mapped)))
    return rows


def added_rows(base, db):
    """The rows of `db` that `base` does not have: what the package added."""
    rows = []
    for table in table_names(db):
        columns = columns_of(db, table)
        query = f"SELECT * FROM {loader.quoted(table)}"
        before = {}
        for values in base.execute(query):
            before[values] = before.get(values, 0) + 1
        for values in db.execute(query):
            if before.get(values, 0) > 0:
                before[values] -= 1
                continue
            rows.append((table, comparable(table, columns, values)))
    return rows


def gameplay_files(package):
    modinfo = [f for f in os.listdir(package) if f.endswith(".modinfo")]
    root = ET.parse(os.path.join(package, modinfo[0])).getroot()
    for action in root.iterfind("InGameActions/*"):
        if loader.DATABASE_OF_ACTION.get(("InGameActions", action.tag)) == "gameplay":
            for f in action.iterfind("File"):
                yield os.path.join(package, f.text or "")


def generate(program, cases, case, temp):
    """The package of the case's project, generated into a folder of its own."""
    work = os.path.join(temp, case)
    project = os.path.join(work, "project")
    out = os.path.join(work, "out")
    shutil.copytree(os.path.join(cases, case, "expected", "files"), project)
    os.makedirs(out)
    reference, more = loader.reference_of(cases, case)
    if more:
        joined = os.path.join(work, "reference.sql")
        with open(joined, "wb") as target:
            for part in (reference, more):
                with open(part, "rb") as source:
                    target.write(source.read())
        reference = joined
    script = os.path.join(work, "generate.vela")
    with open(script, "w", encoding="utf-8") as f:
        f.write(f"main edit {loader.MOD_ROOT_FIELD} {out}\nmain click {loader.GENERATE_BUTTON}\n")
    run = loader.run([program, "--reference", reference, "--script", script, project], cwd=work)
    dlc = os.path.join(out, "DLC")
    packages = sorted(os.listdir(dlc)) if os.path.isdir(dlc) else []
    if run.returncode != 0 or len(packages) != 1:
        raise RuntimeError(f"generating ended with status {run.returncode}: "
                           + run.stdout.decode("utf-8", "replace"))
    return os.path.join(dlc, packages[0])


def shown_row(row):
    table, pairs = row
    return f"{table}: " + ", ".join(f"{c}={loader.shown(v)}" for c, v in pairs if v is not None)


def compare_case(program, cases, case, games, temp):
    """The lines that tell how the case's rows differ from the game's; none when they agree."""
    mapping = Mapping(read_mapping(os.path.join(cases, case, MAPPING_FILE)))
    package = generate(program, cases, case, temp)
    db = games.fresh("gameplay")
    for path in gameplay_files(package):
        refused = loader.load_file(db, path, games.base_violations["gameplay"])
        if refused:
            return [f"the game refuses {os.path.basename(path)}:"] + refused
    ours = sorted(added_rows(games.bases["gameplay"], db), key=repr)
    theirs = sorted(game_rows(games.bases["gameplay"], mapping), key=repr)
    lines = []
    for row in theirs:
        if row in ours:
            ours.remove(row)
        else:
            lines.append("the game has, the package not: " + shown_row(row))
    lines += ["the package has, the game not: " + shown_row(row) for row in ours]
    if not theirs:
        lines.append("no row of the game names the mapped items")
    return lines


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the vela program")
    parser.add_argument("--cases", required=True, help="tests/data/scripts")
    parser.add_argument("--databases", required=True, help="the game's databases as SQL text")
    args = parser.parse_args(argv[1:])
    program = os.path.abspath(args.program)
    cases_folder = os.path.abspath(args.cases)
    if not os.path.isfile(os.path.join(args.databases, "gameplay.sql")):
        print(f"skipped: the game's databases are not at {os.path.abspath(args.databases)}")
        return loader.SKIPPED

    games = loader.GameDatabases(args.databases)
    cases = sorted(c for c in os.listdir(cases_folder)
                   if os.path.isfile(os.path.join(cases_folder, c, MAPPING_FILE)))
    failed = []
    with tempfile.TemporaryDirectory(prefix="vela-same-") as temp:
        for case in cases:
            try:
                lines = compare_case(program, cases_folder, case, games, temp)
            except (RuntimeError, ValueError, OSError) as error:
                lines = [str(error)]
            print(f"{'differs' if lines else 'same'} {case}", flush=True)
            for line in lines:
                print("    " + line)
            if lines:
                failed.append(case)
    print(f"{len(cases)} cases: {len(cases) - len(failed)} make the game's rows"
          + (f"; {', '.join(failed)} do not" if failed else ""))
    if not cases:
        print("no case has a same_as_game.txt")
        return 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
