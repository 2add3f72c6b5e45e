/*
 * Drives the login dialog through its real controls and checks what it shows, returns and saves.
 * Each Open makes a new dialog on the same configuration, so a test can play several logins in a
 * row. Submit runs a dialog modally from typing to button press, while Type and Shown write and
 * read the four fields. Login data kept by the process passes from one dialog to the next, and
 * also from one test to the next, so the order of the tests matters.
 */
#include "net/dialogs/vynLoginUI.h"

#include "support/LogCapture.h"
#include "support/MemoryConfig.h"
#include "support/Windows.h"
#include "vynProduct.h"

#include <gmock/gmock.h>
#include <wx/collpane.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <memory>

namespace {

using testing::ElementsAre;

/// There is no keyring here. The login data lasts as long as the process, so the test of the
/// defaults comes first.
class Login : public testing::Test
{
protected:
    // The new dialog is built before the old one is destroyed, so it can rely only on what was
    // stored by then.
    void Open() { dialog = std::make_unique<vynLoginUI>(nullptr, config, wxID_ANY, "Login"); }

    wxTextCtrl& Field(int id) const { return *support::FindChild<wxTextCtrl>(*dialog, id); }
    wxRadioButton& Radio(int id) const { return *support::FindChild<wxRadioButton>(*dialog, id); }

    void Choose(int radioId) const
    {
        // SetValue sends no event, so the one a click would cause is sent by hand; without it the
        // dialog would not learn of the choice.
        Radio(radioId).SetValue(true);
        support::SendCommand(Radio(radioId), wxEVT_RADIOBUTTON);
    }

    /// Host, port, user and password.
    using Fields = std::vector<std::string>;

    Fields Shown() const
    {
        Fields values;
        for (const int id : FIELDS)
            values.push_back(Field(id).GetValue().utf8_string());
        return values;
    }

    void Type(const Fields& values) const
    {
        // Values match FIELDS by position, so there may be at most four. ChangeValue sends no text
        // event.
        for (std::size_t index = 0; index < values.size(); ++index)
            Field(FIELDS[index]).ChangeValue(values[index]);
    }

    /// Shows the dialog, types and presses the button; cancels if the dialog stays open.
    int Submit(const Fields& values, int buttonId) const
    {
        // Queued now, run by the loop inside ShowModal. Capturing by reference works because this
        // function does not return before then.
        dialog->CallAfter([&] {
            Type(values);
            support::PressButton(*dialog, buttonId);
            // Still modal means that the button was refused. Without the cancel, ShowModal would
            // not return and the test would hang.
            if (dialog->IsModal())
                support::PressButton(*dialog, wxID_CANCEL);
        });
        return dialog->ShowModal();
    }

    // Gives the order of the values in Fields.
    static constexpr int FIELDS[] = {vynLoginUI::ID_SERVER_ADDRESS, vynLoginUI::ID_SERVER_PORT,
                                     vynLoginUI::ID_USERNAME, vynLoginUI::ID_PASSWORD};

    support::LogCapture log;
    support::MemoryConfig config;
    std::unique_ptr<vynLoginUI> dialog;
};

// Each choice of a server fills in that server's own data, so "other" and "ann" are gone even
// after switching back to the first one.
TEST_F(Login, StartsWithTheDefaultsAndDropsTypingOnAChangeOfServer)
{
    Open();
    EXPECT_TRUE(Radio(vynLoginUI::ID_RADIO_KESTRION).GetValue());
    Type({"other", "1", "ann", "pw"});

    Choose(vynLoginUI::ID_RADIO_CHESSCAPE);
    EXPECT_THAT(Shown(), ElementsAre(vynCHESSCAPE_HOST, "3534", "", ""));
    Choose(vynLoginUI::ID_RADIO_KESTRION);
    EXPECT_THAT(Shown(), ElementsAre(vynKESTRION_HOST, "80", "", ""));
    EXPECT_EQ(dialog->GetSelectedSiteType(), vynSITE_TYPE_REMOTE);
}

TEST_F(Login, TheNextDialogShowsTheLastLoginButNoGuestsName)
{
    Open();
    Choose(vynLoginUI::ID_RADIO_CHESSCAPE);
    ASSERT_EQ(Submit({"localhost", "4000", "ann", "s3cret"}, wxID_OK), wxID_OK);
    EXPECT_EQ(dialog->GetSelectedSiteType(), vynSITE_TYPE_CHESSCAPE);
    EXPECT_EQ(dialog->GetServerAddress(), "localhost");
    EXPECT_EQ(dialog->GetServerPort(), "4000");
    EXPECT_EQ(dialog->GetUsername(), "ann");
    EXPECT_EQ(dialog->GetPassword(), "s3cret");

    Open();
    ASSERT_EQ(Submit({"127.0.0.1", "5000", "bob", "typed"}, vynLoginUI::ID_BUTTON_GUEST), wxID_OK);
    EXPECT_THAT(dialog->GetUsername().utf8_string(), testing::MatchesRegex("Guest#zv[0-9]{1,5}"));
    EXPECT_EQ(dialog->GetPassword(), "typed");

    Open();
    EXPECT_TRUE(Radio(vynLoginUI::ID_RADIO_CHESSCAPE).GetValue());
    EXPECT_THAT(Shown(), ElementsAre("127.0.0.1", "5000", "ann", "s3cret"));
    // 1 stands for Chesscape; the second dialog kept this choice without a click.
    EXPECT_EQ(config.ReadLong("/Sites/siteChoice", -1), 1);
    EXPECT_THAT(config.Text(), testing::Not(testing::HasSubstr("s3cret")));
    EXPECT_THAT(log.Messages(), testing::IsEmpty());
}

TEST_F(Login, AnInvalidPortKeepsTheDialogOpenAndSavesNothing)
{
    Open();
    // 65536 is one above the highest port. OK leaves the dialog open, so the result is the cancel
    // from Submit.
    EXPECT_EQ(Submit({"localhost", "65536", "ann", "pw"}, wxID_OK), wxID_CANCEL);

    EXPECT_THAT(log.Messages(), ElementsAre("The port [65536] is invalid."));
    EXPECT_FALSE(config.HasEntry("/Sites/siteChoice"));
}

// With any choice but 0 or 1 the dialog falls back to Kestrion and leaves the saved name alone.
// The last value does not fit in 32 bits, and the log must show it whole.
TEST_F(Login, AnUnknownSavedChoiceLoadsNothing)
{
    config.Write("/Sites/Vynmarch/username", "saved");
    for (const long choice : {2L, -1L, 99'999'999'999L}) {
        config.Write("/Sites/siteChoice", choice);
        Open();
        EXPECT_EQ(dialog->GetSelectedSiteType(), vynSITE_TYPE_REMOTE);
        // Compared with "saved" and not with an empty text, as an earlier test may have left a
        // name in the process.
        EXPECT_NE(Field(vynLoginUI::ID_USERNAME).GetValue(), "saved");
    }
    EXPECT_THAT(log.Messages(), ElementsAre("_GetDefaultLoginInfo: Unknown site choice [2].",
                                            "_GetDefaultLoginInfo: Unknown site choice [-1].",
                                            "_GetDefaultLoginInfo: Unknown site choice "
                                            "[99999999999]."));
}

TEST_F(Login, TheDialogGrowsForTheServerAddressAndShrinksBackWithoutIt)
{
    Open();
    ASSERT_TRUE(support::ShowAndWait(*dialog));
    const wxSize compact = dialog->GetClientSize();
    const wxCollapsiblePane& pane = *support::FindChild<wxCollapsiblePane>(*dialog);
    // The arrow, at the left end of the closed pane.
    const wxPoint header =
        pane.GetScreenPosition() + wxPoint(pane.GetSize().y / 2, pane.GetSize().y / 2);

    ASSERT_TRUE(support::InputAt(header, {"click", "1"}));
    EXPECT_TRUE(support::WaitUntil([&] { return dialog->GetClientSize().y > compact.y; }));
    EXPECT_TRUE(pane.IsExpanded());

    // The same point works again because the header stays in place when the pane opens below it.
    ASSERT_TRUE(support::InputAt(header, {"click", "1"}));
    EXPECT_TRUE(support::WaitUntil([&] { return dialog->GetClientSize() == compact; }))
        << dialog->GetClientSize().y << " instead of " << compact.y;
}

} // namespace
