/*
 * Shows messages and creates the chat, progress and tables windows, all with the main frame as
 * their parent. ShowMessage first bounds the text with FitToScreen and returns when the box has
 * been answered. The Create methods return a new window as the interface its user works with. No
 * pointer to it is kept here, so the caller has to hold on to it.
 */
#include "ui/app/vynSiteWindows.h"

#include "net/dialogs/vynTablesDialog.h"
#include "ui/dialogs/vynProgressDialog.h"
#include "ui/panels/vynChatWindow.h"

#include <wx/msgdlg.h>
#include <wx/wxcrt.h>

namespace {

constexpr std::size_t MAX_MESSAGE_LENGTH = 1000;
constexpr std::size_t MAX_WORD_LENGTH = 60;

/// A message box grows with its text, which may be a stranger's, and wraps only between words.
wxString FitToScreen(const wxString& text)
{
    // Cuts the text to its maximum length and puts a blank into any longer run without white
    // space. A run of 130 letters comes out as pieces of 60, 60 and 10.
    wxString fitted;
    std::size_t wordLength = 0;
    for (const wxUniChar letter : text.Left(MAX_MESSAGE_LENGTH)) {
        wordLength = wxIsspace(letter) ? 0 : wordLength + 1;
        if (wordLength > MAX_WORD_LENGTH) {
            fitted += ' ';
            // The letter that did not fit is the first of the next piece.
            wordLength = 1;
        }
        fitted += letter;
    }
    // The original length decides, since the inserted blanks can make the result longer than the
    // limit. The dots are added on top of it.
    return text.length() > MAX_MESSAGE_LENGTH ? fitted + "..." : fitted;
}

long StyleOf(vynPrompts::Icon icon)
{
    switch (icon) {
    case vynPrompts::Icon::Information:
        return wxICON_INFORMATION;
    case vynPrompts::Icon::Warning:
        return wxICON_WARNING;
    case vynPrompts::Icon::Error:
        return wxICON_ERROR;
    }
    // Reached only by a value outside the enumeration; the box then has no icon.
    return wxICON_NONE;
}

} // namespace

void vynSiteWindows::ShowMessage(const wxString& text, const wxString& caption, Icon icon)
{
    wxMessageBox(FitToScreen(text), caption, wxOK | StyleOf(icon), &m_frame);
}

vynChatView* vynSiteWindows::CreateChatWindow(const wxString& title, vynLocalPlayer& player,
                                              const wxString& otherId)
{
    return new vynChatWindow(&m_frame, title, player, otherId);
}

vynProgressView* vynSiteWindows::CreateProgressDialog(const wxString& title,
                                                      const wxString& message, int maximum)
{
    return new vynProgressDialog(title, message, maximum, &m_frame);
}

vynTablesView* vynSiteWindows::CreateTablesDialog(const wxString& title,
                                                  const vynNetworkTableInfoList& tables,
                                                  unsigned int actionFlags)
{
    return new vynTablesDialog(&m_frame, m_config, wxID_ANY, title, tables, actionFlags);
}
