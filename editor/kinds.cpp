// The table of kinds: the one place that lists the record kinds, in tab order (a kind's number is
// its line, the index of the tab whose page edits it). A kind is added here, by its description
// (codec), its row writer and its page; nothing else in the program names a kind.
#include "editor/kinds.h"

#include <vector>

#include "editor/pages/danwei.h"
#include "editor/pages/jianzhu.h"
#include "editor/pages/keji.h"
#include "editor/pages/lingxiu.h"
#include "editor/pages/pages.h"
#include "editor/pages/qiguan.h"
#include "editor/pages/texing.h"
#include "editor/pages/tiaojian.h"
#include "editor/pages/wenming.h"
#include "editor/pages/xintiao.h"
#include "editor/pages/zhengce.h"
#include "generator/belief_religion_record.h"
#include "generator/building_record.h"
#include "generator/civilization_record.h"
#include "generator/leader_record.h"
#include "generator/policy_government_record.h"
#include "generator/requirement_set_record.h"
#include "generator/tech_civic_record.h"
#include "generator/trait_record.h"
#include "generator/unit_record.h"
#include "generator/wonder_record.h"

namespace vela {
namespace {

// What a new type is registered as, by kind.
constexpr Registration kBuildings{RegistryNamed("Building"), "BUILDING_",
                                  "超出本软件所能容纳的建筑和奇观数量，请新建工程或手动添加！"};
constexpr Registration kTechnologies{RegistryNamed("Technology"), "TECH_",
                                     "超出本软件所能容纳的科技数量，请新建工程或手动添加！"};
constexpr Registration kCivics{RegistryNamed("Civic"), "CIVIC_",
                               "超出本软件所能容纳的市政数量，请新建工程或手动添加！"};
constexpr Registration kUnits{RegistryNamed("Unit"), "UNIT_",
                              "超出本软件所能容纳的单位数量，请新建工程或手动添加！"};
constexpr Registration kCivilizations{RegistryNamed("Civilization"), "CIVILIZATION_",
                                      "超出本软件所能容纳的文明数量，请新建工程或手动添加！"};
constexpr Registration kPolicies{RegistryNamed("Policy"), "POLICY_",
                                 "超出本软件所能容纳的政策数量，请新建工程或手动添加！"};
constexpr Registration kRequirementSets{RegistryNamed("RequirementSet"), "",
                                        "超出本软件所能容纳的条件数量，请新建工程或手动添加！"};
constexpr Registration kTraits{RegistryNamed("Trait"), "",
                               "超出本软件所能容纳的特性数量，请新建工程或手动添加！"};

// The columns whose value comes from one field. The English name makes the type and every key
// derived from it.
constexpr ColumnField kBuildingFields[] = {
    {"Types", "Type", building::kEnglishName},
    {"Buildings", "BuildingType", building::kEnglishName},
    {"Buildings", "Cost", building::kCost},
    {"Buildings", "PrereqDistrict", building::kDistrict},
    {"Buildings", "PurchaseYield", building::kPurchaseYield},
    {"Buildings", "AdvisorType", building::kAdvisor},
    {"Buildings", "PrereqTech", building::kTechnology},
    {"Buildings", "PrereqCivic", building::kCivic},
    {"Buildings", "Housing", building::kHousing},
    {"Buildings", "Entertainment", building::kAmenities},
    {"Buildings", "MaxPlayerInstances", building::kMaxPerPlayer},
    {"Buildings", "MaxWorldInstances", building::kMaxPerWorld},
    {"Buildings", "Maintenance", building::kMaintenance},
    {"Buildings", "RegionalRange", building::kRegionalRange},
    {"BuildingReplaces", "CivUniqueBuildingType", building::kEnglishName},
    {"BuildingReplaces", "ReplacesBuildingType", building::kReplaces},
    {"BuildingPrereqs", "Building", building::kEnglishName},
    {"BuildingPrereqs", "PrereqBuilding", building::kPrereqBuilding},
    {"MutuallyExclusiveBuildings", "Building", building::kEnglishName},
    {"MutuallyExclusiveBuildings", "MutuallyExclusiveBuilding", building::kExclusive},
};
constexpr ColumnField kWonderFields[] = {{"Types", "Type", wonder::kEnglishName},
                                         {"Buildings", "BuildingType", wonder::kEnglishName}};
constexpr ColumnField kCivilizationFields[] = {
    {"Types", "Type", civilization::kEnglishName},
    {"Civilizations", "CivilizationType", civilization::kEnglishName}};
constexpr ColumnField kLeaderFields[] = {
    {"Types", "Type", leader::kEnglishName},
    {"Leaders", "LeaderType", leader::kEnglishName},
    {"CivilizationLeaders", "CivilizationType", leader::kCivilization},
    {"AiListTypes", "ListType", leader::kAiLines},
    {"AiLists", "ListType", leader::kAiLines},
    {"AiFavoredItems", "ListType", leader::kAiLines},
    {"AiFavoredItems", "Item", leader::kAiLines},
};
constexpr ColumnField kTechCivicFields[] = {
    {"Types", "Type", tech_civic::kEnglishName},
    {"Technologies", "TechnologyType", tech_civic::kEnglishName},
    {"Civics", "CivicType", tech_civic::kEnglishName}};
constexpr ColumnField kUnitFields[] = {{"Types", "Type", unit::kEnglishName},
                                       {"Units", "UnitType", unit::kEnglishName}};
constexpr ColumnField kPolicyGovernmentFields[] = {
    {"Types", "Type", policy_government::kEnglishName},
    {"Policies", "PolicyType", policy_government::kEnglishName},
    {"Governments", "GovernmentType", policy_government::kEnglishName},
    {"Governments", "OtherGovernmentIntolerance", policy_government::kIntolerance},
    {"Governments", "InfluencePointsPerTurn", policy_government::kInfluencePoints},
    {"Governments", "InfluencePointsThreshold", policy_government::kInfluenceThreshold},
    {"Governments", "InfluenceTokensPerThreshold", policy_government::kEnvoys},
    {"Governments", "PrereqCivic", policy_government::kPrereqCivic},
    {"Policies", "PrereqCivic", policy_government::kPrereqCivic},
    {"Policies", "GovernmentSlotType", policy_government::kSlotType},
    {"ObsoletePolicies", "ObsoletePolicy", policy_government::kObsoletePolicy},
};
constexpr ColumnField kRequirementSetFields[] = {
    {"RequirementSets", "RequirementSetId", requirement_set::kName},
    {"RequirementSetRequirements", "RequirementId", requirement_set::kRequirements},
    {"Requirements", "RequirementId", requirement_set::kRequirements},
    {"Requirements", "RequirementType", requirement_set::kRequirements},
    {"RequirementArguments", "RequirementId", requirement_set::kRequirements},
};
constexpr ColumnField kTraitFields[] = {
    {"Types", "Type", trait::kName},
    {"Traits", "TraitType", trait::kName},
    {"Modifiers", "ModifierId", trait::kName},
    {"Modifiers", "ModifierType", trait::kModifierType},
    {"TraitModifiers", "ModifierId", trait::kName},
};

constexpr OverflowText kTraitOverflow{"特性过于复杂", "您添加的特性过多或过于复杂，请精简后再试！"};
constexpr OverflowText kRequirementOverflow{"条件过于复杂",
                                            "您添加的条件过多或过于复杂，请精简后再试！"};

}  // namespace

KindTable Kinds() {
    static const KindSpec table[] = {
        {.caption = "建筑",
         .registers = kBuildings,
         .codec = &kBuildingCodec,
         .write = &WriteBuildingRows,
         .page = &kJianZhuPage,
         .columns = kBuildingFields},
        {.caption = "奇观",
         .registers = kBuildings,
         .codec = &kWonderCodec,
         .write = &WriteWonderRows,
         .page = &kQiGuanPage,
         .columns = kWonderFields},
        {.caption = "文明",
         .registers = kCivilizations,
         .traitTail = true,
         .overflow = kTraitOverflow,
         .codec = &kCivilizationCodec,
         .write = &WriteCivilizationRows,
         .page = &kWenMingPage,
         .columns = kCivilizationFields},
        {.caption = "领袖",
         .traitTail = true,
         .overflow = kTraitOverflow,
         .codec = &kLeaderCodec,
         .write = &WriteLeaderRows,
         .page = &kLingXiuPage,
         .columns = kLeaderFields},
        {.caption = "科技市政",
         .leadingFlag = true,
         .registers = kTechnologies,
         .registersFlagged = kCivics,
         .codec = &kTechCivicCodec,
         .write = &WriteTechCivicRows,
         .page = &kKeJiPage,
         .columns = kTechCivicFields},
        {.caption = "单位",
         .registers = kUnits,
         .codec = &kUnitCodec,
         .write = &WriteUnitRows,
         .page = &kDanWeiPage,
         .columns = kUnitFields},
        // A government (flag not 0) is not registered.
        {.caption = "政体政策",
         .leadingFlag = true,
         .registers = kPolicies,
         .codec = &kPolicyGovernmentCodec,
         .write = &WritePolicyGovernmentRows,
         .page = &kZhengCePage,
         .columns = kPolicyGovernmentFields},
        {.caption = "信条",
         .codec = &kBeliefReligionCodec,
         .write = &WriteBeliefReligionRows,
         .page = &kXinTiaoPage},
        {.caption = "文明图", .page = &kWenMingTuPage},
        {.caption = "领袖图", .page = &kLingXiuTuPage},
        {.caption = "单位图", .page = &kDanWeiTuPage},
        {.caption = "其他图", .page = &kQiTaTuPage},
        {.caption = "条件",
         .registers = kRequirementSets,
         .overflow = kRequirementOverflow,
         .codec = &kRequirementSetCodec,
         .write = &WriteRequirementSetRows,
         .page = &kTiaoJianPage,
         .columns = kRequirementSetFields},
        {.caption = "特性",
         .registers = kTraits,
         .codec = &kTraitCodec,
         .write = &WriteTraitRows,
         .page = &kTeXingPage,
         .columns = kTraitFields},
    };
    return table;
}

RecordKind KindOf(std::string_view caption) {
    const KindTable kinds = Kinds();
    std::size_t k = 0;
    while (k < kinds.size() && kinds[k].caption != caption) ++k;
    return static_cast<RecordKind>(k);
}

namespace {

// The template of a kind's page: a combo box that holds a field of the record shows the list the
// field stands for, as the description gives it.
DialogTemplate WithFieldLists(const KindSpec& spec) {
    const PageSpec& page = *spec.page;
    DialogTemplate dialog = PageDialog(page.resource, page.className, page.controls());
    if (!spec.codec) return dialog;
    for (const ControlUse& use : spec.codec->Uses()) {
        if (!use.source.filled()) continue;
        for (ControlTemplate& c : dialog.controls)
            if (c.id == use.id) c.source = use.source;
    }
    return dialog;
}

}  // namespace

const DialogTemplate& PageTemplate(RecordKind kind) {
    // Made once each; the pages and every fresh copy of one refer to them.
    static const std::vector<DialogTemplate> templates = [] {
        std::vector<DialogTemplate> all;
        for (const KindSpec& spec : Kinds()) all.push_back(WithFieldLists(spec));
        return all;
    }();
    return templates[static_cast<std::size_t>(kind)];
}

std::unique_ptr<Page> CreatePage(RecordKind kind, PageContext& context) {
    const KindSpec& spec = *SpecOf(Kinds(), kind);
    return spec.page->make({PageTemplate(kind), kind, *spec.page, context});
}

void ShowRecordOnPage(Page& page, const KindSpec& spec, const RecordBlock& block) {
    if (!spec.codec || !page.attached()) return;
    page.Reset();
    spec.codec->Show(block, page.form(), page.state());
    page.Shown();
}

}  // namespace vela
