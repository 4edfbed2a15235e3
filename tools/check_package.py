#!/usr/bin/env python3
"""Loads generated game-data files into a copy of the game's own tables and reports what the
game's database would refuse or leave dangling: a column its table lacks, a key that stands
twice (in the package, or in the package and the game), a reference to an identifier that
neither the game nor the package defines.

    sqlite3 /tmp/game.db < base-game.sql            # the export of the game's tables
    python3 tools/check_package.py /tmp/game.db DLC/Name/Data/Name_GameplayData.xml ...

Tables the export does not hold are only read. Prints one line per problem; the exit status is 1
when there is any. Python 3, standard library only.
"""

import shutil
import sqlite3
import sys
import tempfile
import xml.etree.ElementTree as ET

# The primary key of each table the package may write to, as the game declares it.
KEYS = {
    "Types": ["Type"],
    "Modifiers": ["ModifierId"],
    "ModifierArguments": ["ModifierId", "Name"],
    "RequirementSets": ["RequirementSetId"],
    "RequirementSetRequirements": ["RequirementSetId", "RequirementId"],
    "Requirements": ["RequirementId"],
    "RequirementArguments": ["RequirementId", "Name"],
    "Buildings": ["BuildingType"],
    "BuildingModifiers": ["BuildingType", "ModifierId"],
    "Technologies": ["TechnologyType"],
    "TechnologyModifiers": ["TechnologyType", "ModifierId"],
    "Civics": ["CivicType"],
    "CivicModifiers": ["CivicType", "ModifierId"],
    "Units": ["UnitType"],
    "UnitAbilities": ["UnitAbilityType"],
    "UnitAbilityModifiers": ["UnitAbilityType", "ModifierId"],
    "Civilizations": ["CivilizationType"],
    "CivilizationTraits": ["CivilizationType", "TraitType"],
    "Leaders": ["LeaderType"],
    "LeaderTraits": ["LeaderType", "TraitType"],
    "Traits": ["TraitType"],
    "TraitModifiers": ["TraitType", "ModifierId"],
    "Policies": ["PolicyType"],
    "PolicyModifiers": ["PolicyType", "ModifierId"],
    "Governments": ["GovernmentType"],
    "GovernmentModifiers": ["GovernmentType", "ModifierId"],
    "Beliefs": ["BeliefType"],
    "BeliefModifiers": ["BeliefType", "ModifierID"],
}

# Column -> (table, column) it must name, when it is given.
REFERENCES = {
    ("Modifiers", "ModifierType"): ("DynamicModifiers", "ModifierType"),
    ("Modifiers", "OwnerRequirementSetId"): ("RequirementSets", "RequirementSetId"),
    ("Modifiers", "SubjectRequirementSetId"): ("RequirementSets", "RequirementSetId"),
    ("ModifierArguments", "ModifierId"): ("Modifiers", "ModifierId"),
    ("RequirementSetRequirements", "RequirementSetId"): ("RequirementSets", "RequirementSetId"),
    ("RequirementSetRequirements", "RequirementId"): ("Requirements", "RequirementId"),
    ("RequirementArguments", "RequirementId"): ("Requirements", "RequirementId"),
    ("Buildings", "BuildingType"): ("Types", "Type"),
    ("Buildings", "PrereqTech"): ("Technologies", "TechnologyType"),
    ("Buildings", "PrereqCivic"): ("Civics", "CivicType"),
    ("Buildings", "TraitType"): ("Traits", "TraitType"),
    ("BuildingModifiers", "BuildingType"): ("Buildings", "BuildingType"),
    ("BuildingModifiers", "ModifierId"): ("Modifiers", "ModifierId"),
    ("TechnologyModifiers", "ModifierId"): ("Modifiers", "ModifierId"),
    ("CivicModifiers", "ModifierId"): ("Modifiers", "ModifierId"),
    ("UnitAbilityModifiers", "ModifierId"): ("Modifiers", "ModifierId"),
    ("TraitModifiers", "ModifierId"): ("Modifiers", "ModifierId"),
    ("PolicyModifiers", "ModifierId"): ("Modifiers", "ModifierId"),
    ("GovernmentModifiers", "ModifierId"): ("Modifiers", "ModifierId"),
    ("BeliefModifiers", "ModifierID"): ("Modifiers", "ModifierId"),
}


def rows_of(path):
    """(table, {column: value}) for every row of a game-data file, in file order."""
    root = ET.parse(path).getroot()
    for table in root:
        for row in table:
            values = dict(row.attrib)
            for child in row:
                values[child.tag] = child.text or ""
            yield table.tag, values


def columns_of(db, table):
    return [r[1] for r in db.execute(f'PRAGMA table_info("{table}")')]


def check(game_db, files):
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        copy = f"{tmp}/game.db"
        shutil.copy(game_db, copy)
        db = sqlite3.connect(copy)
        known = {t for (t,) in db.execute("SELECT name FROM sqlite_master WHERE type='table'")}
        added = []
        for path in files:
            try:
                rows = list(rows_of(path))
            except (OSError, ET.ParseError) as error:
                problems.append(f"{path}: cannot be read ({error})")
                continue
            for table, values in rows:
                if table not in known:
                    continue
                columns = columns_of(db, table)
                for column in values:
                    if column not in columns:
                        problems.append(f"{path}: {table} has no column {column}")
                values = {c: v for c, v in values.items() if c in columns}
                key = KEYS.get(table)
                if key and all(c in values for c in key):
                    where = " AND ".join(f'"{c}" = ?' for c in key)
                    found = db.execute(f'SELECT COUNT(*) FROM "{table}" WHERE {where}',
                                       [values[c] for c in key]).fetchone()[0]
                    if found:
                        shown = ", ".join(values[c] for c in key)
                        problems.append(f"{path}: {table} repeats the key ({shown})")
                names = ", ".join(f'"{c}"' for c in values)
                marks = ", ".join("?" for _ in values)
                db.execute(f'INSERT INTO "{table}" ({names}) VALUES ({marks})',
                           list(values.values()))
                added.append((path, table, values))
        for path, table, values in added:
            for column, value in values.items():
                target = REFERENCES.get((table, column))
                if not target or value == "":
                    continue
                ref_table, ref_column = target
                if ref_table not in known:
                    continue
                found = db.execute(f'SELECT COUNT(*) FROM "{ref_table}" WHERE "{ref_column}" = ?',
                                   [value]).fetchone()[0]
                if not found:
                    problems.append(f"{path}: {table}.{column} names {value}, which neither the "
                                    f"game nor the package defines")
    return problems


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[3].strip(), file=sys.stderr)
        return 2
    problems = check(argv[1], argv[2:])
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
