// The table of kinds: the one place that lists the record kinds, in tab order (a kind's number is
// the index of the tab whose page edits it). A kind is added here, by its description (codec),
// its row writer and its page; nothing else in the program names a kind.
#include "editor/kinds.h"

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

using R = RegistryId;
using K = RecordKind;

// What a new type is registered as, by kind.
constexpr Registration kBuildings{R::Building, "BUILDING_",
                                  "超出本软件所能容纳的建筑和奇观数量，请新建工程或手动添加！"};
constexpr Registration kTechnologies{R::Technology, "TECH_",
                                     "超出本软件所能容纳的科技数量，请新建工程或手动添加！"};
constexpr Registration kCivics{R::Civic, "CIVIC_",
                               "超出本软件所能容纳的市政数量，请新建工程或手动添加！"};
constexpr Registration kUnits{R::Unit, "UNIT_",
                              "超出本软件所能容纳的单位数量，请新建工程或手动添加！"};
constexpr Registration kCivilizations{R::Civilization, "CIVILIZATION_",
                                      "超出本软件所能容纳的文明数量，请新建工程或手动添加！"};
constexpr Registration kPolicies{R::Policy, "POLICY_",
                                 "超出本软件所能容纳的政策数量，请新建工程或手动添加！"};
constexpr Registration kRequirementSets{R::RequirementSet, "",
                                        "超出本软件所能容纳的条件数量，请新建工程或手动添加！"};
constexpr Registration kTraits{R::Trait, "",
                               "超出本软件所能容纳的特性数量，请新建工程或手动添加！"};

constexpr OverflowText kTraitOverflow{"特性过于复杂", "您添加的特性过多或过于复杂，请精简后再试！"};
constexpr OverflowText kRequirementOverflow{"条件过于复杂",
                                            "您添加的条件过多或过于复杂，请精简后再试！"};

}  // namespace

const KindTable& Kinds() {
    static const KindTable table = {{
        {.kind = K::Building,
         .caption = "建筑",
         .registers = kBuildings,
         .codec = &kBuildingCodec,
         .write = &WriteBuildingRows,
         .page = &MakePage<DLG_JianZhu>},
        {.kind = K::Wonder,
         .caption = "奇观",
         .registers = kBuildings,
         .codec = &kWonderCodec,
         .write = &WriteWonderRows,
         .page = &MakePage<DLG_QiGuan>},
        {.kind = K::Civilization,
         .caption = "文明",
         .registers = kCivilizations,
         .traitTail = true,
         .overflow = kTraitOverflow,
         .codec = &kCivilizationCodec,
         .write = &WriteCivilizationRows,
         .page = &MakePage<DLG_WenMing>},
        {.kind = K::Leader,
         .caption = "领袖",
         .traitTail = true,
         .overflow = kTraitOverflow,
         .codec = &kLeaderCodec,
         .write = &WriteLeaderRows,
         .page = &MakePage<DLG_LingXiu>},
        {.kind = K::TechCivic,
         .caption = "科技市政",
         .leadingFlag = true,
         .registers = kTechnologies,
         .registersFlagged = kCivics,
         .codec = &kTechCivicCodec,
         .write = &WriteTechCivicRows,
         .page = &MakePage<DLG_KeJi>},
        {.kind = K::Unit,
         .caption = "单位",
         .registers = kUnits,
         .codec = &kUnitCodec,
         .write = &WriteUnitRows,
         .page = &MakePage<DLG_DanWei>},
        // A government (flag not 0) is not registered.
        {.kind = K::PolicyGovernment,
         .caption = "政体政策",
         .leadingFlag = true,
         .registers = kPolicies,
         .codec = &kPolicyGovernmentCodec,
         .write = &WritePolicyGovernmentRows,
         .page = &MakePage<DLG_ZhengCe>},
        {.kind = K::BeliefReligion,
         .caption = "信条",
         .codec = &kBeliefReligionCodec,
         .write = &WriteBeliefReligionRows,
         .page = &MakePage<DLG_XinTiao>},
        {.kind = K::CivilizationPicture, .caption = "文明图", .page = &MakePage<DLG_WenMingTu>},
        {.kind = K::LeaderPicture, .caption = "领袖图", .page = &MakePage<DLG_LingXiuTu>},
        {.kind = K::UnitPicture, .caption = "单位图", .page = &MakePage<DLG_DanWeiTu>},
        {.kind = K::OtherPicture, .caption = "其他图", .page = &MakePage<DLG_QiTaTu>},
        {.kind = K::RequirementSet,
         .caption = "条件",
         .registers = kRequirementSets,
         .overflow = kRequirementOverflow,
         .codec = &kRequirementSetCodec,
         .write = &WriteRequirementSetRows,
         .page = &MakePage<DLG_TiaoJian>},
        {.kind = K::Trait,
         .caption = "特性",
         .registers = kTraits,
         .codec = &kTraitCodec,
         .write = &WriteTraitRows,
         .page = &MakePage<DLG_TeXing>},
    }};
    return table;
}

void ShowRecordOnPage(Page& page, const KindSpec& spec, const RecordBlock& block) {
    if (!spec.codec || !page.attached()) return;
    page.Reset();
    spec.codec->Show(block, page.form(), page.state());
    page.Shown();
}

}  // namespace vela
