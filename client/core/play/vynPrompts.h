#pragma once

#include <wx/string.h>

class vynLocalPlayer;

/// A private chat window, as its local player sees it. When the user closes the window, it calls
/// vynLocalPlayer::OnPrivateChatWindowClosed.
class vynChatView
{
public:
    virtual void ShowView() = 0;
    virtual void OnMessageFrom(const wxString& senderId, const wxString& message) = 0;

    /// The player is going: the window destroys itself and never calls the player again.
    virtual void DestroyView() = 0;

protected:
    virtual ~vynChatView() = default;
};

/// How players and sites address the user outside any table. Main thread only.
class vynPrompts
{
public:
    enum class Icon
    {
        Information,
        Warning,
        Error
    };

    /// A modal box with an OK button. Events are handled while it is open, so any site, player or
    /// table, the caller included, may have been deleted by the time it returns.
    virtual void ShowMessage(const wxString& text, const wxString& caption, Icon icon) = 0;

    /// A new, hidden chat window between the player and another one.
    virtual vynChatView* CreateChatWindow(const wxString& title, vynLocalPlayer& player,
                                          const wxString& otherId) = 0;

protected:
    virtual ~vynPrompts() = default;
};
