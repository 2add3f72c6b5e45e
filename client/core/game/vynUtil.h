// Keyword texts and other small conversions. All but GenerateRandomNumber may run on any thread.
// The image functions of this namespace are in ui/vynImages.h.
#pragma once

#include "core/game/vynTypes.h"

#include <string>

namespace vynUtil {

// Keywords are exact and case-sensitive. A value without one gives "UNKNOWN"; a text that is none
// gives the enumeration's unknown or invalid value.

wxString ColorToString(vynColor color);
vynColor StringToColor(const wxString& text);

/// The chariot's keyword is "ROOT"; saved games depend on it.
wxString PieceToString(vynPieceType type);
/// Looks at the first character only.
vynPieceType StringToPiece(const wxString& text);

wxString GameStatusToString(vynGameStatus status);
vynGameStatus StringToGameStatus(const wxString& text);

wxString GameTypeToString(vynGameType type);

wxString RequestTypeToString(vynRequestType type);
vynRequestType StringToRequestType(const wxString& text);

const char* ResultToStr(vynResult result);

/// Reads a number as atoi does (white space, a sign, then digits up to the first other character;
/// 0 without any), but saturates where atoi would overflow.
int StringToInt(const wxString& text);
wxString IntToString(int value);

/// Game, move and free time, such as "1200/240/20". Missing fields read as 0.
wxString TimeInfoToString(const vynTimeInfo& time);
vynTimeInfo StringToTimeInfo(const wxString& text);

/// Minutes and seconds, such as "1:05".
wxString FormatTime(int seconds);

/// Escapes the three characters that the servers' protocols reserve: "%", "&" and ";".
wxString EscapeURL(const wxString& text);
wxString UnescapeURL(const wxString& text);

/// The position text that engine plug-ins read; see AIEngineLib.h.
std::string vynGameStateToFEN(const vynGameState& state);

/// A folder of the data directory, ending in "/".
wxString GetPath(vynResourceType type);

/// A number from 1 to max. Main thread only.
int GenerateRandomNumber(unsigned int max);

/// Decodes UTF-8; bytes that are not UTF-8 give the empty text.
wxString std2wx(const std::string& text);
/// Encodes for the current locale; meant for move texts and host names.
std::string wx2std(const wxString& text);

} // namespace vynUtil
