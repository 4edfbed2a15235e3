/*
 * Exercises TypeRegistry and the list sources built on it. Reset loads reference rows at positions
 * 1 to n, and each row keeps its own number. Register appends at the next position, with that
 * position as its number. Release empties the registry. CheckCapacity warns through a message sink
 * once 1000 entries are held, but registration goes on past that. Combo lines come with or without
 * a leading "无", and SourceRevision yields a new value after each change to a source.
 */
#include "store/type_registry.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/form.h"
#include "platform/messages.h"

namespace vela {
namespace {

// The registry copies the texts, so they may go with the call.
void ResetToReferenceRows(TypeRegistry& registry, int n) {
    // Every text is pushed before any row is built, so the vector has finished growing before the
    // rows take their texts from it.
    std::vector<std::string> texts;
    for (int i = 1; i <= n; ++i) {
        texts.push_back("BUILDING_R" + std::to_string(i));
        texts.push_back("参考" + std::to_string(i));
    }
    std::vector<RegistryEntry> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back({i * 10, texts[2 * (i - 1)], texts[2 * (i - 1) + 1]});
    registry.Reset(rows);
}

TEST(TypeRegistryTest, RegisteredTypesFollowTheReferenceRows) {
    TypeRegistry registry;
    ResetToReferenceRows(registry, 150);
    EXPECT_EQ(registry.count(), 150);
    // Positions are 1-based, so 0, negative positions and positions past count() all give nullptr.
    EXPECT_EQ(registry.At(0), nullptr);
    EXPECT_EQ(registry.At(1)->number, 10);  // a reference entry keeps the table's ID
    EXPECT_EQ(registry.At(151), nullptr);
    // This lands at count()+1 = 151, and its number is that position rather than a multiple of 10
    // like the reference rows.
    registry.Register("BUILDING_Harbor2", "港口2");
    const RegistryEntry* entry = registry.At(151);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->number, 151);
    EXPECT_EQ(entry->type, "BUILDING_Harbor2");
    EXPECT_EQ(entry->name, "港口2");
    EXPECT_EQ(registry.At(-1), nullptr);

    // Release drops the reference rows and the registered entries alike.
    registry.Release();
    EXPECT_EQ(registry.count(), 0);
    EXPECT_EQ(registry.At(1), nullptr);
}

TEST(TypeRegistryTest, CapacityCountsReferenceRows) {
    TypeRegistry registry;
    ResetToReferenceRows(registry, 998);
    registry.Register("A", "a");
    RecordingMessageSink sink;
    EXPECT_TRUE(registry.CheckCapacity(sink, "满了"));  // 999 entries: one more fits
    registry.Register("B", "b");
    // At 1000 entries the check fails and sends exactly one message, captioned "超出上限", with the
    // caller's text.
    EXPECT_FALSE(registry.CheckCapacity(sink, "满了"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0], (std::pair<std::string, std::string>{"超出上限", "满了"}));
    // Registration itself is not limited: a loaded project keeps every position.
    registry.Register("C", "c");
    EXPECT_EQ(registry.At(1001)->type, "C");
}

TEST(TypeRegistryTest, ThreeComboForms) {
    TypeRegistry registry;
    ResetToReferenceRows(registry, 2);
    registry.Register("BUILDING_Own", "自建");
    // WithNone puts "无" first and then each name in position order; WithoutNone gives the same
    // names without it.
    EXPECT_EQ(registry.ComboLines(ComboForm::WithNone),
              (std::vector<std::string>{"无", "参考1", "参考2", "自建"}));
    EXPECT_EQ(registry.ComboLines(ComboForm::WithoutNone),
              (std::vector<std::string>{"参考1", "参考2", "自建"}));

    TypeRowList rows;
    rows.Add({.name = "修改产出"});
    rows.Add({.name = "增加战斗力"});
    // CatalogueLines gives the row names in the order they were added, with no "无" line.
    EXPECT_EQ(CatalogueLines(rows), (std::vector<std::string>{"修改产出", "增加战斗力"}));

    TypeRegistry empty;
    // An empty registry still yields the lone "无" line.
    EXPECT_EQ(empty.ComboLines(ComboForm::WithNone), std::vector<std::string>{"无"});
}

TEST(TypeRegistryTest, EveryChangeGivesANewRevision) {
    Registries registries;
    std::set<std::uint64_t> seen;
    // fresh is true only when the revision has not been seen before, whichever source gave it.
    auto fresh = [&](const ListSource& source) {
        return seen.insert(SourceRevision(registries, source)).second;
    };
    const ListSource buildings = FromRegistry(RegistryNamed("Building"));
    EXPECT_TRUE(fresh(buildings));
    EXPECT_FALSE(fresh(buildings));  // unchanged
    ResetToReferenceRows(registries.Get(RegistryNamed("Building")), 2);
    EXPECT_TRUE(fresh(buildings));
    registries.Get(RegistryNamed("Building")).Register("BUILDING_Own", "自建");
    EXPECT_TRUE(fresh(buildings));
    // The catalogue's revision differs from every revision the building source gave.
    EXPECT_TRUE(fresh(FromCatalogue(CatalogueNamed("ModifierTypes"))));
    registries.Release();
    // Release changes the revision of both sources again.
    EXPECT_TRUE(fresh(buildings));
    EXPECT_TRUE(fresh(FromCatalogue(CatalogueNamed("ModifierTypes"))));
    // After Release the building list shrinks back to the lone "无".
    EXPECT_EQ(SourceLines(registries, buildings), std::vector<std::string>{"无"});
}

}  // namespace
}  // namespace vela
