/*
 * Tests the list of players with their ratings and status icons: its rows, sorting, selection,
 * menu requests and saved column widths. The fixture is the list's owner and records the requests
 * it gets. Simple cases call the list or hand it events directly, while clicks and the context
 * menu use real mouse and keyboard input on a shown frame. Most expectations rest on the three
 * starting rows, which read "Ann", "bob", "ann" from the top because a new player is put first.
 */
#include "ui/panels/vynPlayersUI.h"

#include "support/LogCapture.h"
#include "support/MemoryConfig.h"
#include "support/ScratchFolder.h"
#include "support/Windows.h"

#include <gmock/gmock.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/stdpaths.h>

namespace {

using support::ColumnOf;
using support::WaitUntil;
using testing::ElementsAre;
using testing::Pair;

// Indices into the list's image list, so the order must match the one in which the list loads its
// icons. The first two are the sort arrows, the others the status lights.
enum Icon : int
{
    UP,
    DOWN,
    GREEN,
    RED,
    GRAY
};

// The ids "ann" and "Ann" differ in case alone, so a lookup that ignored case would hit the wrong
// row.
class PlayersList : public testing::Test, public vynPlayersView::UIOwner
{
protected:
    PlayersList()
    {
        list->SetOwner(this);
        list->AddPlayer("ann", 1500, vynPLAYER_STATUS_OPEN);
        list->AddPlayer("bob", 900, vynPLAYER_STATUS_PLAYING);
        list->AddPlayer("Ann", 2100, vynPLAYER_STATUS_SOLO);
    }

    void OnPlayersUIEvent(vynPlayersView::EventType type, const wxString& playerId) override
    {
        requests.emplace_back(type, playerId.utf8_string());
    }

    std::vector<int> Icons() const
    {
        std::vector<int> icons;
        wxListItem item;
        // The mask tells GetItem which fields to fetch; without it the image would not be filled
        // in.
        item.SetMask(wxLIST_MASK_IMAGE);
        for (item.m_itemId = 0; item.m_itemId < list->GetItemCount(); ++item.m_itemId) {
            list->GetItem(item);
            icons.push_back(item.GetImage());
        }
        return icons;
    }

    /// Gives the rating header's icon afterwards.
    int ClickHeader(int column) const
    {
        wxListEvent click(wxEVT_LIST_COL_CLICK, list->GetId());
        click.m_col = column;
        // The handler runs before this call returns, so the header can be read at once.
        list->ProcessWindowEvent(click);

        wxListItem header;
        header.SetMask(wxLIST_MASK_IMAGE);
        list->GetColumn(1, header);
        return header.GetImage();
    }

    /// The player whose row has the state, or "" when none has.
    std::string Marked(long state) const
    {
        const long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, state);
        return row == wxNOT_FOUND ? "" : list->GetItemText(row).utf8_string();
    }

    // Gives the middle of the row in screen coordinates, as real mouse input needs them.
    wxPoint PointOfRow(long row) const
    {
        wxRect rect;
        list->GetItemRect(row, rect);
        return list->GetScreenPosition() + rect.GetPosition() + rect.GetSize() / 2;
    }

    /// Opens the context menu of the second row with the mouse.
    void OpenMenu(const std::function<void()>& whileOpen)
    {
        ASSERT_TRUE(support::ShowAndWait(frame));
        // The action is postponed with CallAfter, so it runs after the handler for the opening has
        // returned, while the menu is up.
        frame.Bind(wxEVT_MENU_OPEN,
                   [this, whileOpen](wxMenuEvent&) { frame.CallAfter(whileOpen); });
        ASSERT_TRUE(support::InputAt(PointOfRow(1), {"click", "3"}));
    }

    // Declared before the frame, so it outlives the list, which writes its column widths here when
    // destroyed.
    support::MemoryConfig config;
    wxFrame frame{nullptr, wxID_ANY, "players"};
    vynPlayersUI* list = new vynPlayersUI(&frame, vynPlayersUI::UI_TYPE_SITE, config);
    std::vector<std::pair<vynPlayersView::EventType, std::string>> requests;
};

TEST_F(PlayersList, KeepsOneRowForEachIdWithTheNewestOnTop)
{
    EXPECT_EQ(list->GetName(), "listCtrl");
    EXPECT_THAT(Icons(), ElementsAre(GRAY, RED, GREEN));

    // False means that the id was already there. The row still takes the new rating and status and
    // moves to the top, which is why "ann" ends above "bob".
    EXPECT_FALSE(list->AddPlayer("ann", 1600, vynPLAYER_STATUS_PLAYING));
    EXPECT_TRUE(list->AddPlayer("cy", -1, vynPLAYER_STATUS_UNKNOWN));
    EXPECT_TRUE(list->RemovePlayer("Ann"));
    EXPECT_TRUE(list->UpdateScore("bob", 950));
    EXPECT_TRUE(list->UpdateStatus("bob", vynPLAYER_STATUS_SOLO));

    EXPECT_FALSE(list->RemovePlayer("Ann"));
    EXPECT_FALSE(list->UpdateScore("BOB", 1));
    EXPECT_FALSE(list->UpdateStatus("BOB", vynPLAYER_STATUS_OPEN));
    EXPECT_FALSE(list->HasPlayer("Ann"));
    EXPECT_TRUE(list->HasPlayer("ann"));

    EXPECT_THAT(ColumnOf(*list, 0), ElementsAre("cy", "ann", "bob"));
    EXPECT_THAT(ColumnOf(*list, 1), ElementsAre("-1", "1600", "950"));
    EXPECT_THAT(Icons(), ElementsAre(GREEN, RED, GRAY));
}

TEST_F(PlayersList, SortsByRatingAndStillFindsItsRows)
{
    // A click on the id column changes nothing; the order is still that of arrival.
    ClickHeader(0);
    EXPECT_THAT(ColumnOf(*list, 0), ElementsAre("Ann", "bob", "ann"));

    EXPECT_EQ(ClickHeader(1), UP);
    EXPECT_THAT(ColumnOf(*list, 0), ElementsAre("bob", "ann", "Ann"));

    // The sort happens once per click and is not kept up: "bob" stays in place with 3000, and "cy"
    // goes on top with 1700. The next click sorts afresh, this time downwards.
    list->UpdateScore("bob", 3000);
    list->AddPlayer("cy", 1700, vynPLAYER_STATUS_OPEN);
    list->RemovePlayer("ann");
    EXPECT_THAT(ColumnOf(*list, 1), ElementsAre("1700", "3000", "2100"));

    EXPECT_EQ(ClickHeader(1), DOWN);
    EXPECT_THAT(ColumnOf(*list, 0), ElementsAre("bob", "Ann", "cy"));
    EXPECT_THAT(Icons(), ElementsAre(RED, GRAY, GREEN));
}

TEST_F(PlayersList, TheSelectionAndTheFocusStayWithTheirPlayer)
{
    constexpr long CHOSEN = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
    list->SetItemState(1, CHOSEN, CHOSEN);
    ASSERT_EQ(list->GetSelectedPlayer(), "bob");

    const struct
    {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a row above", [&] { list->AddPlayer("cy", 1700, vynPLAYER_STATUS_OPEN); }},
        {"a sort", [&] { ClickHeader(1); }},
        {"a row removed above", [&] { list->RemovePlayer("Ann"); }},
        {"its own row added anew", [&] { list->AddPlayer("bob", 990, vynPLAYER_STATUS_SOLO); }},
        {"a second sort", [&] { ClickHeader(1); }},
    };
    // The row of "bob" moves from 1 to 2, then to 0, where it stays for two changes, and ends at 2
    // after the downward sort. A selection tied to the row number would end up on another player.
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        EXPECT_EQ(Marked(wxLIST_STATE_SELECTED), "bob");
        EXPECT_EQ(Marked(wxLIST_STATE_FOCUSED), "bob");
    }

    list->RemovePlayer("bob");
    EXPECT_EQ(list->GetSelectedItemCount(), 0);
    EXPECT_EQ(Marked(wxLIST_STATE_FOCUSED), "");

    const long cy = list->FindItem(-1, "cy");
    // Focus without selection must be carried over as it is: the new row on top may not turn it
    // into a selection.
    list->SetItemState(cy, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    list->AddPlayer("dee", 1200, vynPLAYER_STATUS_OPEN);
    EXPECT_EQ(Marked(wxLIST_STATE_FOCUSED), "cy");
    EXPECT_EQ(list->GetSelectedPlayer(), "");
}

TEST_F(PlayersList, AsksItsOwnerOnlyAboutASelectedPlayer)
{
    const auto choose = [this](int id) {
        wxCommandEvent choice(wxEVT_MENU, id);
        list->ProcessWindowEvent(choice);
    };
    // Nothing is selected yet, so this choice must not produce a request.
    choose(vynPlayersUI::ID_PLAYER_INFO);

    list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // Pushes "bob" from row 1 to row 2 between selecting and choosing, so the requests must follow
    // the player and not the row.
    list->AddPlayer("cy", 1700, vynPLAYER_STATUS_OPEN);
    choose(vynPlayersUI::ID_PLAYER_INVITE);
    choose(vynPlayersUI::ID_PLAYER_INFO);

    // Without an owner the choice has to pass quietly, although a player is still selected.
    list->SetOwner(nullptr);
    choose(vynPlayersUI::ID_PLAYER_MSG);

    EXPECT_THAT(requests, ElementsAre(Pair(vynPlayersView::EVENT_TYPE_INVITE, "bob"),
                                      Pair(vynPlayersView::EVENT_TYPE_INFO, "bob")));
}

TEST_F(PlayersList, ADoubleClickAsksForInformation)
{
    ASSERT_TRUE(support::ShowAndWait(frame));
    // Two left clicks 5 milliseconds apart count as a double click, and they must give a single
    // request.
    ASSERT_TRUE(support::InputAt(PointOfRow(2), {"click", "--repeat", "2", "--delay", "5", "1"}));

    ASSERT_TRUE(WaitUntil([&] { return !requests.empty(); }));
    EXPECT_THAT(requests, ElementsAre(Pair(vynPlayersView::EVENT_TYPE_INFO, "ann")));
}

TEST_F(PlayersList, TheContextMenuActsOnTheClickedRow)
{
    // The row was never selected beforehand, so the right click itself has to make "bob" the
    // subject of the menu. The key then picks the message entry.
    OpenMenu([] { support::ChildProcess({"xdotool", "key", "m"}).Wait(); });

    ASSERT_TRUE(WaitUntil([&] { return !requests.empty(); }));
    EXPECT_THAT(requests, ElementsAre(Pair(vynPlayersView::EVENT_TYPE_MSG, "bob")));
}

TEST_F(PlayersList, MayBeDestroyedWhileItsMenuIsOpen)
{
    bool closed = false;
    frame.Bind(wxEVT_MENU_CLOSE, [&](wxMenuEvent&) { closed = true; });
    OpenMenu([this] {
        // The list goes while its menu is still waiting for a choice. The key pressed afterwards
        // must not reach an owner through the destroyed list.
        list->Destroy();
        support::ChildProcess({"xdotool", "key", "m"}).Wait();
    });

    ASSERT_TRUE(WaitUntil([&] { return closed; }));
    EXPECT_THAT(requests, testing::IsEmpty());
}

TEST_F(PlayersList, EachKindRemembersItsOwnColumnWidths)
{
    // Taken before any change, as the widths to expect when no usable ones are stored.
    const int automatic[] = {list->GetColumnWidth(0), list->GetColumnWidth(1)};
    list->SetColumnWidth(0, 133);
    list->SetColumnWidth(1, 55);
    list->Destroy();
    EXPECT_EQ(config.ReadLong("/Layout/Players/Site/Id/w", 0), 133);

    const vynPlayersUI site(&frame, vynPlayersUI::UI_TYPE_SITE, config);
    EXPECT_EQ(site.GetColumnWidth(0), 133);
    EXPECT_EQ(site.GetColumnWidth(1), 55);

    // An absurd width is ignored in favour of the automatic one. The id column has nothing stored
    // for this kind, so it shows that the site's 133 did not leak over.
    config.Write("/Layout/Players/Table/Rating/w", 2'000'000'000);
    const vynPlayersUI table(&frame, vynPlayersUI::UI_TYPE_TABLE, config);
    EXPECT_EQ(table.GetColumnWidth(0), automatic[0]);
    EXPECT_EQ(table.GetColumnWidth(1), automatic[1]);
}

TEST_F(PlayersList, WorksWithoutItsIcons)
{
    const support::ScratchFolder empty;
    const wxString prefix = wxStandardPaths::Get().GetInstallPrefix();
    // The standard paths are shared by the whole process, so the prefix is changed just while the
    // list is built and loads its icons, then put back for later tests.
    wxStandardPaths::Get().SetInstallPrefix(empty.Path());
    support::LogCapture log;
    vynPlayersUI bare(&frame, vynPlayersUI::UI_TYPE_TABLE, config);
    wxStandardPaths::Get().SetInstallPrefix(prefix);

    EXPECT_TRUE(bare.AddPlayer("ann", 1500, vynPLAYER_STATUS_SOLO));
    // More than GRAY, which is 4, means at least five images: the icon indices stay valid even
    // when the files cannot be loaded.
    EXPECT_GT(bare.GetImageList(wxIMAGE_LIST_SMALL)->GetImageCount(), GRAY);
    EXPECT_THAT(log.Messages(), testing::Contains(testing::ContainsRegex(
                                    "^_InitializeImageList: Failed to load .*leds_RED.png")));
}

} // namespace
