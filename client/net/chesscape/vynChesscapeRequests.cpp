/*
 * Turns a request into the command texts that a Chesscape server reads, and frames such a text for
 * the wire. EncodeRequest picks a builder by the request's type; the builder reads the request's
 * named parameters and returns commands as lists of fields. Only when no field holds a framing
 * byte are the fields joined with DLE into texts. Framing is a separate step for one text at a
 * time, and nothing here keeps state between calls.
 */
#include "net/chesscape/vynChesscapeRequests.h"

#include "core/game/vynUtil.h"
#include "net/chesscape/vynChesscapeFramer.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace chesscape {
namespace {

/// The fields of one command. The first is the command word, "?" and the first argument.
using Command = std::vector<wxString>;
using Commands = std::vector<Command>;

wxString Milliseconds(int seconds)
{
    // The type makes the product 64 bits wide: 3,000,000 seconds give 3,000,000,000, which a
    // 32-bit int cannot hold.
    constexpr long long PER_SECOND = 1000;
    return std::to_wstring(seconds * PER_SECOND);
}

void AddSeatCommand(vynColor color, Commands& commands)
{
    if (color == vynCOLOR_RED)
        commands.push_back(Command{"tCmd?RedSeat"});
    else if (color == vynCOLOR_BLACK)
        commands.push_back(Command{"tCmd?BlkSeat"});
}

Commands Login(const vynRequest& request)
{
    const wxString playerId = request.GetParameter("pid");
    // Ids that start with "Guest#" log in by name alone; a password is sent just for the others.
    if (playerId.StartsWith("Guest#"))
        return {Command{"gLogin?0", playerId}};
    return {Command{"uLogin?0", playerId, request.GetParameter("password")}};
}

Commands Logout()
{
    return {Command{"logout?"}};
}

Commands Move(const vynRequest& request)
{
    const int secondsLeft = vynUtil::StringToInt(request.GetParameter("game_time"));
    Commands commands{
        Command{"tCmd?Move", request.GetParameter("move"), Milliseconds(secondsLeft)}};

    const vynGameStatus status = vynUtil::StringToGameStatus(request.GetParameter("status"));
    // The win is reported after the move that brought it, with one word for either color.
    if (status == vynGAME_STATUS_RED_WIN || status == vynGAME_STATUS_BLACK_WIN)
        commands.push_back(Command{"tCmd?Winner"});
    return commands;
}

Commands New()
{
    return {Command{"create?com.chesscape.server.xiangqi.TableHandler", "0"}};
}

Commands Join(const vynRequest& request)
{
    const vynColor color = vynUtil::StringToColor(request.GetParameter("color"));
    Commands commands;
    // Someone not yet at the table must join before taking a seat, so table 12 and red give
    // "join?12" and then "tCmd?RedSeat". Once joined, a color sends the seat command alone, and no
    // color means standing up.
    if (request.GetParameter("joined") != '1')
        commands.push_back(Command{"join?" + request.GetParameter("tid")});
    else if (color == vynCOLOR_NONE)
        commands.push_back(Command{"tCmd?StandUp"});
    AddSeatCommand(color, commands);
    return commands;
}

Commands Leave()
{
    return {Command{"closeTable?"}};
}

Commands Update(const vynRequest& request)
{
    const vynTimeInfo time = vynUtil::StringToTimeInfo(request.GetParameter("itimes"));
    const wxString gameTime = Milliseconds(time.nGame);
    // The server's flag is the inverse of ours: rated "1" is sent as "0", and anything else as
    // "1".
    const wxString unrated = request.GetParameter("rated") == '1' ? "0" : "1";

    // The game time fills three fields: nGame 1200 and nFree 20 are sent as 1200000, 20000,
    // 1200000 and 1200000.
    Commands commands{Command{"tCmd?UpdateGame", "0", unrated, "T", gameTime,
                              Milliseconds(time.nFree), gameTime, gameTime}};
    AddSeatCommand(vynUtil::StringToColor(request.GetParameter("color")), commands);
    return commands;
}

Commands Resign()
{
    return {Command{"tCmd?Resign"}};
}

Commands Draw(const vynRequest& request)
{
    const wxString answer = request.GetParameter("draw_response");
    if (answer.empty())
        return {Command{"tCmd?OfferDraw"}};
    if (answer == '1')
        return {Command{"tCmd?AcceptDraw"}};
    // An empty list, unlike the nullopt of CommandsFor, is a success: the caller gets vynRC_OK and
    // no texts.
    return {};
}

Commands Invite(const vynRequest& request)
{
    return {Command{"tCmd?Invite", request.GetParameter("oid")}};
}

Commands GetPlayerInfo(const vynRequest& request)
{
    return {Command{"playerInfo?" + request.GetParameter("oid")}};
}

Commands UpdateStatus(const vynRequest& request)
{
    return {Command{"updateStatus?" + request.GetParameter("status")}};
}

Commands SendMessage(const vynRequest& request)
{
    const wxString receiverId = request.GetParameter("oid");
    if (receiverId.empty())
        return {Command{"tMsg?" + request.GetParameter("msg")}};
    return {Command{"iMsg?" + receiverId, request.GetParameter("msg")}};
}

std::optional<Commands> CommandsFor(const vynRequest& request)
{
    switch (request.type) {
    case vynREQUEST_LOGIN:
        return Login(request);
    case vynREQUEST_LOGOUT:
        return Logout();
    case vynREQUEST_MOVE:
        return Move(request);
    case vynREQUEST_NEW:
        return New();
    case vynREQUEST_JOIN:
        return Join(request);
    case vynREQUEST_LEAVE:
        return Leave();
    case vynREQUEST_UPDATE:
        return Update(request);
    case vynREQUEST_RESIGN:
        return Resign();
    case vynREQUEST_DRAW:
        return Draw(request);
    case vynREQUEST_INVITE:
        return Invite(request);
    case vynREQUEST_PLAYER_INFO:
        return GetPlayerInfo(request);
    case vynREQUEST_PLAYER_STATUS:
        return UpdateStatus(request);
    case vynREQUEST_MSG:
        return SendMessage(request);
    default:
        return std::nullopt;
    }
}

bool HoldsFramingByte(const wxString& field)
{
    // The zero ends the array as a C string, which is how find_first_of knows its length.
    constexpr char FRAMING_BYTES[] = {STX, ETX, DLE, '\0'};
    return field.find_first_of(FRAMING_BYTES) != wxString::npos;
}

wxString TextOf(const Command& command)
{
    wxString text;
    for (const wxString& field : command)
        text << field << DLE;
    // The builders give each command at least one field, so there is a last DLE to drop.
    return text.RemoveLast();
}

} // namespace

vynResult EncodeRequest(const vynRequest& request, std::vector<wxString>& commandTexts)
{
    commandTexts.clear();
    const std::optional<Commands> commands = CommandsFor(request);
    if (!commands)
        return vynRC_NOT_SUPPORTED;

    // All commands are checked before one is written, so an error leaves commandTexts empty. A DLE
    // inside a chat message would otherwise split it into two fields.
    for (const Command& command : *commands) {
        if (std::any_of(command.begin(), command.end(), HoldsFramingByte))
            return vynRC_ERR;
    }
    std::transform(commands->begin(), commands->end(), std::back_inserter(commandTexts), TextOf);
    return vynRC_OK;
}

wxString Frame(const wxString& commandText)
{
    return wxString() << STX << DLE << commandText << DLE << ETX;
}

} // namespace chesscape
