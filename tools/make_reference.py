#!/usr/bin/env python3
"""Writes the bundled reference database (data/reference.sql) from the game's own tables.

    sqlite3 /tmp/game.db < base-game.sql                  # the export of the game's base release
    sqlite3 /tmp/gameplay.db < databases/gameplay.sql     # the game's gameplay database, whole
    python3 tools/make_reference.py /tmp/game.db /tmp/gameplay.db > data/reference.sql

Identifiers, row order, argument names and the game's own Chinese names come from the export;
the gameplay database gives only the links the export lacks (which modifiers districts and
improvements attach).
What the export does not say in Chinese -- what a modifier type, a requirement type, a modifier
or a requirement set does -- is written by hand in tools/reference_texts/ and read from there, so
running the script again gives the same file. Python 3 standard library only.
"""

import collections
import io
import os
import re
import sqlite3
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTS = os.path.join(HERE, "reference_texts")

# The argument names the editor knows, in the program's own order (vocabulary/identifiers.cpp,
# ArgumentNames). A name outside this list would turn a parameter slot into the "optional
# parameters" marker, so such names are never written into [texing] or [tiaojian].
ARGUMENT_NAMES = [
    "AbilityType", "Access", "Action", "AddedGovernmentSlotType", "Amount", "Bonus", "BonusRate",
    "BonusType", "BoostsWonders", "BuildingType", "Bypass", "CanAttack", "CanCapture", "CanMove",
    "CanRaid", "CivicType", "Converts", "ConvertsCity", "Corps", "DefenseValue", "Discount",
    "DistrictType", "Domain", "DomainType", "Domestic", "Enable", "EndEraType", "Enemy",
    "EraType", "EscortMobility", "Exert", "Extract", "Favored", "FeatureType", "Founder",
    "ForceRetreat", "GovernmentSlotType", "GreatPersonClass", "GreatWorkObjectType",
    "GreatWorkSlotType", "HasBonus", "Hidden", "Ignore", "ImprovementType", "Intercontinental",
    "MaxDistance", "MechanicName", "MinDistance", "ModifierId", "Multiplier",
    "MustReplaceImprovement", "NoReduction", "Offense", "OnlyWhenDefeatedEarlierEraUnit",
    "Overall", "Percent", "PercentDefeatedStrength", "PromotionType", "Range", "RelicUponDeath",
    "ReplacedGovernmentSlotType", "ResourceType", "ScalingFactor", "SeeHidden", "Source",
    "SourceType", "StartEraType", "Tag", "TechnologyType", "TechType", "TerrainType",
    "UnitDomain", "UnitPromotionClass", "UnitPromotionClassType", "UnitType", "Valid",
    "YieldBasedOnAppeal", "YieldType", "OperationType", "ReductionPercent", "Description",
    "DiplomaticYieldSource", "ImprovedRouteLevel", "MaxPercent", "NoPenalties", "RequiredAppeal",
    "TurnsActive", "YieldChange",
]
assert len(ARGUMENT_NAMES) == 88

# Tables that seed a type registry keep room for the user's own types (the registry holds the
# rows plus 1000); zongtexing is cut to this many rows.
REGISTRY_ROWS = 600

BUILDING_COLUMNS = [
    # (column, game column, is text)
    ("tech", "PrereqTech", True), ("civic", "PrereqCivic", True), ("cost", "Cost", False),
    ("maxp", "MaxPlayerInstances", False), ("maxw", "MaxWorldInstances", False),
    ("pdis", "PrereqDistrict", True), ("house", "Housing", False),
    ("enter", "Entertainment", False), ("pur", "PurchaseYield", True),
    ("main", "Maintenance", False), ("range", "RegionalRange", False),
    ("river", "RequiresRiver", False), ("advi", "AdvisorType", True), ("trait", "TraitType", True),
]

warnings = []
errors = []


def warn(message):
    if message not in warnings:
        warnings.append(message)


def error(message):
    """A fault that would put an identifier where a Chinese name belongs: nothing is written."""
    if message not in errors:
        errors.append(message)


# ---------------------------------------------------------------------------------------------
# Hand-written texts

def read_tsv(name, columns):
    """Rows of a tab-separated file; '#' lines are comments. Missing trailing columns are ''."""
    rows = collections.OrderedDict()
    path = os.path.join(TEXTS, name)
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) > columns:
                sys.exit(f"{name}:{number}: more than {columns} columns")
            cells += [""] * (columns - len(cells))
            key = cells[0].strip()
            if key in rows:
                sys.exit(f"{name}:{number}: {key} listed twice")
            rows[key] = [c.strip() for c in cells[1:]]
    return rows


MODIFIER_TYPES = read_tsv("modifier_types.tsv", 3)        # type -> [description, template]
REQUIREMENT_TYPES = read_tsv("requirement_types.tsv", 4)  # type -> [description, template, inverse]
VALUES = read_tsv("values.tsv", 2)                        # identifier -> [Chinese]
ABILITIES = read_tsv("abilities.tsv", 2)                  # ability -> [Chinese]
OWNERS = read_tsv("owners.tsv", 2)                        # owner -> [Chinese label]
MODIFIERS = read_tsv("modifiers.tsv", 2)                  # ModifierId -> [what it does]
BOOSTS = read_tsv("boosts.tsv", 2)                        # boost class -> [Chinese]


# ---------------------------------------------------------------------------------------------
# The export

class Game:
    def __init__(self, path):
        if not os.path.isfile(path):
            sys.exit(f"{path}: no such database (make it with: sqlite3 {path} < base-game.sql)")
        self.db = sqlite3.connect(path)
        self.zh = dict(self.db.execute(
            "SELECT Tag, Text FROM LocalizedText WHERE Language = 'zh_Hans_CN'"))

    def rows(self, sql, *params):
        return self.db.execute(sql, params).fetchall()

    def text(self, tag):
        """The game's Chinese text of a tag, without its icon and colour markup."""
        if not tag or tag not in self.zh:
            return ""
        return clean(self.zh[tag])


def clean(text):
    text = text.replace("[NEWLINE]", "；")
    text = re.sub(r"\[[A-Za-z_]+\]", "", text)
    # Chinese needs no spaces; keep single spaces only between Latin words and numbers.
    text = re.sub(r"\s+", " ", text).strip()
    text = re.sub(r" (?=[^\x00-\x7f])|(?<=[^\x00-\x7f]) ", "", text)
    text = re.sub(r"；+", "；", text).strip("；")
    return text.rstrip("。").replace("。；", "；")


# ---------------------------------------------------------------------------------------------
# Naming identifiers in Chinese

class Names:
    """Chinese names of the identifiers that appear as argument values."""

    def __init__(self, game):
        self.game = game
        self.names = {}
        for table, key in [
            ("Buildings", "BuildingType"), ("Units", "UnitType"),
            ("Technologies", "TechnologyType"), ("Civics", "CivicType"),
            ("Resources", "ResourceType"), ("Districts", "DistrictType"),
            ("Improvements", "ImprovementType"), ("Features", "FeatureType"),
            ("Terrains", "TerrainType"), ("Yields", "YieldType"), ("Eras", "EraType"),
            ("GreatPersonClasses", "GreatPersonClassType"),
            ("UnitPromotionClasses", "PromotionClassType"), ("Policies", "PolicyType"),
            ("Beliefs", "BeliefType"), ("Governments", "GovernmentType"),
            ("UnitPromotions", "UnitPromotionType"), ("Civilizations", "CivilizationType"),
            ("Leaders", "LeaderType"), ("Traits", "TraitType"), ("Agendas", "AgendaType"),
            ("UnitAbilities", "UnitAbilityType"),
        ]:
            for ident, tag in game.rows(f"SELECT {key}, Name FROM {table}"):
                name = game.text(tag)
                if name:
                    self.names[ident] = name
        for ident, (name,) in VALUES.items():
            self.names.setdefault(ident, name)
        for ident, (name,) in ABILITIES.items():
            self.names.setdefault(ident, name)

    def __contains__(self, ident):
        return ident in self.names

    def get(self, ident):
        return self.names.get(ident, "")


def is_number(text):
    return re.fullmatch(r"-?\d+(\.\d+)?", text or "") is not None


def number(text):
    if re.fullmatch(r"-?\d+\.0+", text):
        return text.split(".")[0]
    return text


def signed(text):
    if not is_number(text):
        return text
    text = number(text)
    return text if text.startswith("-") else "+" + text


def truthy(text):
    return (text or "").lower() in ("true", "1", "yes")


# ---------------------------------------------------------------------------------------------
# Templates
#
#   {Name}        the argument's value: its Chinese name, or the number as written
#   {+Name}       a number with its sign (+2, -8)
#   {Name?A:B}    A when the argument is true, else B (either may be empty)
#   {-Name?A:B}   A when the argument is a negative number, else B
#   [ ... ]       the part is left out when an argument it names is missing
#   {@Name}       (modifiers only) what the modifier named by the argument does
#
# An argument that holds a list (YieldType = "YIELD_FOOD,YIELD_GOLD") renders the template once
# per list position, joined by "，".

PLACEHOLDER = re.compile(r"\{([-+@]?)([A-Za-z_ ]+)(?:\?([^:{}]*):([^{}]*))?\}")


class Renderer:
    def __init__(self, names, describe_modifier=None):
        self.names = names
        self.describe_modifier = describe_modifier

    def value(self, arg, raw, sign, context):
        if sign == "@":
            return self.describe_modifier(raw) if self.describe_modifier else raw
        if sign == "+":
            return signed(raw)
        if raw in self.names:
            return self.names.get(raw)
        if is_number(raw):
            return number(raw)
        if raw.lower() in ("true", "false"):
            return "是" if truthy(raw) else "否"
        error(f"{context}: no Chinese name for {arg}={raw} (add it to values.tsv)")
        return raw

    def render_once(self, template, args, context):
        def fill(text, required):
            def one(m):
                sign, arg, yes, no = m.group(1), m.group(2), m.group(3), m.group(4)
                raw = args.get(arg)
                if yes is not None and sign == "-":
                    return yes if (raw or "").startswith("-") else no
                if yes is not None:
                    return yes if truthy(raw) else no
                if raw is None or raw == "":
                    required.append(arg)
                    return ""
                return self.value(arg, raw, sign, context)
            return PLACEHOLDER.sub(one, text)

        def optional(m):
            missing = []
            text = fill(m.group(1), missing)
            return "" if missing else text

        text = re.sub(r"\[([^\[\]]*)\]", optional, template)
        return fill(text, [])

    def render(self, template, args, context):
        lists = {k: v.split(",") if v else [v] for k, v in args.items()}
        count = max([len(v) for v in lists.values()] + [1])
        parts = []
        for i in range(count):
            one = {k: (v[i] if i < len(v) else v[-1]) for k, v in lists.items()}
            part = self.render_once(template, one, context)
            # "原子能时代至原子能时代" reads as one era.
            part = re.sub(r"([^，：（）至]+)至\1", r"\1", part)
            part = part.replace("：，", "：")
            if part not in parts:
                parts.append(part)
        return "，".join(parts)


# ---------------------------------------------------------------------------------------------
# Output

def sql_text(value):
    return "'" + str(value).replace("'", "''") + "'"


class Writer:
    def __init__(self, out):
        self.out = out

    def line(self, text=""):
        self.out.write(text + "\n")

    def section(self, title, notes=()):
        self.line()
        self.line("-- " + "=" * 86)
        self.line("-- " + title)
        for note in notes:
            self.line("-- " + note)
        self.line("-- " + "=" * 86)

    def table(self, name, columns, types, rows):
        defs = ", ".join(f'{quote(c)} {t}' for c, t in zip(columns, types))
        self.line(f"CREATE TABLE {name} ({defs});")
        names = ", ".join(quote(c) for c in columns)
        for row in rows:
            if isinstance(row, str):
                self.line("-- " + row)
                continue
            values = ", ".join(str(v) if t == "INTEGER" else sql_text(v)
                               for v, t in zip(row, types))
            self.line(f"INSERT INTO {name} ({names}) VALUES ({values});")


def quote(column):
    return f'"{column}"' if column == "range" else column


def check_unique(table, locs):
    seen = {}
    for ident, loc in locs:
        if not loc:
            sys.exit(f"{table}: {ident} has no Chinese name")
        if loc in seen:
            sys.exit(f"{table}: {ident} and {seen[loc]} share the name {loc}")
        seen[loc] = ident


def numbered(locs):
    """Makes repeated names unique by numbering the later ones: 名（之二）, 名（之三）."""
    ordinals = "一二三四五六七八九十"
    counts = collections.Counter()
    result = []
    taken = set(locs)
    for loc in locs:
        counts[loc] += 1
        if counts[loc] == 1:
            result.append(loc)
            continue
        n = counts[loc]
        while True:
            label = ordinals[n - 1] if n <= 10 else str(n)
            candidate = f"{loc}（之{label}）"
            if candidate not in taken:
                break
            n += 1
        taken.add(candidate)
        result.append(candidate)
    return result


# ---------------------------------------------------------------------------------------------
# The tables

def simple_table(game, names, table, key, where="", disambiguate=None):
    rows = game.rows(f"SELECT {key}, Name FROM {table} {where} ORDER BY rowid")
    locs = [game.text(tag) for _, tag in rows]
    repeated = {loc for loc, c in collections.Counter(locs).items() if c > 1}
    out = []
    for (ident, _), loc in zip(rows, locs):
        if loc in repeated and disambiguate:
            loc = f"{loc}（{disambiguate(ident)}）"
        out.append((ident, loc))
    check_unique(table, out)
    return out


def argument_names(game, sql):
    """Per type, the argument names its rows pass, most used first (ties: first seen first)."""
    counts = collections.defaultdict(collections.Counter)
    first = collections.defaultdict(dict)
    for i, (kind, name) in enumerate(game.rows(sql)):
        counts[kind][name] += 1
        first[kind].setdefault(name, i)
    result = {}
    for kind, c in counts.items():
        ordered = sorted(c, key=lambda n: (-c[n], first[kind][n]))
        result[kind] = [n for n in ordered if n in ARGUMENT_NAMES][:8]
    return result


def catalogue_rows(types, args, texts, table):
    rows = []
    for t in types:
        if t not in texts or not texts[t][0]:
            sys.exit(f"{table}: no Chinese description for {t} in tools/reference_texts")
        names = args.get(t, [])
        rows.append((t, texts[t][0], names + [""] * (8 - len(names))))
    check_unique(table, [(t, loc) for t, loc, _ in rows])
    return rows


# "城市有大教堂或城市有佛寺" reads as "城市有大教堂或佛寺".
SHARED_OPENINGS = ["城市有", "单元格为", "单元格有", "单元格是", "单位为", "单位属于", "对手为",
                   "对手属于", "区域是"]


def either(texts):
    for opening in SHARED_OPENINGS:
        if len(texts) > 1 and all(t.startswith(opening) for t in texts):
            rest = [t[len(opening):] for t in texts]
            return opening + "、".join(rest[:-1]) + "或" + rest[-1]
    return "或".join(texts)


class Requirements:
    def __init__(self, game, names):
        self.game = game
        self.renderer = Renderer(names)
        self.kind = {}
        self.inverse = {}
        for rid, kind, inverse in game.rows(
                "SELECT RequirementId, RequirementType, Inverse FROM Requirements"):
            self.kind[rid] = kind
            self.inverse[rid] = truthy(str(inverse))
        self.args = collections.defaultdict(dict)
        for rid, name, value in game.rows(
                "SELECT RequirementId, Name, Value FROM RequirementArguments ORDER BY rowid"):
            self.args[rid][name] = "" if value is None else str(value)
        self.members = collections.defaultdict(list)
        for sid, rid in game.rows(
                "SELECT RequirementSetId, RequirementId FROM RequirementSetRequirements "
                "ORDER BY rowid"):
            self.members[sid].append(rid)
        self.set_kind = dict(game.rows(
            "SELECT RequirementSetId, RequirementSetType FROM RequirementSets"))
        self.cache = {}

    def requirement(self, rid, depth):
        """One requirement in words, and whether it is a nested set of several parts."""
        kind = self.kind.get(rid)
        if kind is None:
            warn(f"requirement {rid} is not in Requirements")
            return "", False
        args = self.args[rid]
        if kind == "REQUIREMENT_REQUIREMENTSET_IS_MET" and "RequirementSetId" in args:
            inner = self.describe(args["RequirementSetId"], depth + 1)
            if self.inverse[rid]:
                return f"不满足（{inner}）", False
            return inner, len(self.members[args["RequirementSetId"]]) > 1
        if kind in ("REQUIREMENT_COLLECTION_ANY_MET", "REQUIREMENT_COLLECTION_ALL_MET") \
                and "RequirementSetId" in args:
            inner = self.describe(args["RequirementSetId"], depth + 1)
            who = self.renderer.value("CollectionType", args.get("CollectionType", ""), "", rid)
            how = "任一" if kind.endswith("ANY_MET") else "每个"
            return f"{who}中{how}满足（{inner}）", False
        text = REQUIREMENT_TYPES.get(kind)
        if not text:
            error(f"no text for requirement type {kind} in requirement_types.tsv")
            return kind, False
        description, template, inverse = text
        template = template or description
        if self.inverse[rid]:
            template = inverse or f"不满足：{template}"
        return self.renderer.render(template, args, rid), False

    def describe(self, sid, depth=0):
        if sid in self.cache:
            return self.cache[sid]
        if depth > 6:
            return "……"
        parts = []
        for rid in self.members.get(sid, []):
            part = self.requirement(rid, depth)
            if part[0] and part not in parts:
                parts.append(part)
        if not parts:
            text = "无条件（空条件集）"
        else:
            # A nested set of several parts is bracketed only among other parts.
            texts = [f"（{t}）" if nested and len(parts) > 1 else t for t, nested in parts]
            if self.set_kind.get(sid) == "REQUIREMENTSET_TEST_ANY":
                text = either(texts)
            else:
                text = "，且".join(texts)
        self.cache[sid] = text
        return text

    def users(self, modifier_owner):
        """For each requirement set, the Chinese names of what uses it: the owners of the
        modifiers that test it, the technologies and civics whose boosts test it, and the users
        of the sets that contain it."""
        used = collections.defaultdict(list)

        def add(sid, label):
            if sid and label and label not in used[sid]:
                used[sid].append(label)

        for mid, owner_set, subject_set in self.game.rows(
                "SELECT ModifierId, OwnerRequirementSetId, SubjectRequirementSetId "
                "FROM Modifiers ORDER BY rowid"):
            for sid in (owner_set, subject_set):
                for label in modifier_owner(mid):
                    add(sid, label)
        for sid, tech, civic in self.game.rows(
                "SELECT RequirementSetId, TechnologyType, CivicType FROM Boosts "
                "WHERE RequirementSetId IS NOT NULL ORDER BY rowid"):
            add(sid, self.renderer.names.get(tech or civic or ""))
        for _ in range(3):
            for sid, rids in self.members.items():
                for rid in rids:
                    inner = self.args[rid].get("RequirementSetId")
                    for label in list(used.get(sid, [])):
                        add(inner, label)
        return used


class Modifiers:
    def __init__(self, game, names, requirements):
        self.game = game
        self.requirements = requirements
        self.renderer = Renderer(names, self.describe_inner)
        self.info = {}
        for mid, kind, owner_set, subject_set in game.rows(
                "SELECT ModifierId, ModifierType, OwnerRequirementSetId, "
                "SubjectRequirementSetId FROM Modifiers"):
            self.info[mid] = (kind, owner_set, subject_set)
        self.args = collections.defaultdict(dict)
        for mid, name, value in game.rows(
                "SELECT ModifierId, Name, Value FROM ModifierArguments ORDER BY rowid"):
            self.args[mid][name] = "" if value is None else str(value)
        self.depth = 0
        self.collected = []

    def effect(self, mid):
        if mid in MODIFIERS:
            return MODIFIERS[mid][0]
        kind = self.info[mid][0]
        text = MODIFIER_TYPES.get(kind)
        if not text:
            error(f"no text for modifier type {kind} in modifier_types.tsv")
            return kind
        description, template = text
        if not template:
            warn(f"no template for modifier type {kind} (used by {mid})")
            return description
        return self.renderer.render(template, self.args[mid], mid)

    def conditions(self, mid):
        _, owner_set, subject_set = self.info[mid]
        return [self.requirements.describe(sid) for sid in (owner_set, subject_set) if sid]

    def describe(self, mid):
        """What the modifier does and, in brackets, when: its own requirement sets and those of
        the modifiers it attaches."""
        if mid in MODIFIERS:
            return MODIFIERS[mid][0]
        self.collected = []
        text = self.effect(mid)
        conditions = []
        for c in self.conditions(mid) + self.collected:
            if c not in conditions:
                conditions.append(c)
        if conditions:
            text += "（条件：" + "，且".join(conditions) + "）"
        return text

    def describe_inner(self, mid):
        if mid not in self.info:
            warn(f"attached modifier {mid} is not in Modifiers")
            return mid
        if mid in MODIFIERS:
            return MODIFIERS[mid][0]
        self.depth += 1
        try:
            if self.depth > 4:
                return self.effect(mid)
            outer = self.collected
            self.collected = []
            text = self.effect(mid)
            inner = self.conditions(mid) + self.collected
            self.collected = outer + inner
            return text
        finally:
            self.depth -= 1


def owner_groups(game, names):
    """The owners of modifiers, grouped by kind, each group in the game's order."""
    civ = {t: c for c, t in game.rows("SELECT CivilizationType, TraitType FROM CivilizationTraits")}
    leader = {t: l for l, t in game.rows("SELECT LeaderType, TraitType FROM LeaderTraits")}
    agendas = {t for _, t in game.rows("SELECT AgendaType, TraitType FROM AgendaTraits")}

    def trait_label(trait):
        if trait in OWNERS:
            return OWNERS[trait][0]
        who = names.get(civ.get(trait) or leader.get(trait) or "")
        label = names.get(trait)
        if who:
            return f"{who}（{label}）" if label and label != who else who
        if not label:
            sys.exit(f"owners.tsv: no Chinese name for {trait}")
        return label

    # Only traits that attach modifiers need a label.
    traits = [t for (t,) in game.rows(
        "SELECT TraitType FROM Traits WHERE TraitType IN (SELECT TraitType FROM TraitModifiers) "
        "ORDER BY rowid")]
    civ_order = [c for (c,) in game.rows("SELECT CivilizationType FROM Civilizations ORDER BY rowid")]
    leader_order = [l for (l,) in game.rows("SELECT LeaderType FROM Leaders ORDER BY rowid")]

    def minor_or_default(trait):
        who = leader.get(trait, "")
        return who.startswith("LEADER_MINOR_CIV") or who == "LEADER_DEFAULT"

    civ_traits = sorted((t for t in traits if t in civ),
                        key=lambda t: (civ_order.index(civ[t]), traits.index(t)))
    leader_traits = sorted((t for t in traits if t in leader and not minor_or_default(t)),
                           key=lambda t: (leader_order.index(leader[t]), traits.index(t)))
    other_traits = [t for t in traits
                    if t not in civ and t not in leader and t not in agendas]

    def trait_group(title, owners):
        return (title, "TraitModifiers", "TraitType", "ModifierId",
                [(t, trait_label(t)) for t in owners])

    def named_group(title, table, key, link, modifier_column="ModifierId"):
        owners = [(k, names.get(k)) for (k,) in game.rows(f"SELECT {key} FROM {table} ORDER BY rowid")]
        return (title, link, key, modifier_column, owners)

    return [
        trait_group("文明特性", civ_traits),
        trait_group("领袖特性", leader_traits),
        trait_group("未被文明或领袖使用的特性", other_traits),
        named_group("建筑与奇观", "Buildings", "BuildingType", "BuildingModifiers"),
        named_group("政体", "Governments", "GovernmentType", "GovernmentModifiers"),
        named_group("政策", "Policies", "PolicyType", "PolicyModifiers"),
        named_group("信仰", "Beliefs", "BeliefType", "BeliefModifiers", "ModifierID"),
        named_group("科技", "Technologies", "TechnologyType", "TechnologyModifiers"),
        named_group("市政", "Civics", "CivicType", "CivicModifiers"),
    ]


def modifier_owners(game, names, modifiers):
    """A function giving the Chinese names of what owns a modifier: a trait's civilization or
    leader, an agenda, a building, policy, belief, government, technology, civic, unit ability
    or promotion; for a modifier attached by another, the owners of that one."""
    owners = collections.defaultdict(list)
    civ = dict((t, c) for c, t in game.rows("SELECT CivilizationType, TraitType FROM CivilizationTraits"))
    leader = dict((t, l) for l, t in game.rows("SELECT LeaderType, TraitType FROM LeaderTraits"))
    agenda = dict((t, a) for a, t in game.rows("SELECT AgendaType, TraitType FROM AgendaTraits"))
    for trait, mid in game.rows("SELECT TraitType, ModifierId FROM TraitModifiers ORDER BY rowid"):
        label = names.get(civ.get(trait) or leader.get(trait) or agenda.get(trait) or trait)
        if label:
            owners[mid].append(label)
    for table, key, column in [
            ("BuildingModifiers", "BuildingType", "ModifierId"),
            ("GovernmentModifiers", "GovernmentType", "ModifierId"),
            ("PolicyModifiers", "PolicyType", "ModifierId"),
            ("BeliefModifiers", "BeliefType", "ModifierID"),
            ("TechnologyModifiers", "TechnologyType", "ModifierId"),
            ("CivicModifiers", "CivicType", "ModifierId"),
            ("UnitAbilityModifiers", "UnitAbilityType", "ModifierId"),
            ("UnitPromotionModifiers", "UnitPromotionType", "ModifierId")]:
        for owner, mid in game.rows(f"SELECT {key}, {column} FROM {table} ORDER BY rowid"):
            if names.get(owner):
                owners[mid].append(names.get(owner))
    attached_by = collections.defaultdict(list)
    for mid, args in modifiers.args.items():
        if args.get("ModifierId"):
            attached_by[args["ModifierId"]].append(mid)

    def lookup(mid, depth=0):
        found = list(owners.get(mid, []))
        if depth < 4:
            for parent in attached_by.get(mid, []):
                found += [o for o in lookup(parent, depth + 1) if o not in found]
        return found
    return lookup


# Modifiers that districts and improvements attach, through link tables the export lacks: they
# follow the rows cut to REGISTRY_ROWS, so that the rows before them keep their places.
LINKED_GROUPS = [
    ("区域", "Districts", "DistrictType", "DistrictModifiers"),
    ("改良设施", "Improvements", "ImprovementType", "ImprovementModifiers"),
]


def zongtexing_rows(game, names, modifiers, links):
    rows = []
    seen = set()
    for title, link, key, column, owners in owner_groups(game, names):
        group = []
        for owner, label in owners:
            if not label:
                sys.exit(f"no Chinese name for the owner {owner}")
            for (mid,) in game.rows(
                    f"SELECT {column} FROM {link} WHERE {key} = ? ORDER BY rowid", owner):
                if mid in seen:
                    continue
                seen.add(mid)
                group.append((mid, f"{label}：{modifiers.describe(mid)}"))
        if group and len(rows) + len(group) <= REGISTRY_ROWS:
            rows.append((title, group))
        elif group:
            room = REGISTRY_ROWS - sum(len(g) for _, g in rows)
            warn(f"zongtexing: only {room} of {len(group)} modifiers of {title} fit")
            if room > 0:
                rows.append((title, group[:room]))
    for title, table, key, link in LINKED_GROUPS:
        group = []
        for (owner,) in game.rows(f"SELECT {key} FROM {table} ORDER BY rowid"):
            label = names.get(owner)
            if not label:
                sys.exit(f"no Chinese name for the owner {owner}")
            for (mid,) in links.execute(
                    f"SELECT ModifierId FROM {link} WHERE {key} = ? ORDER BY rowid", (owner,)):
                if mid in seen:
                    continue
                if mid not in modifiers.info:
                    sys.exit(f"{link}: {mid} is not in the export's Modifiers")
                seen.add(mid)
                group.append((mid, f"{label}：{modifiers.describe(mid)}"))
        if group:
            rows.append((title, group))
    flat = [r for _, g in rows for r in g]
    locs = numbered([loc for _, loc in flat])
    result, i = [], 0
    for title, group in rows:
        result.append(title)
        for mid, _ in group:
            result.append((mid, locs[i]))
            i += 1
    return result


# ---------------------------------------------------------------------------------------------

HEADER = """\
-- Vela reference database: content of the target game's base release (no expansions,
-- no downloadable content), with the game's own identifiers in [type] and Simplified
-- Chinese display names in [loc].
--
-- GENERATED from an export of the game's own tables; do not edit by hand. To regenerate:
--     sqlite3 /tmp/game.db < base-game.sql
--     sqlite3 /tmp/gameplay.db < databases/gameplay.sql
--     python3 tools/make_reference.py /tmp/game.db /tmp/gameplay.db > data/reference.sql
-- Every [type] is an identifier of that export, in the game's own order. [loc] is the game's
-- Chinese name where it has one; descriptions of modifier and requirement types, of existing
-- modifiers and of requirement sets are written in tools/reference_texts/ and filled in with
-- the game's names. Argument columns arg1..arg8 of texing and tiaojian hold the argument
-- names that the game's own rows of that type pass, most used first, from arg1 on without
-- gaps ('' marks an unused slot); only names the editor knows are listed.
--
-- ROW ORDER IS A CONTRACT.
-- Projects store list positions, not identifiers, so once a project has been saved against
-- this data a row's position must never change. The switch to the game's own tables
-- replaced the earlier hand-made rows once, reordering them, before any project was saved
-- against them. From now on: never reorder rows, never insert a row in the middle of a
-- table and never delete a row; only append new rows at the end of a table, with the next
-- [ID]. When the generator is run again it must reproduce the rows already here in the same
-- order. [ID] runs 1..n in row order (tisheng: 0..n-1)."""


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_reference.py GAME.db GAMEPLAY.db > data/reference.sql")
    game = Game(sys.argv[1])
    if not os.path.isfile(sys.argv[2]):
        sys.exit(f"{sys.argv[2]}: no such database "
                 f"(make it with: sqlite3 {sys.argv[2]} < databases/gameplay.sql)")
    links = sqlite3.connect(sys.argv[2])
    names = Names(game)
    requirements = Requirements(game, names)
    modifiers = Modifiers(game, names, requirements)
    out = io.StringIO()
    w = Writer(out)
    w.line(HEADER)
    w.line()
    w.line("BEGIN;")

    # building
    columns = ", ".join(g for _, g, _ in BUILDING_COLUMNS)
    buildings = game.rows(f"SELECT BuildingType, Name, {columns} FROM Buildings ORDER BY rowid")
    rows = []
    for b in buildings:
        loc = game.text(b[1])
        extra = [("" if v is None else v) if text else (0 if v is None else int(v))
                 for v, (_, _, text) in zip(b[2:], BUILDING_COLUMNS)]
        rows.append([len(rows) + 1, b[0], loc] + extra)
    check_unique("building", [(r[1], r[2]) for r in rows])
    w.section("building: every building and wonder, in the game's order", [
        "Columns after loc are the game's own (prerequisite tech/civic, cost, max per player",
        "and per world, district, housing, amenities, purchase yield, maintenance, regional",
        "range, needs a river, advisor, owning trait); the editor reads them but does not use them.",
    ])
    w.table("building", ["ID", "type", "loc"] + [c for c, _, _ in BUILDING_COLUMNS],
            ["INTEGER", "TEXT", "TEXT"] + ["TEXT" if t else "INTEGER" for _, _, t in BUILDING_COLUMNS],
            rows)

    def registry(title, name, pairs, notes=()):
        w.section(title, notes)
        w.table(name, ["ID", "type", "loc"], ["INTEGER", "TEXT", "TEXT"],
                [[i + 1, t, loc] for i, (t, loc) in enumerate(pairs)])

    registry("tech: every technology, in the game's order (by era)", "tech",
             simple_table(game, names, "Technologies", "TechnologyType"))
    registry("civic: every civic, in the game's order (by era)", "civic",
             simple_table(game, names, "Civics", "CivicType"))

    # texing
    texing_args = argument_names(
        game, "SELECT m.ModifierType, a.Name FROM ModifierArguments a "
              "JOIN Modifiers m ON m.ModifierId = a.ModifierId ORDER BY a.rowid")
    types = [t for (t,) in game.rows("SELECT ModifierType FROM DynamicModifiers ORDER BY rowid")]
    texing = catalogue_rows(types, texing_args, MODIFIER_TYPES, "texing")
    w.section("texing: every modifier type (DynamicModifiers), in the game's order", [
        "A type that none of the game's modifiers uses has no argument names.",
    ])
    w.table("texing", ["ID", "type", "loc"] + [f"arg{i}" for i in range(1, 9)],
            ["INTEGER", "TEXT", "TEXT"] + ["TEXT"] * 8,
            [[i + 1, t, loc] + a for i, (t, loc, a) in enumerate(texing)])

    # tiaojian
    tiaojian_args = argument_names(
        game, "SELECT r.RequirementType, a.Name FROM RequirementArguments a "
              "JOIN Requirements r ON r.RequirementId = a.RequirementId ORDER BY a.rowid")
    types = []
    for (t,) in game.rows("SELECT RequirementType FROM Requirements ORDER BY rowid"):
        if t not in types:
            types.append(t)
    tiaojian = catalogue_rows(types, tiaojian_args, REQUIREMENT_TYPES, "tiaojian")
    w.section("tiaojian: every requirement type the game's requirements use, first use first")
    w.table("tiaojian", ["ID", "type", "loc"] + [f"arg{i}" for i in range(1, 9)],
            ["INTEGER", "TEXT", "TEXT"] + ["TEXT"] * 8,
            [[i + 1, t, loc] + a for i, (t, loc, a) in enumerate(tiaojian)])

    # zongtexing
    zong = zongtexing_rows(game, names, modifiers, links)
    w.section("zongtexing: modifiers attached by traits, buildings, governments, policies,", [
        "beliefs, technologies and civics, grouped by owner kind, each group in the game's order.",
        "City-state, agenda and AI difficulty modifiers are left out; unit abilities and",
        "promotions are offered whole by the ability and jinsheng tables. After the first",
        f"{REGISTRY_ROWS}, those districts and improvements attach (appended later).",
    ])
    rows, n = [], 0
    for r in zong:
        if isinstance(r, str):
            rows.append(r)
        else:
            n += 1
            rows.append([n, r[0], r[1]])
    w.table("zongtexing", ["ID", "type", "loc"], ["INTEGER", "TEXT", "TEXT"], rows)

    # zongtiaojian
    sets = [s for (s,) in game.rows("SELECT RequirementSetId FROM RequirementSets ORDER BY rowid")]
    locs = [requirements.describe(s) for s in sets]
    users = requirements.users(modifier_owners(game, names, modifiers))
    repeated = {loc for loc, c in collections.Counter(locs).items() if c > 1}
    # Sets that test the same thing are told apart by who uses them, else by number.
    locs = numbered([f"{loc}（{'、'.join(users[s][:2])}）" if loc in repeated and users.get(s)
                     else loc for s, loc in zip(sets, locs)])
    check_unique("zongtiaojian", list(zip(sets, locs)))
    registry("zongtiaojian: every requirement set, in the game's order", "zongtiaojian",
             list(zip(sets, locs)))

    registry("ziyuan: every resource, in the game's order", "ziyuan",
             simple_table(game, names, "Resources", "ResourceType"))

    # ability
    abilities = []
    for ident, tag in game.rows("SELECT UnitAbilityType, Name FROM UnitAbilities ORDER BY rowid"):
        loc = game.text(tag) or (ABILITIES[ident][0] if ident in ABILITIES else "")
        abilities.append((ident, loc))
    check_unique("ability", abilities)
    registry("ability: every unit ability, in the game's order", "ability", abilities,
             ["An ability without a name in the game is described by what it does."])

    promotion_class = dict(game.rows(
        "SELECT UnitPromotionType, PromotionClass FROM UnitPromotions"))
    registry("jinsheng: every unit promotion, in the game's order", "jinsheng",
             simple_table(game, names, "UnitPromotions", "UnitPromotionType",
                          disambiguate=lambda p: names.get(promotion_class[p])))
    registry("unit: every unit, in the game's order", "unit",
             simple_table(game, names, "Units", "UnitType"))
    registry("wenming: the full civilizations, in the game's order", "wenming",
             simple_table(game, names, "Civilizations", "CivilizationType",
                          "WHERE StartingCivilizationLevelType = 'CIVILIZATION_LEVEL_FULL_CIV'"))
    registry("yicheng: every leader agenda, in the game's order", "yicheng",
             simple_table(game, names, "Agendas", "AgendaType"))

    w.section("tisheng: boost trigger classes", [
        "Positional: the technology and civic writer keeps a per-row table of which boost",
        "fields each class uses, indexed by this table's row. The order is fixed and must",
        "never change; new classes go at the end.",
    ])
    w.table("tisheng", ["ID", "type", "loc"], ["INTEGER", "TEXT", "TEXT"],
            [[i, t, loc] for i, (t, (loc,)) in enumerate(BOOSTS.items())])

    registry("zhengce: every policy, in the game's order", "zhengce",
             simple_table(game, names, "Policies", "PolicyType"))

    w.line()
    w.line("COMMIT;")
    for message in warnings:
        print("make_reference: " + message, file=sys.stderr)
    if errors:
        for message in errors:
            print("make_reference: error: " + message, file=sys.stderr)
        sys.exit(1)
    sys.stdout.buffer.write(out.getvalue().encode("utf-8"))


if __name__ == "__main__":
    main()
