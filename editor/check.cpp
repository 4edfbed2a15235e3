/*
 * Turns a project into a list of problems the user can act on. CheckProject composes the package
 * the project would generate, runs the package checks over it and words each problem from its
 * record's side, with the record's title and the field's label. RecordWarnings then adds warnings
 * read from the records themselves: badly formed identifiers, placeholder city names and modifiers
 * or requirements saved without arguments. One RecordNames object is shared by both passes, so
 * each record is decoded for its name at most once, however many problems mention it. CheckLine
 * turns one problem into a line for scripts, and RunProjectCheck loads the project for the command
 * line and maps the result to an exit status.
 */
#include "editor/check.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <tuple>

#include "editor/kinds.h"
#include "editor/pages/page.h"
#include "editor/veladlg.h"
#include "generator/civilization_record.h"
#include "generator/package_check.h"
#include "generator/record_codec.h"
#include "generator/requirement_set_record.h"
#include "generator/rows.h"
#include "generator/trait_record.h"
#include "platform/messages.h"
#include "vocabulary/catalogue.h"
#include "vocabulary/reference.h"

namespace vela {

namespace {

// The records' names, each read once: a name is read by decoding the record, which is titled for
// each of its problems and each that points to it.
class RecordNames {
  public:
    // Every slot starts empty; a position passed to Name or Title must lie in [0,
    // project.count()), because neither checks it.
    explicit RecordNames(const CProject& project)
        : project_(project), names_(static_cast<std::size_t>(project.count())) {}

    // Lets RecordWarnings reach the same project through the names object it is given, so both
    // always look at one project.
    const CProject& project() const { return project_; }

    // Empty for a record of no known kind, or without a name.
    const std::string& Name(int position) {
        // A reference into the cache, so the assignment below fills the cache itself rather than a
        // copy.
        std::optional<std::string>& name = names_[static_cast<std::size_t>(position)];
        // An empty optional means the name has not been read yet. A stored empty string means it
        // was read and there is no name, so an unnamed record is not decoded again.
        if (!name) {
            const RecordBlock& block = project_.block(position);
            const KindSpec* spec = SpecOf(project_.kinds(), block.kind());
            // A record whose kind has no spec caches an empty string, the same as a record without
            // a name.
            name = spec ? RecordName(*spec, block) : std::string();
        }
        // The reference stays valid for the cache's lifetime, because names_ is sized once in the
        // constructor and never resized.
        return *name;
    }

    // "第 3 条 建筑 Harbor2": the record's position, kind and name.
    std::string Title(int position) {
        // Positions are 0-based but shown 1-based: position 2 is shown as the third record.
        std::string title = "第 " + std::to_string(position + 1) + " 条";
        const KindSpec* spec = SpecOf(project_.kinds(), project_.block(position).kind());
        // A record of unknown kind is titled by its position alone, with no caption and no name.
        if (!spec) return title;
        title += " ";
        title += spec->caption;
        // The name is added only when it is non-empty, so an unnamed record's title ends with the
        // kind's caption and no trailing space.
        if (const std::string& name = Name(position); !name.empty()) title += " " + name;
        return title;
    }

  private:
    const CProject& project_;
    std::vector<std::optional<std::string>> names_;
};

// The label of a control on the record's page, or empty when there is nothing to label.
std::string FieldLabel(const CProject& project, int position, int field) {
    const RecordBlock& block = project.block(position);
    const KindSpec* spec = SpecOf(project.kinds(), block.kind());
    // Field 0 means no field. A kind without a page has no labels, and neither does a record of
    // unknown kind.
    if (!spec || !spec->page || field == 0) return {};
    // The block's kind number picks the page template; FieldName then looks the control ID up on
    // that template.
    return FieldName(PageTemplate(static_cast<RecordKind>(block.kind())), field);
}

// Where the earlier row of a problem stands: its record, or the package's row.
std::string EarlierRow(RecordNames& names, const PackageProblem& problem) {
    // A negative otherRecord means the earlier row belongs to the package itself, so its row
    // number is shown instead of a record's title.
    return problem.otherRecord >= 0 ? names.Title(problem.otherRecord)
                                    : "本包第 " + std::to_string(problem.otherRow) + " 行";
}

// What is wrong, said from the record's side where it can be.
std::string WhatIsWrong(RecordNames& names, const PackageProblem& problem) {
    // A value that the package reads with two different meanings. This case comes first and
    // returns, so the duplicate cases below never see it.
    if (problem.cause == PackageProblem::TwoMeanings) {
        // When both uses are in the same record, that record is called "本条" instead of repeating
        // its title.
        const bool here = problem.otherRecord >= 0 && problem.otherRecord == problem.record;
        return "`" + problem.table + "` 中 " + problem.value + " 在这里是 " + problem.meaning +
               "，另一处是 " + problem.otherMeaning + "（" +
               (here ? std::string("本条") : EarlierRow(names, problem)) +
               "）；游戏把两处当作同一个 " + problem.column +
               "，按两种含义各读一次，两处都混入另一处的内容；请给其中一处换一个名称";
    }
    // A positive otherRow with a value is a repeat of an earlier row of this package. The advice
    // to rename one of them is added only when that row belongs to another record; a package row
    // or the same record gets none.
    if (problem.otherRow > 0 && !problem.value.empty()) {
        std::string text =
            "`" + problem.table + "` 中已有 " + problem.value + "（" + EarlierRow(names, problem);
        text += "）";
        if (problem.otherRecord >= 0 && problem.otherRecord != problem.record)
            text += "；请给其中一条换一个名称";
        return text;
    }
    // otherRow 0 means the value is already one of the game's own, so only this record can be
    // renamed.
    if (problem.otherRow == 0 && !problem.value.empty())
        return "`" + problem.table + "` 中游戏已有 " + problem.value + "；请换一个名称";
    // The message names the column itself where one is at fault.
    if (problem.table.empty()) return problem.message;
    std::string text = "`" + problem.table + "` " + problem.message;
    // With no field there is nowhere to point the user, so no advice is added.
    if (problem.field == 0) return text;
    // The advice depends on the cause; any cause not listed here gets the bare message.
    switch (problem.cause) {
        case PackageProblem::Missing:
            return text + "；请填写这一项";
        case PackageProblem::WrongValue:
            return text + "；请改正这一项";
        case PackageProblem::MissingParent:
            return text + "；它指向的条目已不在游戏或工程中，请重新选择";
        default:
            return text;
    }
}

// Why the game would take `name` as an identifier, but not as meant; empty when it is sound.
std::string IdentifierProblem(std::string_view name) {
    // Each flag is set at most once, so each kind of character is named once however often it
    // appears. A tab counts as a space.
    bool space = false, wide = false, other = false;
    for (const char c : name) {
        // isalnum needs an unsigned char value, and every byte from 0x80 up, such as each byte of
        // a UTF-8 Chinese character, is counted as wide rather than as a symbol.
        const auto u = static_cast<unsigned char>(c);
        if (c == ' ' || c == '\t')
            space = true;
        else if (u >= 0x80)
            wide = true;
        else if (!(std::isalnum(u) || c == '_'))
            other = true;
    }
    std::string what;
    // Joins the parts with the Chinese enumeration comma, with no comma before the first part.
    const auto add = [&what](std::string_view part) {
        what += (what.empty() ? "" : "、") + std::string(part);
    };
    if (space) add("空格");
    if (wide) add("中文或其他非ASCII字符");
    if (other) add("字母、数字和下划线以外的符号");
    // An empty name sets no flag and so also returns empty. For example, "My Tower!" sets space
    // and other and is reported with both.
    if (what.empty()) return {};
    return "“" + std::string(name) + "”中有" + what +
           "；游戏能读入，但脚本和其他模组按名称引用时会出错，请只用英文字母、数字和下划线";
}

// The control that holds the record's name: the first text its description stores.
int NameControl(const KindSpec& spec) {
    // With no codec, or with no Text control among its uses, 0 is returned: the warning then
    // points to no field.
    if (!spec.codec) return 0;
    for (const ControlUse& use : spec.codec->Uses())
        if (use.role == ControlRole::Text) return use.id;
    return 0;
}

// True only when the line exists in the list and at least one of its argument slots is non-empty.
// A negative or out-of-range line, such as an unset choice, gives false.
bool TakesArguments(const TypeRowList& types, std::int32_t line) {
    if (line < 0 || static_cast<std::size_t>(line) >= types.size()) return false;
    for (const std::string_view argument : types[static_cast<std::size_t>(line)].args)
        if (!argument.empty()) return true;
    return false;
}

// The line is not bounds-checked; both callers reach this only after TakesArguments returned true
// for the same line, which proves the line is in range.
std::string_view TypeName(const TypeRowList& types, std::int32_t line) {
    return types[static_cast<std::size_t>(line)].type;
}

// What the game takes from the record but the modder hardly meant.
class RecordWarnings {
  public:
    // Shares the caller's names cache and appends to the caller's vector, so warnings follow the
    // package problems already in it.
    RecordWarnings(RecordNames& names, const GameRules& rules, std::vector<CheckedProblem>& out)
        : names_(names), project_(names.project()), rules_(rules), out_(out) {}

    void Check(int position) {
        const RecordBlock& block = project_.block(position);
        const KindSpec* spec = SpecOf(project_.kinds(), block.kind());
        // Kinds with no row writer or no codec, such as the picture pages, have nothing to check.
        if (!spec || !spec->write || !spec->codec) return;
        const std::string& name = names_.Name(position);
        // An unnamed record gets none of the warnings below, including the kind-specific ones.
        if (name.empty()) return;
        if (std::string problem = IdentifierProblem(name); !problem.empty())
            Add(position, NameControl(*spec), std::move(problem));
        // The codec pointer identifies the kind, so a kind gets its extra checks only while its
        // spec points at that exact codec object.
        if (spec->codec == &kCivilizationCodec) Civilization(position, block);
        if (spec->codec == &kTraitCodec) Trait(position, block);
        if (spec->codec == &kRequirementSetCodec) RequirementSet(position, block);
    }

  private:
    // Builds the same "title · label：text" form that CheckProject gives package problems; the
    // label part is left out when the field has no label.
    void Add(int position, int field, std::string text) {
        CheckedProblem& p = out_.emplace_back();
        // Everything found here is a warning; errors come only from the package checks.
        p.error = false;
        p.record = position;
        p.field = field;
        p.text = names_.Title(position) + " · ";
        if (const std::string label = FieldLabel(project_, position, field); !label.empty())
            p.text += label + "：";
        p.text += text;
    }

    // Compares each stored city name with the caption of its control on the page template. A name
    // still equal to that caption was never changed from the placeholder.
    void Civilization(int position, const RecordBlock& block) {
        const CivilizationRecord c = kCivilizationCodec.Decode(block);
        const DialogTemplate& page = PageTemplate(static_cast<RecordKind>(block.kind()));
        std::vector<std::size_t> left;
        // City name i belongs to control kCityNames[i]. Empty captions are skipped, so an empty
        // name is not taken for an unchanged placeholder. Indices are collected in ascending
        // order.
        for (std::size_t i = 0; i < c.cityNames.size(); ++i) {
            for (const ControlTemplate& control : page.controls)
                if (control.id == civilization::kCityNames[i] && !control.caption.empty() &&
                    control.caption == c.cityNames[i])
                    left.push_back(i);
        }
        if (!left.empty()) {
            std::string names = c.cityNames[left.front()];
            // Only the first and last unchanged names are shown: unchanged names at 0, 4 and 7
            // give the count 3 with the names at 0 and 7.
            if (left.size() > 1) names += "…" + c.cityNames[left.back()];
            // The warning points to the first unchanged name's control.
            Add(position, civilization::kCityNames[left.front()],
                std::to_string(left.size()) + " 个城市名称仍是页面的占位文字（" + names +
                    "），游戏中的城市将叫这些名字；请填写文明的城市名");
        }
        // This note is added for every named civilization, whatever its fields hold, and points to
        // no field.
        Add(position, 0,
            "40 个市民名称是占位文字（中文名称加“男性1”“女性1”等），页面上没有它们的字段；"
            "需要真实的名字时，请在生成后修改文本文件");
    }

    void Trait(int position, const RecordBlock& block) {
        const TraitRecord t = kTraitCodec.Decode(block);
        // Typed argument values are checked first; the missing-arguments warning below can only
        // fire when there are no argument rows at all.
        UnknownIdentifiers(position, trait::kModifierType, "", t.argumentRows);
        const TypeRowList& types = project_.registries().Get(CatalogueNamed("ModifierTypes"));
        // Warns only when no argument rows were saved and the chosen modifier type's line in
        // ModifierTypes lists at least one argument.
        if (!t.argumentRows.empty() || !TakesArguments(types, t.modifierType.line)) return;
        Add(position, trait::kModifierType,
            "修改器类型 " + std::string(TypeName(types, t.modifierType.line)) +
                " 带参数，保存时却一个参数也没有填写，修改器在游戏中不起作用；请填写参数后再确定");
    }

    void RequirementSet(int position, const RecordBlock& block) {
        const RequirementSetRecord r = kRequirementSetCodec.Decode(block);
        const TypeRowList& types = project_.registries().Get(CatalogueNamed("RequirementTypes"));
        // Requirements are numbered from 1 in the text, in their stored order, and every warning
        // points to the one requirements control.
        for (std::size_t i = 0; i < r.requirements.size(); ++i) {
            const Requirement& q = r.requirements[i];
            UnknownIdentifiers(position, requirement_set::kRequirements,
                               "第 " + std::to_string(i + 1) + " 个条件的", q.rows);
            // As for traits: an empty argument list is reported only when the requirement's type
            // lists arguments.
            if (!q.rows.empty() || !TakesArguments(types, q.type.line)) continue;
            Add(position, requirement_set::kRequirements,
                "第 " + std::to_string(i + 1) + " 个条件的类型 " +
                    std::string(TypeName(types, q.type.line)) +
                    " 带参数，保存时却一个参数也没有填写；请修改这个条件，填写参数");
        }
    }

    // An argument over a list whose value was typed: none of the list's lines, and an identifier
    // neither the game nor the project has, is most likely misspelt.
    void UnknownIdentifiers(int position, int field, const std::string& what,
                            std::string_view argumentRows) {
        // Each saved argument row is read for its Name and Value elements by plain text search,
        // not by a parser.
        for (std::string_view row : SplitRows(argumentRows)) {
            const std::string_view name = Element(row, "Name");
            const std::string_view value = Element(row, "Value");
            const int index = ArgumentIndexOf(name);
            // An escaped value holds a character no identifier has.
            if (index <= 0 || value.empty() || value.find('&') != std::string_view::npos ||
                !ArgumentNamesIdentifier(index) ||
                ArgumentListsValue(index, value, project_.registries()) || Known(value))
                continue;
            Add(position, field,
                what + "参数 " + std::string(name) + " 的值 " + std::string(value) +
                    " 不是列表中的一项，游戏和本工程中都没有这个标识；请检查拼写");
        }
    }

    // Returns the text between the first "<tag>" and the next "</" after it, or empty when either
    // is missing. For the row "<Name>Amount</Name><Value>5</Value>" and the tag "Value" it returns
    // "5".
    static std::string_view Element(std::string_view row, std::string_view tag) {
        const std::string open = "<" + std::string(tag) + ">";
        const std::size_t start = row.find(open);
        if (start == std::string_view::npos) return {};
        const std::size_t end = row.find("</", start + open.size());
        if (end == std::string_view::npos) return {};
        return row.substr(start + open.size(), end - start - open.size());
    }

    // A key of a game table keyed by one column, or a type of the project's lists.
    bool Known(std::string_view value) const {
        // Registry positions start at 1, and an empty entry at a position is skipped.
        for (std::size_t r = 0; r < kRegistryCount; ++r) {
            const TypeRegistry& registry = project_.registries().Get(static_cast<RegistryId>(r));
            for (int p = 1; p <= registry.count(); ++p)
                if (const RegistryEntry* entry = registry.At(p); entry && entry->type == value)
                    return true;
        }
        for (const RuleDatabase& database : rules_.databases()) {
            for (const RuleTable& table : database.tables) {
                // Only tables keyed by a single column are searched; composite keys cannot match a
                // single value.
                if (table.primaryKey.size() != 1) continue;
                const KeySet* keys = table.FindKeySet(table.primaryKey);
                if (keys && keys->tuples.count(value) != 0) return true;
            }
        }
        return false;
    }

    // The first three are references to objects the caller owns, so a RecordWarnings must not
    // outlive them.
    RecordNames& names_;
    const CProject& project_;
    const GameRules& rules_;
    std::vector<CheckedProblem>& out_;
};

}  // namespace

// Problems come from the package checks first and from the record warnings after; the stable
// partition at the end moves errors ahead of warnings.
std::vector<CheckedProblem> CheckProject(const CProject& project, const ModIdentity& identity,
                                         const GameRules& rules) {
    std::vector<CheckedProblem> checked;
    const ComposedPackage package = ComposePackage(project, identity);
    // A failed composition gives one error for the package as a whole (record -1), pointing to the
    // mod name field, and nothing else is checked.
    if (package.result.code == GenerateResult::Failed) {
        // Only the mod's name stops the composition: it is the field to mend.
        checked.push_back({true, -1, kEditModName, package.result.message});
        return checked;
    }
    // An empty package has nothing to check and gives no problems.
    if (package.result.code == GenerateResult::Empty) return checked;
    // One name makes the key of several tables (`Types`, `Buildings`, …): one repeat of it is
    // one thing to mend, told once.
    std::set<std::tuple<int, int, std::string, int, bool>> repeats;
    RecordNames names(project);
    for (const PackageProblem& problem : CheckComposedPackage(package, project, rules)) {
        if (problem.record >= 0 && !problem.value.empty() &&
            problem.cause != PackageProblem::TwoMeanings &&
            !repeats
                 .emplace(problem.record, problem.field, problem.value, problem.otherRecord,
                          problem.otherRow == 0)
                 .second)
            continue;
        // The problem is appended first and its text built in place; out stays valid until the
        // next emplace_back.
        CheckedProblem& out = checked.emplace_back();
        out.error = problem.severity == PackageProblem::Error;
        out.record = problem.record;
        out.field = problem.field;
        // A problem tied to a record is prefixed with its title and, when there is one, its
        // field's label.
        if (problem.record >= 0) {
            out.text = names.Title(problem.record) + " · ";
            if (const std::string label = FieldLabel(project, problem.record, problem.field);
                !label.empty())
                out.text += label + "：";
        } else {
            // A problem tied to the package is prefixed with its file, and with its row when the
            // row is positive.
            out.text =
                problem.file +
                (problem.row > 0 ? " 第 " + std::to_string(problem.row) + " 行" : std::string()) +
                "：";
        }
        out.text += WhatIsWrong(names, problem);
    }
    // Uses the same names cache, so records already titled above are not decoded again.
    RecordWarnings warnings(names, rules, checked);
    for (int i = 0; i < project.count(); ++i) warnings.Check(i);
    // stable_partition keeps each group in its earlier order while putting every error before
    // every warning.
    std::stable_partition(checked.begin(), checked.end(),
                          [](const CheckedProblem& p) { return p.error; });
    return checked;
}

std::string CheckLine(const CheckedProblem& problem) {
    std::string line = problem.error ? "problem error" : "problem warning";
    // Printed 1-based, so record -1, the package as a whole, comes out as 0.
    line += " record=" + std::to_string(problem.record + 1);
    line += " field=" + std::to_string(problem.field);
    line += " text=\"";
    for (const char c : problem.text) {
        // Quotes and backslashes get a backslash, so a script can find the closing quote of the
        // text.
        if (c == '"' || c == '\\') {
            line += '\\';
            line += c;
        } else if (c == '\n') {
            line += "\\n";
        } else if (c != '\r') {
            line += c;
        }
    }
    return line + "\"";
}

CheckStatus RunProjectCheck(const std::filesystem::path& projectPath, ReferenceDatabase* reference,
                            const std::optional<GameRules>& rules, const std::string& why,
                            std::ostream& out, std::ostream& err) {
    // The steps run in a fixed order: rules, reference, file, read, reference load, project parse.
    // The first failure returns kCheckCannotRun with its reason on err, and nothing is written to
    // out.
    if (!rules) {
        err << "vela: 无法检查：游戏规则数据无法读取 / cannot check: the game rules cannot be "
               "read\n"
            << why << "\n";
        return kCheckCannotRun;
    }
    if (!reference) {
        err << "vela: 无法检查：参考数据库无法打开 / cannot check: the reference database cannot "
               "be opened\n"
            << why << "\n";
        return kCheckCannotRun;
    }
    // The error_code overload keeps is_regular_file from throwing; a failed status call counts as
    // no project file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(projectPath, ec)) {
        err << "vela: 无法检查：找不到工程文件 / cannot check: no project file "
            << projectPath.string() << "\n";
        return kCheckCannotRun;
    }
    std::ifstream in(projectPath, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    // Reading to the end sets eof, which is the normal outcome; any other bad state, such as a
    // file that could not be opened, is a read failure.
    if (!in.good() && !in.eof()) {
        err << "vela: 无法检查：无法读取工程文件 / cannot check: cannot read "
            << projectPath.string() << "\n";
        return kCheckCannotRun;
    }
    // The registries are filled from the reference database before the project is parsed, because
    // FromBytes takes them.
    Registries registries;
    std::string error;
    if (!LoadReference(*reference, registries, error)) {
        err << "vela: 无法检查：参考数据库无法读取 / cannot check: the reference database cannot "
               "be read\n"
            << error << "\n";
        return kCheckCannotRun;
    }
    RecordingMessageSink messages;
    const std::unique_ptr<CProject> project =
        CProject::FromBytes(Kinds(), bytes, registries, messages, nullptr);
    // Messages gathered while loading go to err whether or not the project opened.
    for (const auto& [caption, text] : messages.messages) err << caption << "：" << text << "\n";
    if (!project) {
        err << "vela: 无法检查：工程文件无法打开 / cannot check: the project cannot be opened\n";
        return kCheckCannotRun;
    }

    // The name the main window would show: the kept one, else its default.
    const ModIdentity identity = KeptIdentity(projectPath);
    // Every problem is printed. Only an error makes the status kCheckFoundErrors (1); a project
    // with warnings alone returns kCheckPassed (0).
    bool errors = false;
    for (const CheckedProblem& problem : CheckProject(*project, identity, *rules)) {
        errors = errors || problem.error;
        out << CheckLine(problem) << "\n";
    }
    return errors ? kCheckFoundErrors : kCheckPassed;
}

}  // namespace vela
