#include "editor/check.h"

#include <algorithm>

#include "editor/kinds.h"
#include "editor/pages/page.h"
#include "generator/package_check.h"
#include "generator/record_codec.h"

namespace vela {

namespace {

// "第 3 条 建筑 Harbor2", as the lists of records show a record.
std::string RecordTitle(const CProject& project, int position) {
    std::string title = "第 " + std::to_string(position + 1) + " 条";
    const RecordBlock& block = project.block(position);
    const KindSpec* spec = SpecOf(project.kinds(), block.kind());
    if (!spec) return title;
    title += " ";
    title += spec->caption;
    if (const std::string name = RecordName(*spec, block); !name.empty()) title += " " + name;
    return title;
}

std::string FieldLabel(const CProject& project, int position, int field) {
    const RecordBlock& block = project.block(position);
    const KindSpec* spec = SpecOf(project.kinds(), block.kind());
    if (!spec || !spec->page || field == 0) return {};
    return FieldName(PageTemplate(static_cast<RecordKind>(block.kind())), field);
}

// What is wrong, said from the record's side where it can be.
std::string WhatIsWrong(const CProject& project, const PackageProblem& problem) {
    if (problem.otherRow > 0 && !problem.value.empty()) {
        std::string text = "`" + problem.table + "` 中已有 " + problem.value + "（";
        text += problem.otherRecord >= 0 ? RecordTitle(project, problem.otherRecord)
                                         : "本包第 " + std::to_string(problem.otherRow) + " 行";
        text += "）";
        if (problem.otherRecord >= 0 && problem.otherRecord != problem.record)
            text += "；请给其中一条换一个名称";
        return text;
    }
    if (problem.otherRow == 0 && !problem.value.empty())
        return "`" + problem.table + "` 中游戏已有 " + problem.value + "；请换一个名称";
    std::string text;
    if (!problem.table.empty()) {
        text += "`" + problem.table;
        if (!problem.column.empty()) text += "." + problem.column;
        text += "` ";
    }
    return text + problem.message;
}

}  // namespace

std::vector<CheckedProblem> CheckProject(const CProject& project, const ModIdentity& identity,
                                         const GameRules& rules) {
    std::vector<CheckedProblem> checked;
    const ComposedPackage package = ComposePackage(project, identity);
    if (package.result.code == GenerateResult::Failed) {
        checked.push_back({true, -1, 0, package.result.message});
        return checked;
    }
    if (package.result.code == GenerateResult::Empty) return checked;
    for (const PackageProblem& problem : CheckComposedPackage(package, project, rules)) {
        CheckedProblem& out = checked.emplace_back();
        out.error = problem.severity == PackageProblem::Error;
        out.record = problem.record;
        out.field = problem.field;
        if (problem.record >= 0) {
            out.text = RecordTitle(project, problem.record) + " · ";
            if (const std::string label = FieldLabel(project, problem.record, problem.field);
                !label.empty())
                out.text += label + "：";
        } else {
            out.text =
                problem.file +
                (problem.row > 0 ? " 第 " + std::to_string(problem.row) + " 行" : std::string()) +
                "：";
        }
        out.text += WhatIsWrong(project, problem);
    }
    std::stable_partition(checked.begin(), checked.end(),
                          [](const CheckedProblem& p) { return p.error; });
    return checked;
}

}  // namespace vela
