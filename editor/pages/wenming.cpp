/*
 * Builds the civilization page: the required names and trait texts, the unique building and unit
 * with their texts, a list of extra traits filled by line buttons, start-bias rows and a block of
 * city name edits. Each start-bias row is one Bias entry, and the template creates its combo and
 * tier edit disabled. OnPageAction, on a box click, and Shown, on display, both apply the same
 * rule: a row's controls are enabled exactly while its box is ticked. The trait list's add and
 * remove buttons go through ClickLineButtons with kLineButtons. When a project is open, Shown also
 * adds the trait links for the unique building and unit the page shows.
 */
#include "editor/pages/wenming.h"

#include "editor/pages/attached_lines.h"
#include "generator/civilization_record.h"
#include "store/project.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using namespace civilization;

constexpr int kAddTrait = 1001;
constexpr int kRemoveTrait = 1002;
constexpr int kConfirm = 1003;
constexpr int kReset = 1004;
constexpr int kTrait = 1015;
// These controls are handed to the page spec as its required ones: the names and the three trait
// fields.
constexpr int kRequired[] = {kEnglishName,  kChineseName, kDescription,
                             kTraitEnglish, kTraitName,   kTraitDescription};
// "无" adds nothing; the same trait may stand on several lines.
constexpr LineButtons kLineButtons[] = {{kAddTrait, kRemoveTrait, kTrait, kTraitLines}};

// A start bias: its box enables the controls of its line.
struct Bias {
    // The check box whose tick enables the rest of the row.
    int box;
    int combo;  // kNoId for the river, which has none
    // The tier edit, which follows its box in every row.
    int tier;
};
// The rows in the order they stand in the group box, river first.
constexpr Bias kBiases[] = {
    {kRiverBias, kNoId, kRiverTier},
    {kResourceBias, kResource, kResourceTier},
    {kFeatureBias, kFeature, kFeatureTier},
    {kTerrainBias, kTerrain, kTerrainTier},
};

// The city name edits stand in rows of three; the label takes the first place of the first row.
void AddCityNames(std::vector<ControlTemplate>& controls) {
    // Built once on first use: "城市" followed by the 1-based number, used as the initial text of
    // each city name edit.
    static const std::array<std::string, 20> initial = [] {
        std::array<std::string, 20> names;
        for (std::size_t i = 0; i < names.size(); ++i) names[i] = "城市" + std::to_string(i + 1);
        return names;
    }();
    controls.push_back(Label("城市名称(20)：", 240, 105, 75, 8));
    for (std::size_t i = 0; i < kCityNames.size(); ++i) {
        // place counts from 1 because the label holds place 0. Example: i=0 gives place 1 at x
        // 318, y 102; i=1 gives x 396, y 102; i=2 gives place 3 at x 240, y 118, the start of the
        // second row.
        const int place = static_cast<int>(i) + 1;
        controls.push_back(
            EditBox(kCityNames[i], 240 + 78 * (place % 3), 102 + 16 * (place / 3), 75, 14)
                .Text(initial[i])
                .Tip("文明的城市名，按顺序使用。\n"
                     "写入 CityNames 表的 CityName 列与文本 "
                     "LOC_CITY_NAME_CIVILIZATION_<英文名称>_<序号>。"));
    }
}

std::vector<ControlTemplate> Controls() {
    std::vector<ControlTemplate> c = {
        GroupBox("必需内容", 7, 7, 221, 158),
        FieldLabel("英文名称：", 14, 20),
        EditBox(kEnglishName, 62, 17, 154, 14)
            .Tip("文明的英文名，类型为 CIVILIZATION_<英文名称>。\n"
                 "写入 Civilizations 表的 CivilizationType 列和 Types 表的 Type 列。"),
        FieldLabel("中文名称：", 14, 36),
        EditBox(kChineseName, 62, 33, 154, 14)
            .Tip("文明在游戏中显示的名称，也是其形容词。\n"
                 "写入文本 LOC_CIVILIZATION_<英文名称>_NAME 和 "
                 "LOC_CIVILIZATION_<英文名称>_ADJECTIVE。"),
        FieldLabel("中文描述：", 14, 52),
        EditBox(kDescription, 62, 49, 154, 14)
            .Tip("文明的说明。\n"
                 "写入文本 LOC_CIVILIZATION_<英文名称>_DESCRIPTION（Civilizations 表的 Description "
                 "列）。"),
        FieldLabel("文明起源：", 14, 68),
        DropList(kOrigin, 63, 66, 153, 61)
            .Items(EthnicityTypes.LabelViews())
            .Tip("文明的族裔，决定单位和城市的外观。\n"
                 "写入 Civilizations 表的 Ethnicity 列。\n"
                 "列表：游戏的族裔类型。"),
        FieldLabel("特性英文：", 14, 84),
        EditBox(kTraitEnglish, 62, 81, 154, 14)
            .Tip("文明特性的英文名，只保存在工程中，不写入游戏数据。\n"
                 "特性的类型总是 TRAIT_CIVILIZATION_<英文名称>。"),
        FieldLabel("特性名称：", 14, 100),
        EditBox(kTraitName, 62, 97, 154, 14)
            .Tip("文明特性（文明能力）的名称。\n"
                 "写入文本 LOC_TRAIT_CIVILIZATION_<英文名称>_NAME（Traits 表的 Name 列）。"),
        FieldLabel("特性描述：", 14, 116),
        EditBox(kTraitDescription, 62, 113, 154, 14)
            .Tip("文明特性（文明能力）的说明。\n"
                 "写入文本 LOC_TRAIT_CIVILIZATION_<英文名称>_DESCRIPTION（Traits 表的 Description "
                 "列）。"),
        FieldLabel("特色建筑：", 14, 132),
        DropList(kUniqueBuilding, 63, 130, 153, 47)
            .Tip("文明特色建筑，其特性为 TRAIT_CIVILIZATION_<建筑类型>。\n"
                 "写入 Traits、CivilizationTraits 表；本工程的建筑另写 Buildings 表的 TraitType "
                 "列。\n"
                 "列表：参考数据库中的建筑与本工程的建筑、奇观。"),
        FieldLabel("建筑说明：", 14, 148),
        EditBox(kBuildingText, 62, 145, 154, 14)
            .Tip("特色建筑的特性名称。\n"
                 "写入文本 LOC_TRAIT_CIVILIZATION_<建筑类型>_NAME。"),

        FieldLabel("特色单位：", 240, 12),
        DropList(kUniqueUnit, 288, 10, 185, 47)
            .Tip("文明特色单位，其特性为 TRAIT_CIVILIZATION_<单位类型>。\n"
                 "写入 Traits、CivilizationTraits 表；本工程的单位另写 Units 表的 TraitType 列。\n"
                 "列表：参考数据库中的单位与本工程的单位。"),
        FieldLabel("单位说明：", 240, 28),
        EditBox(kUnitText, 288, 25, 185, 14)
            .Tip("特色单位的特性名称。\n"
                 "写入文本 LOC_TRAIT_CIVILIZATION_<单位类型>_NAME。"),
        FieldLabel("特性：", 240, 44),
        DropList(kTrait, 288, 42, 135, 47)
            .From(FromRegistry(RegistryNamed("Trait")))
            .Tip("要加给文明特性的特性（游戏的修改器），按“+”加入下方列表。\n"
                 "列表：参考数据库中的特性与本工程的特性。"),
        PushButton(kAddTrait, "+", 427, 41, 22, 14),
        PushButton(kRemoveTrait, "-", 451, 41, 22, 14),
        ListBox(kTraitLines, 288, 58, 185, 40)
            .Tip("文明特性附带的特性。\n"
                 "每行写入 TraitModifiers 表的 ModifierId 列（TraitType 为 "
                 "TRAIT_CIVILIZATION_<英文名称>）。"),

        GroupBox("诞生地位置关联", 7, 170, 221, 75),
        CheckBox(kRiverBias, "关联河流", 13, 183, 45, 10)
            .Tip("文明的诞生地偏向河流。\n"
                 "写入 StartBiasRivers 表。"),
        Label("关联度（低的优先，下同）", 62, 184, 105, 8),
        EditBox(kRiverTier, 172, 181, 44, 14)
            .Text("2")
            .Named("河流关联度")
            .Disabled()
            .Tip("偏向河流的关联度，数值小的优先。\n"
                 "写入 StartBiasRivers 表的 Tier 列。"),
        CheckBox(kResourceBias, "关联资源", 13, 198, 45, 10)
            .Tip("文明的诞生地偏向所选资源。\n"
                 "写入 StartBiasResources 表。"),
        DropList(kResource, 62, 196, 105, 47)
            .Named("关联资源")
            .Disabled()
            .Tip("诞生地偏向的资源。\n"
                 "写入 StartBiasResources 表的 ResourceType 列。\n"
                 "列表：参考数据库中的资源。"),
        EditBox(kResourceTier, 172, 196, 44, 14)
            .Text("2")
            .Named("资源关联度")
            .Disabled()
            .Tip("偏向资源的关联度，数值小的优先。\n"
                 "写入 StartBiasResources 表的 Tier 列。"),
        CheckBox(kFeatureBias, "关联地貌", 13, 213, 45, 10)
            .Tip("文明的诞生地偏向所选地貌。\n"
                 "写入 StartBiasFeatures 表。"),
        DropList(kFeature, 62, 211, 105, 61)
            .Items({"冲击平原", "冰原", "雨林", "深林", "绿洲", "沼泽"})
            .Named("关联地貌")
            .Disabled()
            .Tip("诞生地偏向的地貌。\n"
                 "写入 StartBiasFeatures 表的 FeatureType 列。\n"
                 "列表：游戏的六种地貌。"),
        EditBox(kFeatureTier, 172, 211, 44, 14)
            .Text("2")
            .Named("地貌关联度")
            .Disabled()
            .Tip("偏向地貌的关联度，数值小的优先。\n"
                 "写入 StartBiasFeatures 表的 Tier 列。"),
        CheckBox(kTerrainBias, "关联地形", 13, 228, 45, 10)
            .Tip("文明的诞生地偏向所选地形。\n"
                 "写入 StartBiasTerrains 表。"),
        DropList(kTerrain, 62, 226, 105, 61)
            .Items(TerrainTypes.LabelViews())
            .Named("关联地形")
            .Disabled()
            .Tip("诞生地偏向的地形。\n"
                 "写入 StartBiasTerrains 表的 TerrainType 列。\n"
                 "列表：游戏的地形类型。"),
        EditBox(kTerrainTier, 172, 226, 44, 14)
            .Text("2")
            .Named("地形关联度")
            .Disabled()
            .Tip("偏向地形的关联度，数值小的优先。\n"
                 "写入 StartBiasTerrains 表的 Tier 列。"),

        PushButton(kConfirm, "确  定", 366, 229, 50, 14),
        PushButton(kReset, "重  置", 423, 229, 50, 14),
    };
    // The city name edits come after every fixed control.
    AddCityNames(c);
    return c;
}

}  // namespace

// The spec hands the page its resource, class name, template, confirm and reset buttons and
// required controls.
const PageSpec kWenMingPage{.make = &MakePage<DLG_WenMing>,
                            .resource = 132,
                            .className = "DLG_WenMing",
                            .controls = &Controls,
                            .confirm = kConfirm,
                            .reset = kReset,
                            .required = kRequired};

void DLG_WenMing::OnPageAction(int id, UserAction action, int /*line*/) {
    Form& f = form();
    // Only clicks matter here. A true result from ClickLineButtons means the trait line buttons
    // took the click, and handling ends.
    if (action != UserAction::Click || ClickLineButtons(f, kLineButtons, id)) return;
    // A click on any other id matches no Bias and changes nothing.
    for (const Bias& b : kBiases) {
        if (b.box != id) continue;
        const bool on = f.checked(b.box);
        // The river row has no combo, so only its tier follows the box.
        if (b.combo != kNoId) f.setEnabled(b.combo, on);
        f.setEnabled(b.tier, on);
    }
}

void DLG_WenMing::Shown() {
    Form& f = form();
    for (const Bias& b : kBiases) {
        // This is the same rule a box click applies, so a record loaded with ticked boxes shows
        // its bias controls enabled.
        const bool on = f.checked(b.box);
        if (b.combo != kNoId) f.setEnabled(b.combo, on);
        f.setEnabled(b.tier, on);
    }
    // The links of the shown unique items, for a project whose links have not been rebuilt.
    if (CProject* project = context().project()) {
        AddMissingLinks(
            project->traitLinks(),
            UniqueItemLinks(kCivilizationLinks, BuildingPick{f.selection(kUniqueBuilding)},
                            UnitPick{f.selection(kUniqueUnit)}, context().registries()));
    }
}

}  // namespace vela
