/*
 * Turns an action into its comma-separated text and back. GetStringFormat writes the player index,
 * the type and a payload whose form depends on the type; SetStringFormat reads them in that order,
 * and ParsePayload goes by the type just read. Fields are written as they are parsed, so a failure
 * part-way leaves the earlier ones changed.
 */
#include "protocol/reproduction_action.h"

#include <QStringList>

namespace {

constexpr int kMoveDigits = 5;

// Leaves `number` as it was when the text is no integer.
bool ParseInt(const QString& text, int& number) {
    bool parsed = false;
    const int value = text.toInt(&parsed);
    if (parsed) number = value;
    return parsed;
}

QString Joined(std::initializer_list<int> numbers, const QString& separator) {
    QStringList texts;
    for (const int number : numbers) texts.append(QString::number(number));
    return texts.join(separator);
}

}  // namespace

QString ReproductionAction::GetStringFormat() const {
    return Joined({playerIndex, static_cast<int>(commandType)}, QChar(SplitChar)) + SplitChar + Payload();
}

QString ReproductionAction::Payload() const {
    const QChar separator(TeSplitChar);
    switch (commandType) {
        case CommandType::Te:
            // A move from 3,3 to 4,3 without promotion, with koma 1, turn 1 and error 0, gives
            // "33430#1#1#0". ParseMove reads the first element digit by digit, so each coordinate
            // must be a single digit.
            return Joined({te._from.dan, te._from.suji, te._to.dan, te._to.suji, te.promote}, "") +
                   separator + Joined({te.koma, turn, error}, separator);
        case CommandType::Resign: return isTimeOut ? "1" : "";
        case CommandType::Retry: return QString::number(isRetry);
        case CommandType::Message: return QString::number(messageId);
        case CommandType::KomaSelect:
            return Joined({komaSelectArray[0], komaSelectArray[1], komaSelectArray[2]}, separator);
        default: return "";
    }
}

ReproductionAction::ParseResult ReproductionAction::SetStringFormat(const QString& data) {
    if (data.isEmpty()) return Empty;
    const QStringList parts = data.split(SplitChar);
    if (parts.size() > MaxSplit) return TooManyParts;
    if (!ParseInt(parts[0], playerIndex)) return BadPlayerIndex;
    if (parts.size() < 2) return Parsed;
    int type = 0;
    if (!ParseInt(parts[1], type)) return BadCommandType;
    // An unknown number is kept as it is, and its payload is then ignored.
    commandType = CommandType(type);
    return parts.size() < 3 ? Parsed : ParsePayload(parts[2]);
}

ReproductionAction::ParseResult ReproductionAction::ParsePayload(const QString& payload) {
    const QStringList elements = payload.split(TeSplitChar);
    switch (commandType) {
        case CommandType::Te: return ParseMove(elements) ? Parsed : BadMove;
        case CommandType::Resign: {
            int timeOut = 0;
            // A missing or unreadable payload still parses, as a resignation without a time-out.
            isTimeOut = ParseInt(payload, timeOut) && timeOut == 1;
            return Parsed;
        }
        case CommandType::Retry: {
            int wish = 0;
            if (!ParseInt(payload, wish)) return BadRetry;
            isRetry = wish == 1;
            return Parsed;
        }
        case CommandType::Message: return ParseInt(payload, messageId) ? Parsed : BadMessage;
        case CommandType::KomaSelect:
            komaSelectArray = {};
            for (qsizetype index = 0; int& number : komaSelectArray) {
                // value() gives an empty text for a missing element, which fails to parse, so all
                // three numbers are required.
                if (!ParseInt(elements.value(index++), number)) return BadKomaSelect;
            }
            return komaSelectArray == std::array<int, 3>() ? BadKomaSelect : Parsed;
        default: return Parsed;
    }
}

bool ReproductionAction::ParseMove(const QStringList& elements) {
    // Success here proves that there are at least four elements, which makes the plain indexing of
    // the first two below valid.
    if (!ParseInt(elements.value(2), turn) || !ParseInt(elements.value(3), error)) return false;
    std::array<int, kMoveDigits> digits{};
    for (qsizetype index = 0; int& digit : digits) {
        if (!ParseInt(elements[0].mid(index++, 1), digit)) return false;
    }
    int koma = 0;
    if (!ParseInt(elements[1], koma)) return false;
    te = Te({digits[0], digits[1]}, {digits[2], digits[3]}, KOMAINF(koma), digits[4] == 1);
    return true;
}
