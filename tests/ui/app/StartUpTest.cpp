// What the program makes of its stored placement and language.

#include "support/LogCapture.h"
#include "ui/app/vynLanguages.h"
#include "ui/app/vynPlacement.h"

#include <gmock/gmock.h>
#include <wx/intl.h>

namespace {

// The display reaches from x 1920 to 3200 and from y 30 to 830. A frame of 800 by 600 can
// therefore start at 2400, 230 at the latest, which is where 2500, 300 is moved to. A frame larger
// than the display becomes the display itself, and a size of 0 by -5 is raised to 400 by 300 with
// its position kept.
TEST(Placement, AFrameIsBroughtWhollyOntoItsDisplay)
{
    // A second display, with a panel along its top.
    const wxRect display(1920, 30, 1280, 800);
    const struct
    {
        const char* what;
        wxRect frame;
        wxRect expected;
    } rows[] = {
        {"first start", vynPlacement::DefaultFrame(display), {1920, 30, 840, 650}},
        {"fits to the pixel", {2400, 230, 800, 600}, {2400, 230, 800, 600}},
        {"grown over the edge", {2500, 300, 800, 600}, {2400, 230, 800, 600}},
        {"title under the panel", {0, 0, 800, 600}, {1920, 30, 800, 600}},
        {"from a larger display", {2000, 100, 3000, 2000}, display},
        {"no size", {2000, 100, 0, -5}, {2000, 100, 400, 300}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(vynPlacement::FitFrame(row.frame, display), row.expected) << row.what;
}

TEST(Languages, EachComesBackFromItsStoredNameAndOnlyJunkIsReported)
{
    support::LogCapture log;
    for (const vynLanguageInfo& language : vynLanguages::GetList())
        EXPECT_EQ(vynLanguages::FromName(vynLanguages::ToName(language.code)), language.code);

    EXPECT_EQ(vynLanguages::FromName("French"), wxLANGUAGE_FRENCH);
    EXPECT_EQ(vynLanguages::FromName(""), wxLANGUAGE_UNKNOWN);
    EXPECT_EQ(vynLanguages::FromName("junk"), wxLANGUAGE_UNKNOWN);
    // The empty name gives the same result as junk but no message. The match is exact, so the
    // round trip above must not have logged anything either.
    EXPECT_THAT(log.Messages(), testing::ElementsAre("Unknown language setting [junk]."));
}

TEST(Languages, ALanguageWithoutACatalogIsReportedOnce)
{
    support::LogCapture log;
    wxLocale locale;
    // Holds only while no vynmarch catalog for Welsh can be found on the machine. A second message
    // would fail the match below.
    vynLanguages::Activate(wxLANGUAGE_WELSH, locale);
    EXPECT_THAT(log.Messages(), testing::ElementsAre("Fail to find/load the [vynmarch] catalog."));
}

} // namespace
