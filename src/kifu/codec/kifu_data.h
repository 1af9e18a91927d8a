#pragma once

#include <QString>
#include <vector>

#include "rules/te.h"

// A game record, as the screens hand it to one another.
struct KifuData {
    // Between the mate chances of a text, and between the numbers of one.
    static constexpr char dataSplit = ',';
    static constexpr char arraySplit = '_';

    int id = 0;  // a saved game's slot or an online list's row; 0 for a game just ended
    std::vector<Te> kifu;
    int level = 0;     // the computer's level (-1 between two people), or the online opponent's rank
    int result = 0;    // for the user: 0 win, 1 loss, -1 draw
    int playType = 0;  // -1 unless it comes from a saved game
    int time = 0;      // seconds
    int count = 0;     // plies
    int order = 0;     // the user's side
    int unique = 0;    // how it ended: 2 repetition, 1 resignation, else 0 or -1
    int oute_count = 0;
    QString title;
    QString insertDataTtime;  // "MM/dd/yyyy HH:mm:ss", or the server's "yyyy-MM-ddTHH:mm:ss"
    // For each mate chance, the ply at which it starts and its length.
    std::vector<int> checkmateStartIntList;
    std::vector<int> checkmateDepthIntList;
    int teai = 0;

    // A lesson's own data.
    int int01 = 0;
    QString string01;
    QString string02;
    int slot = 0;
    QString string03;

    // The two sides of an online record.
    QString player1Name = "";
    QString player2Name = "";
    int player1level = 0;
    int player2level = 0;

    KifuData() = default;
    // A game. `checkmates` lists its mate chances as "number_start_length", as in "1_126_3,2_130_3"; any
    // other item throws std::invalid_argument.
    KifuData(int id, std::vector<Te> kifu, int level, int result, int playType, int time, int count,
             int order, int unique, int oute_count, QString title, QString insertDataTtime,
             const QString& checkmates, int teai);
    // A lesson, which has neither mate chances nor a handicap.
    KifuData(int id, std::vector<Te> kifu, int level, int result, int playType, int time, int count,
             int order, int unique, int oute_count, QString title, QString insertDataTtime, int int01,
             QString string01, QString string02, int slot, QString string03);
};
