// Any text read as game rules, and any text checked as a data file against small rules: neither
// the rules parser nor the check may crash, read out of bounds or leave a problem without a place.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>

#include "generator/package_check.h"

namespace {

using namespace vela;

// Two tables with a key, a foreign key between them, a boolean, and the text tags.
constexpr std::string_view kRules =
    "D\tgameplay\n"
    "T\tTypes\n"
    "C\tType\tTEXT\t1\t1\t\n"
    "C\tKind\tTEXT\t1\t0\t\n"
    "S\tType\n"
    "V\tBUILDING_A\n"
    "T\tBuildings\n"
    "C\tBuildingType\tTEXT\t1\t1\t\n"
    "C\tName\tTEXT\t1\t0\t\n"
    "C\tCost\tINTEGER\t1\t0\t1\n"
    "C\tCapital\tBOOLEAN\t1\t0\t0\n"
    "F\tBuildingType\tTypes\tType\n"
    "U\tName\n"
    "S\tBuildingType\n"
    "D\tconfig\n"
    "D\tlocalization\n"
    "T\tLocalizedText\n"
    "C\tLanguage\tTEXT\t1\t1\t\n"
    "C\tTag\tTEXT\t1\t2\t\n"
    "C\tText\tTEXT\t0\t0\t\n"
    "S\tLanguage,Tag\tzh_Hans_CN\n"
    "V\tLOC_A\n"
    "D\tcolors\n"
    "# end\n";

const GameRules& SmallRules() {
    static const GameRules rules = [] {
        std::string error;
        std::optional<GameRules> parsed = GameRules::Parse(kRules, error);
        if (!parsed) {
            std::fprintf(stderr, "the fixed rules do not parse: %s\n", error.c_str());
            __builtin_trap();
        }
        return std::move(*parsed);
    }();
    return rules;
}

void CheckFile(std::string_view name, std::string_view text, const GameRules& rules) {
    const TupleSet tags = TextTagsOf(text);
    for (const PackageProblem& problem : CheckPackageFile(name, text, rules, &tags)) {
        if (problem.message.empty() || problem.row < 0 || problem.file != name) {
            std::fprintf(stderr, "a problem without its place: %s\n", ProblemLine(problem).c_str());
            __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const bool asRules = input.ConsumeBool();
    const std::string text = input.ConsumeRemainingBytesAsString();
    if (asRules) {
        std::string error;
        const std::optional<GameRules> rules = GameRules::Parse(text, error);
        if (!rules && error.empty()) __builtin_trap();
        if (rules)
            CheckFile("M_GameplayData.xml",
                      "<GameInfo><Types><Row Type=\"T\" Kind=\"K\"/></Types></GameInfo>", *rules);
        return 0;
    }
    CheckFile("M_GameplayData.xml", text, SmallRules());
    CheckFile("M_zh_Hans_CN.xml", text, SmallRules());
    return 0;
}
