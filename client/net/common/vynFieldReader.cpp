/*
 * Cuts a text into fields at a delimiter: with commas, "a,,b,," gives a, an empty field and b, or
 * just a and b when empty fields are skipped.
 */
#include "net/common/vynFieldReader.h"

#include "core/game/vynUtil.h"

#include <algorithm>

vynFieldReader::vynFieldReader(const wxString& text, char delimiter, Empty emptyFields)
    : m_text(text),
      m_delimiter(delimiter),
      m_emptyFields(emptyFields)
{
    // With the end trimmed, HasMore promises a field even when empty ones are skipped.
    const std::size_t last = m_text.find_last_not_of(m_delimiter);
    m_text.Truncate(last == wxString::npos ? 0 : last + 1);
}

wxString vynFieldReader::GetNext()
{
    if (!HasMore())
        return {};

    const std::size_t start = m_emptyFields == Empty::Skip
                                  ? m_text.find_first_not_of(m_delimiter, m_position)
                                  : m_position;
    // Without a further delimiter the field ends with the text, and m_position lands past its
    // length.
    const std::size_t end = std::min(m_text.find(m_delimiter, start), m_text.length());
    m_position = end + 1;
    return m_text.substr(start, end - start);
}

int vynFieldReader::GetNextInt()
{
    return vynUtil::StringToInt(GetNext());
}

std::list<wxString> vynFieldReader::GetRest()
{
    std::list<wxString> fields;
    while (HasMore())
        fields.push_back(GetNext());
    return fields;
}
