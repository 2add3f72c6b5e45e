#pragma once

#include "core/site/vynSiteViews.h"
#include "platform/vynOwnedModal.h"

#include <wx/dialog.h>

class wxConfigBase;
class wxListEvent;
class wxSizer;

/// The modal list of a server's tables. It only collects the user's choice, on which the site acts.
/// The site shows it once and destroys it; it remembers its place and size. Main thread only.
class vynTablesDialog : public wxDialog, public vynTablesView
{
public:
    enum : int
    {
        ID_BUTTON_JOIN = 100,
        ID_BUTTON_NEW,
        ID_BUTTON_REFRESH
    };

    /// The flags are vynSiteAction bits. The configuration must outlive the dialog.
    vynTablesDialog(wxWindow* parent, wxConfigBase& config, wxWindowID id, const wxString& title,
                    const vynNetworkTableInfoList& tables, unsigned int actionFlags);

    int ShowModalView() override;
    /// Exactly as the server sent it.
    wxString GetSelectedId() const override { return m_selectedId; }
    void OnSiteDeleted() override;
    void DestroyView() override;

private:
    void OnButtonJoin(wxCommandEvent& event);
    void OnButtonNew(wxCommandEvent& event);
    void OnButtonRefresh(wxCommandEvent& event);
    void OnButtonClose(wxCommandEvent& event);
    void OnListItemDClick(wxListEvent& event);

    /// The list control, which holds the rows.
    class TablesList;

    void _FitColumns();
    wxSizer* _CreateButtons();

    void _OnDialogClosed(CommandId result);

    void _ApplyDefaultLayout();
    void _SaveDefaultLayout();

    /// The order of the rows: by their numbers, ascending.
    static int _CompareTablesCallBack(int number1, int number2);

    wxConfigBase& m_config;
    TablesList* m_list;
    wxString m_selectedId;
    unsigned int m_actionFlags;
    vynOwnedModal m_modal{*this};

    wxDECLARE_EVENT_TABLE();
};
