#!/usr/bin/env python3
"""Compares the rows that a script case's package gives an item with the game's own rows for the
item it rebuilds, both as the game's gameplay database holds them once loaded.

    game_rows_test.py --program build/vela --cases tests/data/scripts \\
        --databases ../shared/gamedata/databases

A case that rebuilds items of the base game says so in its game_rows.txt, one line per item: the
game's type and the case's, e.g. "DISTRICT_BATH DISTRICT_RomanBath". The case's project
(expected/files/vela.dat) is generated into an empty folder and its game-data file loaded into a
fresh copy of the gameplay database; the load must be refused nowhere. Then, for each line:

- The item's rows are those of every table whose primary key names it: the row of each table
  keyed by the type itself (Types, Districts, ...) and the rows of every table with a primary-key
  column that is a foreign key to such a table (DistrictReplaces, District_Adjacencies, ...). The
  same for the item's trait (Districts.TraitType and the like): Types, Traits,
  CivilizationTraits, TraitModifiers.
- Both sides' rows are compared table by table as multisets, every column included, once the
  names are mapped: the game's type and trait become the case's, and in text keys (LOC_...) and
  icons (ICON_...) the game's names become the case's. Further lines of game_rows.txt name other
  things the case makes as the game's own (the modifiers an improvement names): they are mapped
  too, and their own rows compared as an item's. Types.Hash is the hash of the name, so it is
  left out, as is a number in a key that only tells rows apart (Improvement_BonusYieldChanges.Id).
- A row that names an Adjacency_YieldChanges row is compared by that row's content, without its ID
  and its Description text key: the game's items share adjacency rows, a page makes its own.

Rows elsewhere that name the item (a project that needs the district, another item's requirement)
are not the item's and are only listed.

Exits 77, which the test is registered to count as skipped, when the databases are not there.
Python 3, standard library only.
"""

import argparse
import collections
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import load_packages_test as loader  # noqa: E402

SKIPPED = 77
ADJACENCY_TABLE = "Adjacency_YieldChanges"


class Schema:
    """The keys and foreign keys of the gameplay database's tables."""

    def __init__(self, db):
        self.tables = [r[0] for r in db.execute(
            "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")]
        self.primary = {}
        self.foreign = {}
        self.text_columns = {}
        self.integer_columns = {}
        for t in self.tables:
            info = list(db.execute(f"PRAGMA table_info({loader.quoted(t)})"))
            self.primary[t] = [r[1] for r in sorted(info, key=lambda r: r[5]) if r[5]]
            self.text_columns[t] = [r[1] for r in info if "TEXT" in r[2].upper()]
            self.integer_columns[t] = {r[1] for r in info if "INT" in r[2].upper()}
            self.foreign[t] = {r[3]: (r[2], r[4]) for r in
                               db.execute(f"PRAGMA foreign_key_list({loader.quoted(t)})")}

    def keyed_by_one_column(self):
        return [t for t in self.tables if len(self.primary[t]) == 1]


def rows_where(db, table, column, value):
    cursor = db.execute(f"SELECT * FROM {loader.quoted(table)} WHERE {loader.quoted(column)} = ?",
                        (value,))
    names = [d[0] for d in cursor.description]
    return [dict(zip(names, r)) for r in cursor.fetchall()]


def own_rows(db, schema, ident):
    """{table: [row]}: the rows of every table whose primary key names `ident`."""
    rows = collections.defaultdict(list)
    parents = []
    for t in schema.keyed_by_one_column():
        key = schema.primary[t][0]
        found = rows_where(db, t, key, ident)
        if found:
            rows[t].extend(found)
            parents.append((t, key))
    keyed = {t for t, _ in parents}
    for t in schema.tables:
        if t in keyed:
            continue
        for column, (parent, parent_column) in schema.foreign[t].items():
            if column in schema.primary[t] and any(
                    parent == p and (parent_column or k) == k for p, k in parents):
                rows[t].extend(rows_where(db, t, column, ident))
    return rows


def named_elsewhere(db, schema, ident, own):
    """(table, count, ident) of rows outside `own` with a column holding exactly `ident`."""
    counts = collections.Counter()
    for t in schema.tables:
        for column in schema.text_columns[t]:
            for row in rows_where(db, t, column, ident):
                if row not in own.get(t, []):
                    counts[t] += 1
    return [(t, n, ident) for t, n in sorted(counts.items())]


def numbers_row(schema, table, column):
    """Whether the column is a number in a key of several columns that only tells the rows apart
    (Improvement_BonusYieldChanges.Id): the game's run through the whole table."""
    return (len(schema.primary[table]) > 1 and column in schema.primary[table]
            and column in schema.integer_columns[table] and column not in schema.foreign[table])


def normalised(db, schema, table, row, names):
    """The row as a comparable tuple: names mapped, adjacency rows by content."""
    out = []
    for column, value in sorted(row.items()):
        if table == "Types" and column == "Hash":
            continue
        if numbers_row(schema, table, column):
            continue
        parent = schema.foreign[table].get(column, (None, None))[0]
        if parent == ADJACENCY_TABLE and value is not None:
            adjacency = rows_where(db, ADJACENCY_TABLE, "ID", value)
            value = tuple(normalised(db, schema, ADJACENCY_TABLE, a, names) for a in adjacency)
        elif table == ADJACENCY_TABLE and column in ("ID", "Description"):
            continue
        elif isinstance(value, str):
            if value in names:
                value = names[value]
            elif value.startswith(("LOC_", "ICON_")):
                for game in sorted(names, key=len, reverse=True):
                    value = value.replace(game, names[game])
        out.append((column, value))
    return tuple(out)


def compare(db, schema, game_type, case_type, pairs):
    """Lines that tell the differences; empty when the rows agree. `pairs` maps the other names
    of the case (the modifiers an item names) as it maps the item's."""
    game_rows = own_rows(db, schema, game_type)
    case_rows = own_rows(db, schema, case_type)
    names = dict(pairs)
    # The item's trait: the TraitType of its own row in the table of its kind.
    traits = []
    for table in schema.keyed_by_one_column():
        game = [r for r in game_rows.get(table, []) if r.get("TraitType")]
        if table != "Types" and game:
            case = [r.get("TraitType") for r in case_rows.get(table, [])]
            traits.append((game[0]["TraitType"], case[0] if case else None))
    for game_trait, case_trait in traits:
        names[game_trait] = case_trait
        for t, r in own_rows(db, schema, game_trait).items():
            game_rows[t].extend(r)
        if case_trait:
            for t, r in own_rows(db, schema, case_trait).items():
                case_rows[t].extend(r)
    problems, compared = [], []
    for table in sorted(set(game_rows) | set(case_rows)):
        game = collections.Counter(normalised(db, schema, table, r, names)
                                   for r in game_rows.get(table, []))
        case = collections.Counter(normalised(db, schema, table, r, names)
                                   for r in case_rows.get(table, []))
        if game or case:
            compared.append(f"{table} {sum(game.values())}")
        for row in sorted(game - case, key=str):
            problems.append(f"{table}: the game has {dict(row)}")
        for row in sorted(case - game, key=str):
            problems.append(f"{table}: the case has {dict(row)}")
    elsewhere = named_elsewhere(db, schema, game_type, game_rows)
    for game_trait, _ in traits:
        elsewhere += named_elsewhere(db, schema, game_trait, game_rows)
    return compared, problems, elsewhere


def generate(program, cases, case, temp):
    """The gameplay data file of the case's project, generated anew."""
    work, project, out, reference = loader.prepare_case(cases, case, temp)
    script = os.path.join(work, "generate.vela")
    with open(script, "w", encoding="utf-8") as f:
        f.write(f"main edit {loader.MOD_ROOT_FIELD} {out}\nmain click {loader.GENERATE_BUTTON}\n")
    run = loader.run([program, "--reference", reference, "--script", script, project], cwd=work)
    for folder, _, files in os.walk(out):
        for name in files:
            if name.endswith("_GameplayData.xml"):
                return os.path.join(folder, name), None
    return None, (f"generating ended with status {run.returncode} and wrote no game-data file:\n"
                  + run.stdout.decode("utf-8", "replace"))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--cases", required=True)
    parser.add_argument("--databases", required=True)
    args = parser.parse_args(argv[1:])
    program = os.path.abspath(args.program)
    cases_folder = os.path.abspath(args.cases)
    gameplay_sql = os.path.join(args.databases, "gameplay.sql")
    if not os.path.isfile(gameplay_sql):
        print(f"skipped: no {os.path.abspath(gameplay_sql)}; nothing to compare with")
        return SKIPPED

    base = loader.GameDatabases._connect()
    with open(gameplay_sql, encoding="utf-8") as sql:
        base.executescript(sql.read())
    base_violations = collections.Counter(tuple(v) for v in base.execute("PRAGMA foreign_key_check"))
    schema = Schema(base)
    cases = sorted(c for c in os.listdir(cases_folder)
                   if os.path.isfile(os.path.join(cases_folder, c, "game_rows.txt")))
    failed = []
    with tempfile.TemporaryDirectory(prefix="vela-rows-") as temp:
        for case in cases:
            data, error = generate(program, cases_folder, case, temp)
            lines = []
            if error:
                lines.append(error)
            else:
                db = loader.GameDatabases._connect()
                base.backup(db)
                db.execute("PRAGMA foreign_keys = ON")
                refused = loader.load_file(db, data, base_violations)
                lines += ["the game refuses the game-data file:"] + refused if refused else []
                with open(os.path.join(cases_folder, case, "game_rows.txt"), encoding="utf-8") as f:
                    pairs = [line.split() for line in f if line.strip()]
                for game_type, case_type in pairs:
                    compared, problems, elsewhere = compare(db, schema, game_type, case_type,
                                                            pairs)
                    print(f"{case}: {game_type} as {case_type}: {', '.join(compared)}")
                    if elsewhere:
                        print("    named elsewhere, not the item's rows: " +
                              ", ".join(f"{t} {n} ({ident})" for t, n, ident in elsewhere))
                    if len(compared) < 2:
                        problems.append(f"{game_type}: hardly any rows to compare")
                    lines += problems
            print(f"{'failed' if lines else 'same'} {case}", flush=True)
            for line in lines:
                print("    " + line)
            if lines:
                failed.append(case)
    print(f"{len(cases)} cases compared; {len(failed)} differ ({', '.join(failed) or 'none'})")
    if not cases:
        print("no case names game rows to compare with")
        return 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
