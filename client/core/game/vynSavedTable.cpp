#include "core/game/vynSavedTable.h"

#include "core/game/vynUtil.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/tokenzr.h>
#include <wx/wfstream.h>

#include <memory>

namespace {

constexpr char ELEMENT_TABLE[] = "TABLE";
constexpr char ELEMENT_MOVES[] = "Moves";
constexpr char ELEMENT_NEXT_COLOR[] = "NextColor";
constexpr char ELEMENT_PIECES[] = "Pieces";

constexpr char ATTRIBUTE_ID[] = "id";
constexpr char ATTRIBUTE_VALUE[] = "value";
constexpr char ATTRIBUTE_COLOR[] = "Color";
// These two say the reverse of what they hold, and stored files depend on it.
constexpr char ATTRIBUTE_X[] = "Row";
constexpr char ATTRIBUTE_Y[] = "Col";

constexpr char MOVE_SEPARATOR[] = "/";
constexpr int INDENTATION = 1;

// Room for 25,000 moves. The toolkit frees nested elements recursively, and a file of this size
// cannot nest them deeply enough to overflow the stack.
constexpr wxFileOffset MAX_FILE_BYTES = 128 * 1024;

wxXmlNode& AddElement(wxXmlNode& parent, const wxString& name)
{
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    parent.AddChild(element);
    return *element;
}

bool IsXmlCharacter(wxUint32 code)
{
    return code == '\t' || code == '\n' || code == '\r' || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

/// XML cannot carry most control characters, not even escaped, and a file that held one could not
/// be read back. A server may put anything into a table's id, which is written but never read.
wxString WithoutForeignCharacters(const wxString& text)
{
    wxString kept;
    for (const wxUniChar character : text) {
        if (IsXmlCharacter(character.GetValue()))
            kept += character;
    }
    return kept;
}

wxString JoinMoves(const std::list<vynMove>& moves)
{
    wxString text;
    for (const vynMove& move : moves)
        text << (text.empty() ? "" : MOVE_SEPARATOR) << move.ToString();
    return text;
}

// Renaming a new file into place, unlike writing to the old one, would cut a link off from its file
// and would pay no heed to write protection.

wxString FollowLink(const wxString& path)
{
    wxFileName name(path);
    const wxFileName target = name.ResolveLink();
    return target.IsOk() ? target.GetFullPath() : path;
}

bool IsReplaceable(const wxString& path)
{
    return !wxFileName::Exists(path) || wxFileName::IsFileWritable(path);
}

} // namespace

vynSavedTable::vynSavedTable(const wxString& path) : m_path(path) {}

bool vynSavedTable::SaveGameState(const wxString& tableId, const std::list<vynMove>& moves,
                                  const std::list<vynPieceInfo>& pieces, vynColor nextColor)
{
    auto root = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, ELEMENT_TABLE);
    root->AddAttribute(ATTRIBUTE_ID, WithoutForeignCharacters(tableId));
    AddElement(*root, ELEMENT_MOVES).AddAttribute(ATTRIBUTE_VALUE, JoinMoves(moves));
    AddElement(*root, ELEMENT_NEXT_COLOR)
        .AddAttribute(ATTRIBUTE_VALUE, vynUtil::ColorToString(nextColor));

    wxXmlNode& piecesElement = AddElement(*root, ELEMENT_PIECES);
    for (const vynPieceInfo& piece : pieces) {
        wxXmlNode& element = AddElement(piecesElement, vynUtil::PieceToString(piece.type));
        element.AddAttribute(ATTRIBUTE_COLOR, vynUtil::ColorToString(piece.color));
        element.AddAttribute(ATTRIBUTE_X, vynUtil::IntToString(piece.position.x));
        element.AddAttribute(ATTRIBUTE_Y, vynUtil::IntToString(piece.position.y));
    }

    m_document = wxXmlDocument();
    m_document.SetRoot(root.release());
    return _WriteDocument();
}

bool vynSavedTable::LoadGameState(std::list<wxString>& moves, std::list<vynPieceInfo>& pieces,
                                  vynColor& nextColor)
{
    if (!_ReadDocument()) {
        wxLogWarning("%s: Fail to load the content of file [%s].", __func__, m_path);
        return false;
    }
    if (m_document.GetRoot()->GetName() != ELEMENT_TABLE) {
        wxLogWarning("%s: Need to save game id first as a root.", __func__);
        return false;
    }

    moves.clear();
    pieces.clear();
    bool hasMoves = false;
    bool hasNextColor = false;
    bool hasPieces = false;
    for (const auto* child = m_document.GetRoot()->GetChildren(); child; child = child->GetNext()) {
        if (child->GetName() == ELEMENT_MOVES) {
            _LoadMoves(*child, moves);
            hasMoves = true;
        } else if (child->GetName() == ELEMENT_NEXT_COLOR) {
            nextColor = vynUtil::StringToColor(child->GetAttribute(ATTRIBUTE_VALUE));
            hasNextColor = true;
        } else if (child->GetName() == ELEMENT_PIECES) {
            _LoadPieces(*child, pieces);
            hasPieces = true;
        }
    }
    return hasMoves && hasNextColor && hasPieces;
}

bool vynSavedTable::_ReadDocument()
{
    wxFileInputStream file(m_path);
    if (!file.IsOk() || file.GetLength() > MAX_FILE_BYTES)
        return false;
    return m_document.Load(file, "UTF-8") && m_document.GetRoot() != nullptr;
}

bool vynSavedTable::_WriteDocument() const
{
    const wxLogNull callerReportsFailure;

    // One write of the finished text is the only way to learn of a short write: the document's
    // many small ones do not notice them.
    wxMemoryOutputStream text;
    if (!m_document.Save(text, INDENTATION))
        return false;

    wxTempFile file;
    const wxString target = FollowLink(m_path);
    return IsReplaceable(target) && file.Open(target) &&
           file.Write(text.GetOutputStreamBuffer()->GetBufferStart(), text.GetSize()) &&
           file.Flush() && file.Commit();
}

void vynSavedTable::_LoadMoves(const wxXmlNode& element, std::list<wxString>& moves)
{
    wxStringTokenizer texts(element.GetAttribute(ATTRIBUTE_VALUE), MOVE_SEPARATOR, wxTOKEN_STRTOK);
    while (texts.HasMoreTokens())
        moves.push_back(texts.GetNextToken());
}

void vynSavedTable::_LoadPieces(const wxXmlNode& element, std::list<vynPieceInfo>& pieces)
{
    for (const auto* child = element.GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        pieces.push_back({vynUtil::StringToPiece(child->GetName()),
                          vynUtil::StringToColor(child->GetAttribute(ATTRIBUTE_COLOR)),
                          {vynUtil::StringToInt(child->GetAttribute(ATTRIBUTE_X)),
                           vynUtil::StringToInt(child->GetAttribute(ATTRIBUTE_Y))}});
    }
}
