#pragma once

#include "core/game/vynTypes.h"

#include <wx/xml/xml.h>

#include <list>

/// The XML file of one saved game: the table's id, the moves, the side to move and the pieces.
class vynSavedTable
{
public:
    explicit vynSavedTable(const wxString& path);
    virtual ~vynSavedTable() = default;

    /// Logs nothing. On failure a file that was at the path stays as it was.
    bool SaveGameState(const wxString& tableId, const std::list<vynMove>& moves,
                       const std::list<vynPieceInfo>& pieces, vynColor nextColor);

    /// True when the file holds all three sections. The move texts are not tested here.
    bool LoadGameState(std::list<wxString>& moves, std::list<vynPieceInfo>& pieces,
                       vynColor& nextColor);

private:
    bool _ReadDocument();
    bool _WriteDocument() const;
    static void _LoadMoves(const wxXmlNode& element, std::list<wxString>& moves);
    static void _LoadPieces(const wxXmlNode& element, std::list<vynPieceInfo>& pieces);

    wxString m_path;
    wxXmlDocument m_document;
};
