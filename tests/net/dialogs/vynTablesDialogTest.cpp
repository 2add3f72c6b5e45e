/*
 * Drives the tables dialog through wxWidgets events: a test opens it on a frame that is never
 * shown, acts on it from inside its modal loop, and checks the result code, the rows or the saved
 * layout. Open has to come first, since it sets the dialog and the list that the other helpers
 * use. The config belongs to the fixture and not to a dialog, so a second Open within a test meets
 * what the first dialog saved on closing.
 */
#include "net/dialogs/vynTablesDialog.h"

#include "core/site/vynSiteFlags.h"
#include "support/LogCapture.h"
#include "support/MemoryConfig.h"
#include "support/Windows.h"

#include <gmock/gmock.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include <memory>

namespace {

using support::ColumnOf;
using support::PressButton;
using testing::ElementsAre;

constexpr unsigned int ALL_ACTIONS = vynSITE_ACTION_NEW | vynSITE_ACTION_JOIN;

class TablesDialog : public testing::Test
{
protected:
    // May be called again within a test: the weak reference moves on to the new dialog, while an
    // old one that has not disposed of itself stays a child of the frame and goes with it.
    void Open(const vynNetworkTableInfoList& tables, unsigned int flags = ALL_ACTIONS)
    {
        dialog = new vynTablesDialog(frame.get(), config, wxID_ANY, "Tables", tables, flags);
        list = support::FindChild<wxListCtrl>(*dialog);
    }

    static vynNetworkTableInfoList Tables(std::initializer_list<const char*> ids)
    {
        // Only the id is given. The other fields keep their defaults, which the dialog shows as
        // "Public" and, for an empty seat, "*".
        vynNetworkTableInfoList tables;
        for (const char* id : ids)
            tables.emplace_back(id);
        return tables;
    }

    /// Closes the dialog if the action leaves it open.
    int ShowAnd(const std::function<void()>& action)
    {
        // Queued, because the action needs a running modal loop, which ShowModalView starts
        // further down and which then handles the pending call. If the action has no effect, the
        // Close makes the result wxID_CANCEL, and the tests for a refusal rely on that.
        dialog->CallAfter([&] {
            action();
            if (dialog->IsModal())
                dialog->Close();
        });
        return dialog->ShowModalView();
    }

    void ActivateRow() const
    {
        // The event carries no row index, so the table that is joined has to come from the list's
        // selection.
        wxListEvent activation(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
        list->ProcessWindowEvent(activation);
    }

    support::MemoryConfig config;
    // Declared after config and so destroyed before it: a dialog that is still a child of the
    // frame goes while the config that it was given exists.
    std::unique_ptr<wxFrame> frame = std::make_unique<wxFrame>(nullptr, wxID_ANY, "main");
    // Turns null when the dialog is destroyed, which is how the last test sees that the dialog has
    // disposed of itself.
    wxWeakRef<vynTablesDialog> dialog;
    wxListCtrl* list = nullptr;
};

TEST_F(TablesDialog, DescribesEachTableInFull)
{
    // The second id is above 2147483647, the largest signed 32-bit number, and still has to sort
    // after "1" for the checks of row 1 to hold.
    vynNetworkTableInfoList tables = Tables({"1", "2345678901"});
    vynNetworkTableInfo& table = tables.back();
    table.group = vynGAME_GROUP_PRIVATE;
    table.gameType = vynGAME_TYPE_RATED;
    // Seconds, shown as minutes and seconds: 1200 is 20:00, 240 is 4:00 and 20 is 0:20.
    table.initialTime = {1200, 240, 20};
    table.redId = "ann";
    table.redScore = "1500";
    tables.front().blackId = "bob";
    tables.front().blackScore = "900";
    Open(tables);

    EXPECT_THAT(ColumnOf(*list, 1), ElementsAre("Public", "Private"));
    EXPECT_EQ(list->GetItemText(1, 2), "Rated");
    EXPECT_EQ(list->GetItemText(1, 3), "20:00 | 4:00 | 0:20");
    EXPECT_THAT(ColumnOf(*list, 4), ElementsAre("*", "ann (1500)"));
    EXPECT_THAT(ColumnOf(*list, 5), ElementsAre("bob (900)", "*"));
    EXPECT_GT(list->GetColumnWidth(0), list->GetTextExtent(table.id).x);
}

TEST_F(TablesDialog, SortsByNumberAndJoinsTheFirstReceivedByItsExactId)
{
    // "abc" is no number and goes first; the others follow by value as 3, 7 and 12. The selection
    // is on "007", the first received, although it stands in the third row, and the id keeps its
    // zeros.
    Open(Tables({"007", "12", "abc", "3"}));
    EXPECT_THAT(ColumnOf(*list, 0), ElementsAre("abc", "3", "007", "12"));

    EXPECT_EQ(ShowAnd([&] { ActivateRow(); }), vynTablesView::COMMAND_ID_JOIN);
    EXPECT_EQ(dialog->GetSelectedId(), "007");
}

TEST_F(TablesDialog, EachButtonGivesItsResultAndSavesTheLayout)
{
    const std::pair<int, int> cases[] = {
        {vynTablesDialog::ID_BUTTON_JOIN, vynTablesView::COMMAND_ID_JOIN},
        {vynTablesDialog::ID_BUTTON_NEW, vynTablesView::COMMAND_ID_NEW},
        {vynTablesDialog::ID_BUTTON_REFRESH, vynTablesView::COMMAND_ID_REFRESH},
        {wxID_CANCEL, wxID_CANCEL}};
    for (const auto& row : cases) {
        // Without this, the entry saved in an earlier round would satisfy the check below.
        config.DeleteGroup("/Layout");
        Open(Tables({"1"}));
        EXPECT_EQ(ShowAnd([&] { PressButton(*dialog, row.first); }), row.second);
        EXPECT_TRUE(config.HasEntry("/Layout/TablesDialog/size/y")) << row.first;
    }
}

TEST_F(TablesDialog, JoiningNeedsPermissionAndASelection)
{
    // Neither flag permits joining or creating. Activating a row does not pass through the
    // disabled button, so the dialog has to refuse that way separately.
    Open(Tables({"1"}), vynSITE_ACTION_DISCONNECT | vynSITE_ACTION_LIST);
    EXPECT_FALSE(dialog->FindWindow(vynTablesDialog::ID_BUTTON_JOIN)->IsEnabled());
    EXPECT_FALSE(dialog->FindWindow(vynTablesDialog::ID_BUTTON_NEW)->IsEnabled());
    EXPECT_EQ(ShowAnd([&] { ActivateRow(); }), wxID_CANCEL);

    support::LogCapture log;
    // Now both actions are permitted but there is no row to select: the button logs its message
    // and leaves the dialog open.
    Open({});
    EXPECT_EQ(ShowAnd([&] { PressButton(*dialog, vynTablesDialog::ID_BUTTON_JOIN); }), wxID_CANCEL);
    EXPECT_THAT(log.Messages(), ElementsAre("You need to select a Table."));
}

TEST_F(TablesDialog, ReopensWhereItWasClosedUnlessThatIsUnusable)
{
    Open({});
    const wxSize firstSize = dialog->GetSize();
    const wxRect place(30, 40, 700, 300);
    ShowAnd([&] { dialog->SetSize(place); });
    Open({});
    EXPECT_EQ(dialog->GetRect(), place);

    // The three entries are mended separately: the position is given up, the width is cut to that
    // of the display, and the negative height is raised to the minimum.
    config.Write("/Layout/TablesDialog/position/x", 30'000);
    config.Write("/Layout/TablesDialog/size/x", 90'000);
    config.Write("/Layout/TablesDialog/size/y", -5);
    Open({});
    EXPECT_NE(dialog->GetPosition().x, 30'000);
    EXPECT_EQ(dialog->GetSize(), wxSize(wxDisplay().GetClientArea().width, dialog->GetMinHeight()));

    // One half of the size is not enough: though size/x is still there, the dialog falls back to
    // the size that it had without a saved layout.
    config.DeleteEntry("/Layout/TablesDialog/size/y");
    Open({});
    EXPECT_EQ(dialog->GetSize(), firstSize);
}

TEST_F(TablesDialog, EndsAndDisposesOfItselfWhenItsSiteGoes)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"while open", [&] { dialog->OnSiteDeleted(); }},
        {"just after the user's choice",
         [&] {
             // The choice has already set a result for joining, and the deletion of the site has
             // to replace it.
             ActivateRow();
             dialog->OnSiteDeleted();
         }},
        {"under another modal dialog",
         [&] {
             // A nested modal loop runs on top of the dialog's own, so ShowModalView cannot return
             // before this one has ended.
             wxDialog other(frame.get(), wxID_ANY, "other");
             other.CallAfter([&] {
                 dialog->OnSiteDeleted();
                 other.EndModal(wxID_OK);
             });
             other.ShowModal();
         }},
        {"and the main frame with it", [&] {
             // Has to stay the last case, since it leaves no frame for another Open.
             dialog->OnSiteDeleted();
             frame.reset();
         }}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.first);
        Open(Tables({"1"}));
        // Not through ShowAnd, which would still use the dialog after the action.
        dialog->CallAfter(row.second);
        EXPECT_EQ(dialog->ShowModalView(), vynTablesView::COMMAND_ID_SITE_DELETED);
        // The dialog may go only after ShowModalView has returned, hence the wait for the weak
        // reference to turn null.
        EXPECT_TRUE(support::WaitUntil([&] { return !dialog; }));
    }
}

} // namespace
