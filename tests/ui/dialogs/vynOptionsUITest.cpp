/*
 * Opens the options sheet with its fields preset to valid and odd values, then checks what the
 * controls show, what is logged and what is written back. The fields are set before Create, which
 * fills the controls from them; later changes in the controls flow back into the same fields.
 */
#include "ui/dialogs/vynOptionsUI.h"

#include "support/LogCapture.h"
#include "support/Windows.h"

#include <gmock/gmock.h>
#include <wx/bookctrl.h>
#include <wx/clrpicker.h>
#include <wx/listbox.h>

namespace {

// These must match the ids the sheet gives its controls, since the tests find the controls by
// them.
constexpr int ID_FOREGROUND = 10011;
constexpr int ID_PIECE_SETS = 10012;

TEST(OptionsSheet, OnlyAValidRememberedPageIsShownAndTracked)
{
    const struct
    {
        int remembered;
        int shown;
        int afterTurningToTheBoard;
    } rows[] = {{0, 0, 1}, {2, 2, 1}, {3, 0, 3}, {-1, 0, -1}};

    for (const auto& row : rows) {
        vynOptionsUI sheet;
        sheet.m_pieceSet = "1";
        sheet.m_currentPage = row.remembered;
        sheet.Create(nullptr, wxID_ANY, {});
        EXPECT_EQ(sheet.GetBookCtrl()->GetSelection(), row.shown);
        sheet.GetBookCtrl()->SetSelection(1);
        EXPECT_EQ(sheet.m_currentPage, row.afterTurningToTheBoard);
    }
}

TEST(OptionsSheet, ShowsOddValuesAndReportsEachMissingPictureOnce)
{
    support::LogCapture log;
    vynOptionsUI sheet;
    sheet.m_currentPage = 1;
    sheet.m_pieceSet = "old/path/symbols";
    sheet.m_foregroundColor = "no colour";
    sheet.Create(nullptr, wxID_ANY, {});
    ASSERT_TRUE(support::ShowAndWait(sheet));
    // Painting must not report the missing pictures again: the log has to hold exactly two
    // messages.
    sheet.Update();

    EXPECT_EQ(support::FindChild<wxListBox>(sheet, ID_PIECE_SETS)->GetStringSelection(), "symbols");
    EXPECT_THAT(log.Messages(), testing::ElementsAre(testing::HasSubstr("relephant.png"),
                                                     testing::HasSubstr("belephant.png")));

    auto* picker = support::FindChild<wxColourPickerCtrl>(sheet, ID_FOREGROUND);
    EXPECT_EQ(picker->GetColour(), *wxBLACK);
    wxColourPickerEvent choice(picker, ID_FOREGROUND, wxColour(1, 20, 255));
    picker->ProcessWindowEvent(choice);
    EXPECT_EQ(sheet.m_foregroundColor, "rgb(1, 20, 255)");
}

} // namespace
