// The building record: saved from the building page, shown on it again, written as rows.
// Save, show and write walk the one field list below.
#include <array>
#include <string>

#include "generator/package.h"
#include "platform/form.h"
#include "platform/messages.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

enum class Source {
    Edit,       // an integer typed into an edit box
    Combo,      // a list position
    Yield,      // a check box with its edit: the edit's integer when ticked, else 0
    CheckFlag,  // a check box: 1 ticked
};

struct BuildingField {
    int tag;
    Source source;
    int control;
    int edit;  // the edit beside a yield check box
    std::int32_t defaultValue;
};

// Tags in ascending order; a field whose value equals its default is not stored.
constexpr std::array<BuildingField, 24> kFields = {{
    {0, Source::Edit, 1009, 0, 1},      {1, Source::Combo, 1010, 0, 0},
    {2, Source::Combo, 1011, 0, 0},     {3, Source::Combo, 1012, 0, 0},
    {4, Source::Combo, 1025, 0, 0},     {5, Source::Edit, 1015, 0, 0},
    {6, Source::Edit, 1016, 0, 0},      {7, Source::Edit, 1018, 0, -1},
    {8, Source::Edit, 1019, 0, -1},     {9, Source::Edit, 1020, 0, 0},
    {10, Source::Edit, 1021, 0, 0},     {11, Source::Combo, 1023, 0, 0},
    {12, Source::Combo, 1026, 0, 0},    {13, Source::Combo, 1013, 0, 0},
    {14, Source::Combo, 1014, 0, 0},    {15, Source::Yield, 1022, 1024, 0},
    {16, Source::Yield, 1027, 1028, 0}, {17, Source::Yield, 1029, 1030, 0},
    {18, Source::Yield, 1031, 1032, 0}, {19, Source::Yield, 1033, 1034, 0},
    {20, Source::Yield, 1035, 1036, 0}, {21, Source::Combo, 1037, 0, 0},
    {22, Source::Combo, 1038, 0, 0},    {23, Source::CheckFlag, 1017, 0, 0},
}};

constexpr int kEnglishName = 1006;
constexpr int kChineseName = 1007;
constexpr int kDescription = 1008;

// Tags 15 to 20: food, production, gold, science, culture, faith (not the order of YieldTypes).
constexpr std::array<std::string_view, 6> kYieldRows = {
    "\t\t<Row BuildingType=\"%s\" YieldType=\"YIELD_FOOD\" YieldChange=\"%d\"/>\r\n",
    "\t\t<Row BuildingType=\"%s\" YieldType=\"YIELD_PRODUCTION\" YieldChange=\"%d\"/>\r\n",
    "\t\t<Row BuildingType=\"%s\" YieldType=\"YIELD_GOLD\" YieldChange=\"%d\"/>\r\n",
    "\t\t<Row BuildingType=\"%s\" YieldType=\"YIELD_SCIENCE\" YieldChange=\"%d\"/>\r\n",
    "\t\t<Row BuildingType=\"%s\" YieldType=\"YIELD_CULTURE\" YieldChange=\"%d\"/>\r\n",
    "\t\t<Row BuildingType=\"%s\" YieldType=\"YIELD_FAITH\" YieldChange=\"%d\"/>\r\n",
};

std::int32_t ReadField(const Form& page, const BuildingField& f) {
    switch (f.source) {
        case Source::Edit:
            return ParseEditInteger(page.text(f.control));
        case Source::Combo:
            return page.selection(f.control);
        case Source::Yield:
            return page.checked(f.control) ? ParseEditInteger(page.text(f.edit)) : 0;
        case Source::CheckFlag:
            return page.checked(f.control) ? 1 : 0;
    }
    return f.defaultValue;
}

void ShowField(Form& page, const BuildingField& f, std::int32_t value) {
    switch (f.source) {
        case Source::Edit:
            page.setText(f.control, std::to_string(value));
            break;
        case Source::Combo:
            page.select(f.control, value);
            break;
        case Source::Yield:
            page.setText(f.edit, std::to_string(value));
            page.setEnabled(f.edit, true);
            page.setChecked(f.control, true);
            break;
        case Source::CheckFlag:
            if (value != 0) page.setChecked(f.control, true);
            break;
    }
}

}  // namespace

bool CProject::SaveBuilding(const Form& page) {
    const std::string english = page.text(kEnglishName);
    const std::string chinese = page.text(kChineseName);
    SaveRules rules;
    rules.kind = RecordKind::Building;
    rules.capacity = &registries().building;
    rules.capacityText = "超出本软件所能容纳的建筑和奇观数量，请新建工程或手动添加！";
    return SaveRecord(
        rules,
        [&](PayloadWriter& w) {
            w.PutString(english);
            w.PutString(chinese);
            w.PutString(page.text(kDescription));
            for (const BuildingField& f : kFields)
                w.PutTagged(f.tag, ReadField(page, f), f.defaultValue);
        },
        [&] { registries().building.Register("BUILDING_" + english, chinese); });
}

void CProject::ShowBuilding(Form& page, const RecordBlock& block) {
    PayloadReader reader(block);
    page.setText(kEnglishName, reader.GetString());
    page.setText(kChineseName, reader.GetString());
    page.setText(kDescription, reader.GetString());
    for (const BuildingField& f : kFields) {
        const std::int32_t value = reader.TakeTagged(f.tag, f.defaultValue);
        if (value != f.defaultValue) ShowField(page, f, value);
    }
}

void CProject::WriteBuildingRows(const std::uint8_t* payload, std::int32_t used) {
    SectionBuffers& out = sections();
    PayloadReader reader(payload, used);
    const std::string name = reader.GetString();
    const std::string chinese = reader.GetString();
    const std::string description = reader.GetString();
    std::array<std::int32_t, kFields.size()> value{};
    std::array<bool, kFields.size()> present{};
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        value[i] = reader.TakeTagged(kFields[i].tag, kFields[i].defaultValue);
        present[i] = value[i] != kFields[i].defaultValue;
    }
    const std::string type = "BUILDING_" + name;
    const std::string t = XmlEscape(type);
    const Registries& reg = registries();
    auto registryType = [&](const TypeRegistry& registry, int tag) {
        const auto found = RegistryType(registry, value[static_cast<std::size_t>(tag)], out);
        return found ? std::optional<std::string>(XmlEscape(*found)) : std::nullopt;
    };
    auto tableEntry = [&](const IdentifierTable& table, int tag) {
        return TableEntry(table, value[static_cast<std::size_t>(tag)], out);
    };
    std::string& buildings = out[Section::Buildings];

    buildings += "\t\t<Row";
    buildings += FillTemplate(" BuildingType=\"BUILDING_%s\"", {XmlEscape(name)});
    out[Section::Types] += FillTemplate("\t\t<Row Type=\"%s\" Kind=\"KIND_BUILDING\"/>\r\n", {t});
    buildings += FillTemplate(" Name=\"LOC_%s_NAME\"", {t});
    out.localizedText += FillTemplate(
        "\t\t<Replace Tag=\"LOC_%s_NAME\" Language=\"zh_Hans_CN\">\r\n\t\t\t<Text>%s</Text>\r\n"
        "\t\t</Replace>\r\n",
        {t, XmlEscape(chinese)});
    buildings += FillTemplate(" Description=\"LOC_%s_DESCRIPTION\"", {t});
    out.localizedText += FillTemplate(
        "\t\t<Replace Tag=\"LOC_%s_DESCRIPTION\" Language=\"zh_Hans_CN\">\r\n"
        "\t\t\t<Text>%s</Text>\r\n\t\t</Replace>\r\n",
        {t, XmlEscape(description)});

    buildings += present[0] ? FillTemplate(" Cost=\"%d\"", {std::to_string(value[0])})
                            : std::string(" Cost=\"1\"");
    if (!present[1]) {
        buildings += " PrereqDistrict=\"DISTRICT_CITY_CENTER\"";
    } else if (auto district = tableEntry(DistrictTypes, 1)) {
        buildings += FillTemplate(" PrereqDistrict=\"%s\"", {*district});
    }
    if (!present[2]) {
        buildings += " PurchaseYield=\"YIELD_GOLD\"";
    } else if (auto yield = tableEntry(YieldTypes, 2)) {
        buildings += FillTemplate(" PurchaseYield=\"%s\"", {*yield});
    }
    if (!present[3]) {
        buildings += " AdvisorType=\"ADVISOR_CULTURE\"";
    } else if (auto advisor = tableEntry(AdvisorTypes, 3)) {
        buildings += FillTemplate(" AdvisorType=\"%s\"", {*advisor});
    }
    if (present[4]) {
        if (auto replaced = registryType(reg.building, 4))
            out[Section::BuildingReplaces] += FillTemplate(
                "\t\t<Row CivUniqueBuildingType=\"%s\" ReplacesBuildingType=\"%s\"/>\r\n",
                {t, *replaced});
    }
    constexpr std::array<std::string_view, 6> kNumbers = {
        " Housing=\"%d\"",           " Entertainment=\"%d\"", " MaxPlayerInstances=\"%d\"",
        " MaxWorldInstances=\"%d\"", " Maintenance=\"%d\"",   " RegionalRange=\"%d\""};
    for (int tag = 5; tag <= 10; ++tag) {
        if (present[static_cast<std::size_t>(tag)])
            buildings += FillTemplate(kNumbers[static_cast<std::size_t>(tag - 5)],
                                      {std::to_string(value[static_cast<std::size_t>(tag)])});
    }
    if (present[11]) {
        if (auto prereq = registryType(reg.building, 11))
            out[Section::BuildingPrereqs] +=
                FillTemplate("\t\t<Row Building=\"%s\" PrereqBuilding=\"%s\"/>\r\n", {t, *prereq});
    }
    if (present[12]) {
        if (auto exclusive = registryType(reg.building, 12))
            out[Section::MutuallyExclusiveBuildings] += FillTemplate(
                "\t\t<Row Building=\"%s\" MutuallyExclusiveBuilding=\"%s\"/>\r\n", {t, *exclusive});
    }
    if (present[13]) {
        if (auto tech = registryType(reg.technology, 13))
            buildings += FillTemplate(" PrereqTech=\"%s\"", {*tech});
    }
    if (present[14]) {
        if (auto civic = registryType(reg.civic, 14))
            buildings += FillTemplate(" PrereqCivic=\"%s\"", {*civic});
    }
    for (int tag = 15; tag <= 20; ++tag) {
        if (present[static_cast<std::size_t>(tag)])
            out[Section::Building_YieldChanges] +=
                FillTemplate(kYieldRows[static_cast<std::size_t>(tag - 15)],
                             {t, std::to_string(value[static_cast<std::size_t>(tag)])});
    }
    if (present[21]) {
        if (auto trait = registryType(reg.trait, 21))
            out[Section::BuildingModifiers] += FillTemplate(
                "\t\t<Row>\r\n\t\t\t<BuildingType>%s</BuildingType>\r\n"
                "\t\t\t<ModifierId>%s</ModifierId>\r\n\t\t</Row>\r\n",
                {t, *trait});
    }
    // Tag 22 (the trigger requirement set) is kept in the record but has no row.
    if (present[23]) buildings += " RequiresAdjacentRiver=\"true\"";
    for (const TraitLink& link : traitLinks()) {
        if ((link.kind == 0 || link.kind == 2) && link.item == type) {
            buildings += FillTemplate(" TraitType=\"%s\"", {XmlEscape(link.trait)});
            break;
        }
    }
    buildings += "/>\r\n";
}

}  // namespace vela
