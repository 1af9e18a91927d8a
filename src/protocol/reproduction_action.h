#pragma once

#include <QString>
#include <array>

#include "rules/te.h"

// Any other number may arrive too.
enum class CommandType : int { Te, Resign, Retry, Message, KomaSelect, Densho };

// One thing that a player tells the other, and its text: "player index,type,payload", as in
// "0,0,33430#1#1#0".
struct ReproductionAction {
    static constexpr char SplitChar = ',';
    static constexpr char TeSplitChar = '#';
    static constexpr int MaxSplit = 10;

    enum ParseResult {
        Parsed = 0,
        Empty = 1,
        TooManyParts = 2,
        BadPlayerIndex = 3,
        BadCommandType = 4,
        BadRetry = 7,
        BadMessage = 8,
        BadKomaSelect = 9,
        BadMove = 99
    };

    int playerIndex = -1;
    CommandType commandType = CommandType::Te;
    Te te;
    int turn = 0;   // counts the move itself
    int error = 0;  // 1 marks a move that does not fit the game
    int messageId = 0;
    bool isRetry = false;
    // Resign: "1" as the payload, the hub's word that the sender's time for the move ran out. A resignation
    // all the same to whoever reads no payload of a resignation.
    bool isTimeOut = false;
    std::array<int, 3> komaSelectArray{};

    QString GetStringFormat() const;
    // Lenient: parts that are missing leave their fields alone, and no number is checked for its range.
    ParseResult SetStringFormat(const QString& data);

private:
    QString Payload() const;
    ParseResult ParsePayload(const QString& payload);
    bool ParseMove(const QStringList& elements);
};
