// The checks every record kind of the table of kinds goes through, without a line of its own:
// its payload reads back as it was written, its page shows a record and saves it again to the
// same bytes, showing a record leaves nothing of the one shown before, and its page template has
// every control its record uses, of the right kind and filled from the registry the record's
// field stands for, and every control a player fills in has a short tip.
#include "editor/kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "generator/record_codec.h"
#include "tests/support/headless.h"

namespace vela {
namespace {

using testing::HeadlessEditor;
using testing::TempDir;

std::vector<std::uint8_t> PayloadOf(const RecordBlock& block) {
    return {block.payload(), block.payload() + block.used()};
}

// Everything a user could see of a page, one line per control.
std::string Snapshot(const Page& page, const Form& form) {
    std::ostringstream out;
    for (const ControlTemplate& c : page.dialog().controls) {
        if (c.id == kNoId) continue;
        out << c.id << " text=" << form.text(c.id) << " sel=" << form.selection(c.id)
            << " checked=" << form.checked(c.id) << " enabled=" << form.enabled(c.id)
            << " visible=" << form.visible(c.id) << " items=";
        for (const std::string& item : form.items(c.id)) out << item << "|";
        out << "\n";
    }
    return out.str();
}

std::vector<int> KindsWithRecords() {
    std::vector<int> kinds;
    for (std::size_t k = 0; k < Kinds().size(); ++k)
        if (Kinds()[k].codec) kinds.push_back(static_cast<int>(k));
    return kinds;
}

class KindKitTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { ASSERT_EQ(editor.Initialize(), 0); }

    const KindSpec& spec() const { return Kinds()[static_cast<std::size_t>(GetParam())]; }
    Page& page() { return editor.dlg.page(GetParam()); }
    const Registries& registries() { return editor.dlg.registries(); }

    RecordBlock Sample(int seed) { return spec().codec->Sample(seed, registries()); }
    void Show(const RecordBlock& block) { ShowRecordOnPage(page(), spec(), block); }
    std::vector<std::uint8_t> SaveBytes() {
        PayloadWriter writer;
        spec().codec->Compose(page().form(), page().state(), registries(), writer);
        EXPECT_FALSE(writer.overflowed());
        return {writer.data(), writer.data() + writer.used()};
    }

    TempDir dir;
    HeadlessEditor editor{dir.path()};
};

// seed 0 and 1: every field away from its default; -1: the default record.
constexpr int kSeeds[] = {0, 1, -1};

TEST_P(KindKitTest, PayloadReadsBackAsWritten) {
    for (int seed : kSeeds) {
        const RecordBlock block = Sample(seed);
        EXPECT_EQ(PayloadOf(spec().codec->Reencode(block)), PayloadOf(block)) << "seed " << seed;
    }
}

// What the start reports as damaged: a record as saved reads whole; one whose used length was cut
// short makes the decoder run past it.
TEST_P(KindKitTest, APayloadCutShortIsDamaged) {
    for (int seed : kSeeds) {
        RecordBlock block = Sample(seed);
        EXPECT_EQ(PayloadProblem(spec(), block), "") << "seed " << seed;
        ASSERT_GT(block.used(), 0);
        block.setUsed(block.used() - 1);
        EXPECT_NE(PayloadProblem(spec(), block), "") << "seed " << seed;
    }
}

TEST_P(KindKitTest, ShownOnItsPageARecordSavesToTheSameBytes) {
    for (int seed : kSeeds) {
        const RecordBlock block = Sample(seed);
        Show(block);
        EXPECT_EQ(SaveBytes(), PayloadOf(block)) << "seed " << seed;
    }
}

TEST_P(KindKitTest, ShowingARecordLeavesNothingOfTheOneBefore) {
    Show(Sample(-1));
    const std::string fresh = Snapshot(page(), page().form());
    for (int seed : {0, 1}) {
        Show(Sample(seed));
        Show(Sample(-1));
        EXPECT_EQ(Snapshot(page(), page().form()), fresh) << "seed " << seed;
    }
}

TEST_P(KindKitTest, TemplateHasEveryControlTheRecordUses) {
    const DialogTemplate& dialog = page().dialog();
    for (const ControlUse& use : spec().codec->Uses()) {
        const ControlTemplate* c = dialog.Find(use.id);
        ASSERT_NE(c, nullptr) << dialog.className << " has no control " << use.id;
        const auto kind = c->kind;
        bool fits = false;
        switch (use.role) {
            case ControlRole::Text:
            case ControlRole::Number:
            case ControlRole::CheckedNumber:
                fits = kind == ControlKind::Edit;
                break;
            case ControlRole::Line:
                fits = kind == ControlKind::DropList || kind == ControlKind::Combo ||
                       kind == ControlKind::ListBox;
                break;
            case ControlRole::Flag:
                fits = kind == ControlKind::CheckBox;
                break;
            case ControlRole::Radio:
                fits = kind == ControlKind::Radio;
                break;
            case ControlRole::ListLines:
                fits = kind == ControlKind::ListBox;
                break;
            case ControlRole::ComboText:
                fits = kind == ControlKind::Combo;
                break;
        }
        EXPECT_TRUE(fits) << dialog.className << " control " << use.id << " is of the wrong kind";
        // A line that stands for a registry entry must come from that registry, in that form;
        // a line of a fixed list must not be filled from one.
        if (use.role == ControlRole::Line)
            EXPECT_TRUE(c->source == use.source)
                << dialog.className << " control " << use.id << " is filled from another list";
    }
}

// A problem the game finds in a column is told on the field that writes it: a field the record
// stores, with a name on the page, and one field per column.
TEST_P(KindKitTest, ColumnsNameFieldsTheRecordStores) {
    const std::vector<ControlUse> uses = spec().codec->Uses();
    std::set<std::pair<std::string, std::string>> columns;
    for (const ColumnField& column : spec().columns) {
        const std::string where = std::string(column.table) + "." + std::string(column.column);
        EXPECT_TRUE(std::any_of(uses.begin(), uses.end(),
                                [&](const ControlUse& use) { return use.id == column.control; }))
            << where << ": control " << column.control << " holds no field of the record";
        EXPECT_FALSE(FieldName(page().dialog(), column.control).empty())
            << where << ": control " << column.control << " has no name";
        EXPECT_TRUE(columns.emplace(column.table, column.column).second) << where << " twice";
    }
}

// Every control a player fills in says what it is in the game's terms, in one to three lines:
// the fields of the record and the page's own inputs, such as the combos lines are added from.
TEST_P(KindKitTest, EveryInputHasAShortTip) {
    const DialogTemplate& dialog = page().dialog();
    const auto expectShortTip = [&](const ControlTemplate& c) {
        EXPECT_FALSE(c.tip.empty()) << dialog.className << " control " << c.id << " has no tip";
        EXPECT_LE(std::count(c.tip.begin(), c.tip.end(), '\n'), 2)
            << dialog.className << " control " << c.id << " has a tip of more than three lines";
    };
    for (const ControlUse& use : spec().codec->Uses()) {
        const ControlTemplate* c = dialog.Find(use.id);
        ASSERT_NE(c, nullptr) << dialog.className << " has no control " << use.id;
        expectShortTip(*c);
    }
    for (const ControlTemplate& c : dialog.controls) {
        switch (c.kind) {
            case ControlKind::Edit:
            case ControlKind::FolderEdit:
            case ControlKind::Combo:
            case ControlKind::DropList:
            case ControlKind::ListBox:
            case ControlKind::CheckBox:
            case ControlKind::Radio:
                expectShortTip(c);
                break;
            default:
                break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindKitTest, ::testing::ValuesIn(KindsWithRecords()),
                         [](const auto& info) { return "Kind" + std::to_string(info.param); });

TEST(KindTableTest, EveryKindInTabOrderWithItsPage) {
    TempDir dir;
    HeadlessEditor editor{dir.path()};
    ASSERT_EQ(editor.dlg.pageCount(), static_cast<int>(Kinds().size()));
    for (std::size_t k = 0; k < Kinds().size(); ++k) {
        const KindSpec& spec = Kinds()[k];
        EXPECT_EQ(KindOf(spec.caption), static_cast<RecordKind>(k));
        EXPECT_EQ(editor.dlg.page(static_cast<int>(k)).kind(), static_cast<RecordKind>(k));
        ASSERT_NE(spec.page, nullptr);
        // Only a kind that saves records writes rows.
        if (spec.write) EXPECT_NE(spec.codec, nullptr) << spec.caption;
        if (spec.registersFlagged) EXPECT_TRUE(spec.leadingFlag) << spec.caption;
    }
}

}  // namespace
}  // namespace vela
