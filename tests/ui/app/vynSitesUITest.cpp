/*
 * Checks a tree of sites and their tables by what it selects, reports and keeps alive. The fixture
 * makes two local sites on separate shells and a tree in a frame that is never shown; the tree's
 * callback stores the site it last reported, which the tests compare with GetSelectedSite after
 * each change.
 */
#include "ui/app/vynSitesUI.h"

#include "core/game/vynReferee.h"
#include "support/FakeShell.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

namespace {

class SitesTree : public testing::Test
{
protected:
    // Each call makes a new object, so two tables numbered 7 differ by identity alone.
    static std::shared_ptr<vynTable> TableSeven(vynSite* site)
    {
        return std::make_shared<vynTable>(site, "7", std::make_shared<vynReferee>());
    }

    support::FakeShell firstShell;
    support::FakeShell secondShell;
    vynSite* first = firstShell.CreateSite(vynSITE_TYPE_LOCAL);
    vynSite* second = secondShell.CreateSite(vynSITE_TYPE_LOCAL);
    vynSite* reported = nullptr;
    wxFrame frame{nullptr, wxID_ANY, {}};
    // The parent frame destroys the tree. It is declared after the shells, so the tree goes before
    // their sites.
    vynSitesUI* tree = new vynSitesUI(&frame, [this](vynSite* site) { reported = site; });
};

TEST_F(SitesTree, TheSelectionFollowsWhatComesAndGoes)
{
    const auto table = TableSeven(first);
    // Starts out filled, to show that GetSelectedSite clears it when nothing is selected.
    std::shared_ptr<vynTable> selected = table;
    EXPECT_EQ(tree->GetSelectedSite(selected), nullptr);
    EXPECT_EQ(selected, nullptr);

    tree->AddSite(first);
    tree->AddSite(second);
    EXPECT_EQ(reported, second);

    tree->AddTableToSite(first, table);
    EXPECT_EQ(tree->GetSelectedSite(selected), first);
    EXPECT_EQ(selected, table);
    EXPECT_EQ(reported, first);

    // Without its table the selection falls back to the site; once that goes too, it passes to the
    // site that is left.
    tree->RemoveTableFromSite(first, table);
    EXPECT_EQ(tree->GetSelectedSite(selected), first);
    EXPECT_EQ(selected, nullptr);

    tree->RemoveSite(first);
    EXPECT_EQ(reported, second);
}

TEST_F(SitesTree, EachSiteAndTableHasOneNodeWhichHoldsTheTableOnlyWhileItLasts)
{
    const auto table = TableSeven(first);
    EXPECT_FALSE(tree->AddSite(nullptr));
    EXPECT_FALSE(tree->AddTableToSite(first, table));
    EXPECT_FALSE(tree->RemoveSite(first));

    EXPECT_TRUE(tree->AddSite(first));
    EXPECT_TRUE(tree->AddTableToSite(first, table));
    EXPECT_FALSE(tree->AddTableToSite(first, table));
    EXPECT_FALSE(tree->RemoveTableFromSite(first, TableSeven(first)));
    // One reference is the test's and one the node's; the refused second add has kept none.
    EXPECT_EQ(table.use_count(), 2);

    // Adding a site again is refused, yet it clears the tables beneath it: one node remains, and
    // the table is held by the test alone.
    EXPECT_FALSE(tree->AddSite(first));
    EXPECT_EQ(tree->GetCount(), 1U);
    EXPECT_EQ(table.use_count(), 1);
}

} // namespace
