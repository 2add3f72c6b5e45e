/*
 * Checks how the table manager makes, finds and forgets tables. The game type decides the class of
 * a table, and a referee is either taken from the caller or made and handed back through the same
 * argument. Tables that share an id are found in the order of their creation.
 */
#include "core/site/vynTableMgr.h"

#include "core/game/vynReferee.h"
#include "core/play/vynPracticeTable.h"

#include <gmock/gmock.h>

namespace {

TEST(TableMgr, MakesTheTableOfItsGameTypeAroundOneSharedReferee)
{
    vynTableMgr manager;
    std::shared_ptr<vynIReferee> made;
    // The pointer is empty on entry, so the manager must fill it with the referee that the table
    // uses.
    const auto practice = manager.CreateTable("PRACTICE", nullptr, vynGAME_TYPE_PRACTICE, made);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(practice->GetReferee(), made);
    EXPECT_NE(dynamic_cast<vynPracticeTable*>(practice.get()), nullptr);

    std::shared_ptr<vynIReferee> given = std::make_shared<vynReferee>();
    for (const vynGameType type : {vynGAME_TYPE_UNKNOWN, vynGAME_TYPE_RATED, vynGAME_TYPE_SOLO}) {
        const auto table = manager.CreateTable("7", nullptr, type, given);
        EXPECT_EQ(table->GetReferee(), given);
        EXPECT_EQ(table->GetGameType(), type);
        EXPECT_EQ(dynamic_cast<vynPracticeTable*>(table.get()), nullptr) << type;
    }
}

TEST(TableMgr, FindsATableByItsExactIdUntilItIsRemoved)
{
    vynTableMgr manager;
    std::shared_ptr<vynIReferee> referee;
    const auto first = manager.CreateTable("a", nullptr, vynGAME_TYPE_RATED, referee);
    const auto second = manager.CreateTable("a", nullptr, vynGAME_TYPE_RATED, referee);
    EXPECT_EQ(manager.FindTable("a"), first);
    EXPECT_EQ(manager.FindTable("A"), nullptr);

    manager.RemoveTable(first);
    // Removal goes by the table itself, not by its id, so the second "a" remains and is now found.
    EXPECT_EQ(manager.FindTable("a"), second);
    manager.RemoveTable(second);
    EXPECT_EQ(manager.FindTable("a"), nullptr);
    EXPECT_TRUE(manager.GetTables().empty());
    // The test's own pointer is the last one, so the manager has kept no hidden reference.
    EXPECT_EQ(first.use_count(), 1);
}

} // namespace
