#pragma once

#include <wx/string.h>

#include <list>

/// Reads the fields of a server's text one by one. Delimiters at the text's end make no field.
/// Unlike wxStringTokenizer it takes linear time, whatever runs of delimiters a server sends.
class vynFieldReader
{
public:
    enum class Empty
    {
        Keep,
        Skip
    };

    vynFieldReader(const wxString& text, char delimiter, Empty emptyFields);

    bool HasMore() const { return m_position < m_text.length(); }

    /// The empty text once the fields have run out.
    wxString GetNext();

    /// 0 for a field that is missing or no number.
    int GetNextInt();

    std::list<wxString> GetRest();

private:
    wxString m_text;
    std::size_t m_position = 0;
    char m_delimiter;
    Empty m_emptyFields;
};
