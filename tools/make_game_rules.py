#!/usr/bin/env python3
"""Writes data/game_rules.txt: what the game's four databases take from a package, read from their
SQL text, so that the program can check a package without a database.

    python3 tools/make_game_rules.py ../shared/gamedata/databases data/game_rules.txt

The output is UTF-8 text, one record a line, fields separated by a tab. A field's tab, line feed,
carriage return and backslash are written \\t, \\n, \\r and \\\\. Lines starting with # are comments.

    D  name                                  a database: gameplay, config, localization, colors
    T  name                                  a table of the last database
    C  name  type  notnull  pk  default      a column of the last table, in declared order:
                                             type as declared (upper case, may be empty), notnull
                                             0 or 1, pk its position in the primary key (0: none),
                                             default the SQL text of its default (empty: none)
    F  columns  parent  parentcolumns        a foreign key of the last table; column lists are
                                             comma-separated, parentcolumns resolved to the parent's
                                             primary key when the schema leaves them out
    U  columns                               a UNIQUE constraint of the last table (not the key)
    S  columns  shared...                    a key set of the last table: the values of these
                                             columns in the base rows follow, one tuple a line;
                                             shared: the values of the leading columns that every
                                             tuple holds, left out of the V lines
    V  value...                              one tuple of the last key set, without the shared

Key sets are written for every table with a primary key (its key columns) and for every column
list a foreign key names in a parent table. Tuples with a NULL are left out: they neither collide
nor satisfy a foreign key. LocalizedText keeps only the zh_Hans_CN tags, the language packages
write. Tables, columns, foreign keys and tuples are in a fixed order, so the same databases give
the same bytes. Python 3, standard library only.
"""

import os
import sqlite3
import sys

DATABASES = [
    ("gameplay", "gameplay.sql"),
    ("config", "config.sql"),
    ("localization", "localization.sql"),
    ("colors", "colors.sql"),
]

LANGUAGE = "zh_Hans_CN"


def escape(value):
    text = str(value)
    return (text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")
            .replace("\r", "\\r"))


def line(*fields):
    return "\t".join(escape(f) for f in fields) + "\n"


def quoted(name):
    return '"' + name.replace('"', '""') + '"'


def load(path):
    db = sqlite3.connect(":memory:")
    # The gameplay schema's triggers hash new types; the hash is no part of the rules.
    db.create_function("Make_Hash", 1, lambda value: 0)
    with open(path, encoding="utf-8") as f:
        db.executescript(f.read())
    return db


def table_names(db):
    return sorted(name for (name,) in db.execute(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"))


def columns_of(db, table):
    # cid, name, type, notnull, dflt_value, pk
    return list(db.execute(f"PRAGMA table_info({quoted(table)})"))


def primary_key(columns):
    keyed = sorted((c[5], c[1]) for c in columns if c[5] > 0)
    return [name for _, name in keyed]


def foreign_keys(db, table, keys_of):
    groups = {}
    for row in db.execute(f"PRAGMA foreign_key_list({quoted(table)})"):
        fk_id, seq, parent, child, parent_col = row[0], row[1], row[2], row[3], row[4]
        groups.setdefault(fk_id, []).append((seq, child, parent, parent_col))
    result = []
    for fk_id in sorted(groups):
        parts = sorted(groups[fk_id])
        parent = parts[0][2]
        children = [p[1] for p in parts]
        parents = [p[3] for p in parts]
        if any(p is None for p in parents):
            parents = keys_of(parent)
        result.append((children, parent, parents))
    return result


def unique_constraints(db, table, key):
    result = []
    for index in db.execute(f"PRAGMA index_list({quoted(table)})"):
        name, unique, origin = index[1], index[2], index[3]
        if not unique or origin == "pk":
            continue
        cols = [r[2] for r in db.execute(f"PRAGMA index_info({quoted(name)})")]
        if cols != key:
            result.append(cols)
    return sorted(result)


def canonical(db, table, wanted):
    """The table's own spelling of the column names in `wanted`."""
    names = {c[1].lower(): c[1] for c in columns_of(db, table)}
    return [names.get(w.lower(), w) for w in wanted]


def tuples(db, database, table, cols):
    select = ", ".join(quoted(c) for c in cols)
    where = " AND ".join(f"{quoted(c)} IS NOT NULL" for c in cols)
    if database == "localization" and table == "LocalizedText":
        where += f" AND Language = '{LANGUAGE}'"
    rows = db.execute(f"SELECT DISTINCT {select} FROM {quoted(table)} WHERE {where}")
    return sorted(tuple(str(v) for v in r) for r in rows)


def shared_prefix(found, width):
    """How many leading columns hold one value in every tuple, leaving at least one column."""
    shared = 0
    while found and shared < width - 1 and all(v[shared] == found[0][shared] for v in found):
        shared += 1
    return shared


def describe(database, db):
    out = [line("D", database)]
    tables = table_names(db)
    keys = {t: primary_key(columns_of(db, t)) for t in tables}
    lower = {t.lower(): t for t in tables}

    def keys_of(parent):
        return keys.get(lower.get(parent.lower(), parent), [])

    # The column lists foreign keys name in each parent, to write their key sets.
    referenced = {}
    fks = {}
    for t in tables:
        fks[t] = foreign_keys(db, t, keys_of)
        for _, parent, parent_cols in fks[t]:
            real = lower.get(parent.lower())
            if real is None:
                continue
            cols = canonical(db, real, parent_cols)
            referenced.setdefault(real, set()).add(tuple(cols))

    for t in tables:
        out.append(line("T", t))
        for _, name, ctype, notnull, default, pk in columns_of(db, t):
            out.append(line("C", name, (ctype or "").upper(), notnull, pk,
                            "" if default is None else default))
        for children, parent, parent_cols in fks[t]:
            out.append(line("F", ",".join(children), parent, ",".join(parent_cols)))
        for cols in unique_constraints(db, t, keys[t]):
            out.append(line("U", ",".join(cols)))
        sets = set(referenced.get(t, set()))
        if keys[t]:
            sets.add(tuple(keys[t]))
        for cols in sorted(sets):
            found = tuples(db, database, t, list(cols))
            shared = shared_prefix(found, len(cols))
            out.append(line("S", ",".join(cols), *(found[0][:shared] if shared else ())))
            for values in found:
                out.append(line("V", *values[shared:]))
    return out


HEADER = """\
# Generated by tools/make_game_rules.py from the game's databases; do not edit. To regenerate:
#   python3 tools/make_game_rules.py ../shared/gamedata/databases data/game_rules.txt
# One record a line, fields separated by a tab (\\t \\n \\r \\\\ escape those characters in a field):
#   D name                              database (gameplay, config, localization, colors)
#   T name                              table of the last database
#   C name type notnull pk default      column: declared type, NOT NULL 0/1, key position (0 none),
#                                       SQL text of the default (empty: none)
#   F columns parent parentcolumns      foreign key (comma-separated column lists)
#   U columns                           UNIQUE constraint other than the primary key
#   S columns shared...                 key set: the base rows' values of these columns follow;
#                                       shared: the leading values every tuple holds
#   V value...                          one tuple of the last key set after the shared values
#                                       (no tuple with a NULL)
# Key sets: each table's primary key and each column list a foreign key names. LocalizedText:
# zh_Hans_CN tags only.
"""


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[3].strip(), file=sys.stderr)
        return 2
    folder, target = argv[1], argv[2]
    out = [HEADER]
    for database, file_name in DATABASES:
        path = os.path.join(folder, file_name)
        try:
            db = load(path)
        except (OSError, sqlite3.Error) as error:
            print(f"{path}: {error}", file=sys.stderr)
            return 1
        out.extend(describe(database, db))
    out.append("# end\n")
    with open(target, "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
