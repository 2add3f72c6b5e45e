#include "net/chesscape/vynChesscapeRequests.h"

#include "core/game/vynUtil.h"
#include "net/chesscape/vynChesscapeFramer.h"

#include <algorithm>
#include <optional>

namespace chesscape {
namespace {

/// The fields of one command. The first is the command word, "?" and the first argument.
using Command = std::vector<wxString>;
using Commands = std::vector<Command>;

wxString Milliseconds(int seconds)
{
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
    if (playerId.StartsWith("Guest#"))
        return {Command{"gLogin?0", playerId}};
    return {Command{"uLogin?0", playerId, request.GetParameter("password")}};
}

Commands Move(const vynRequest& request)
{
    const int secondsLeft = vynUtil::StringToInt(request.GetParameter("game_time"));
    Commands commands{
        Command{"tCmd?Move", request.GetParameter("move"), Milliseconds(secondsLeft)}};

    const vynGameStatus status = vynUtil::StringToGameStatus(request.GetParameter("status"));
    if (status == vynGAME_STATUS_RED_WIN || status == vynGAME_STATUS_BLACK_WIN)
        commands.push_back(Command{"tCmd?Winner"});
    return commands;
}

Commands Join(const vynRequest& request)
{
    const vynColor color = vynUtil::StringToColor(request.GetParameter("color"));
    Commands commands;
    if (request.GetParameter("joined") != '1')
        commands.push_back(Command{"join?" + request.GetParameter("tid")});
    else if (color == vynCOLOR_NONE)
        commands.push_back(Command{"tCmd?StandUp"});
    AddSeatCommand(color, commands);
    return commands;
}

Commands Update(const vynRequest& request)
{
    const vynTimeInfo time = vynUtil::StringToTimeInfo(request.GetParameter("itimes"));
    const wxString gameTime = Milliseconds(time.nGame);
    const wxString unrated = request.GetParameter("rated") == '1' ? "0" : "1";

    Commands commands{Command{"tCmd?UpdateGame", "0", unrated, "T", gameTime,
                              Milliseconds(time.nFree), gameTime, gameTime}};
    AddSeatCommand(vynUtil::StringToColor(request.GetParameter("color")), commands);
    return commands;
}

Commands Draw(const vynRequest& request)
{
    const wxString answer = request.GetParameter("draw_response");
    if (answer.empty())
        return {Command{"tCmd?OfferDraw"}};
    if (answer == '1')
        return {Command{"tCmd?AcceptDraw"}};
    return {};
}

Commands Message(const vynRequest& request)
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
        return Commands{Command{"logout?"}};
    case vynREQUEST_MOVE:
        return Move(request);
    case vynREQUEST_NEW:
        return Commands{Command{"create?com.chesscape.server.xiangqi.TableHandler", "0"}};
    case vynREQUEST_JOIN:
        return Join(request);
    case vynREQUEST_LEAVE:
        return Commands{Command{"closeTable?"}};
    case vynREQUEST_UPDATE:
        return Update(request);
    case vynREQUEST_RESIGN:
        return Commands{Command{"tCmd?Resign"}};
    case vynREQUEST_DRAW:
        return Draw(request);
    case vynREQUEST_INVITE:
        return Commands{Command{"tCmd?Invite", request.GetParameter("oid")}};
    case vynREQUEST_PLAYER_INFO:
        return Commands{Command{"playerInfo?" + request.GetParameter("oid")}};
    case vynREQUEST_PLAYER_STATUS:
        return Commands{Command{"updateStatus?" + request.GetParameter("status")}};
    case vynREQUEST_MSG:
        return Message(request);
    default:
        return std::nullopt;
    }
}

bool HoldsFramingByte(const wxString& field)
{
    constexpr char FRAMING_BYTES[] = {STX, ETX, DLE, '\0'};
    return field.find_first_of(FRAMING_BYTES) != wxString::npos;
}

wxString Frame(const Command& command)
{
    wxString frame;
    frame << STX << DLE;
    for (const wxString& field : command)
        frame << field << DLE;
    return frame << ETX;
}

} // namespace

vynResult EncodeRequest(const vynRequest& request, std::vector<wxString>& frames)
{
    frames.clear();
    const std::optional<Commands> commands = CommandsFor(request);
    if (!commands)
        return vynRC_NOT_SUPPORTED;

    for (const Command& command : *commands) {
        if (std::any_of(command.begin(), command.end(), HoldsFramingByte))
            return vynRC_ERR;
    }
    std::transform(commands->begin(), commands->end(), std::back_inserter(frames), Frame);
    return vynRC_OK;
}

} // namespace chesscape
