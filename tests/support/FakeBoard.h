#pragma once

#include "core/play/vynTable.h"
#include "core/play/vynTableView.h"

#include <functional>
#include <string>
#include <vector>

namespace support {

/// A board view without a window. Like the real one it plays every move on the table's referee;
/// every call that it gets becomes a line of `events`, such as "join ann 1500 Red" or "move 1747".
class FakeBoard : public vynTableView
{
public:
    explicit FakeBoard(vynTable& table) : m_table(table) {}
    ~FakeBoard() override = default;

    /// The user makes a move; false when the referee refuses it.
    bool Play(const wxString& moveText, const vynTimeInfo& moverTime = {});

    /// The same without telling the table, as when the user plays both sides.
    bool PlaySilently(const wxString& moveText);

    /// The texts of the moves on the board.
    std::vector<std::string> Moves() const;

    bool Saw(const std::string& event) const;

    void OnPlayerJoin(const vynPlayerInfo& player, vynColor color) override;
    void OnPlayerLeave(const wxString& playerId) override;
    void OnPlayerScore(const wxString& playerId, int score) override;
    void OnNewMove(const wxString& moveText) override;
    void OnPastMoves(const std::list<wxString>& moveTexts) override;
    void OnGameOver(vynGameStatus status, const wxString& reason) override;
    void OnGameReset() override;
    void OnTableUpdate() override;
    void OnDrawRequest(const wxString& playerId, bool askUser) override;
    void OnWallOutput(const wxString& message, const wxString& senderId, bool isPublic) override;
    void OnSystemOutput(const wxString& message) override;
    void CloseView() override;

    std::vector<std::string> events;

    /// Runs where the real view would have its draw question open.
    std::function<void()> whileDrawQuestionOpen;

private:
    void _Record(const wxString& event);

    vynTable& m_table;
};

} // namespace support
