/*
 * Gives the rankings their places and their texts, with English wording for English and Japanese
 * wording for all other interface languages. Months are numbered from a fixed first one, which
 * names each past ranking and also ends the list of them.
 */
#include "records/ranking/ranking_texts.h"

#include <QHash>
#include <QLocale>

#include "app/l10n/language.h"
#include "persistence/storage/stored_ranges.h"
#include "records/browser/ordinal.h"

namespace {

bool InEnglish() { return Language::NowLanguage == Language::English; }

// March 2018 is the first.
int MonthNumber(DateTime month) {
    const DateTime RankingStartDate(2018, 3, 1);
    // November 2026 gives 8 * 12 + 11 - 3 + 1 = 105. February 2018 gives 0, and earlier months
    // less, which is where PastMonths stops.
    return (month.Year() - RankingStartDate.Year()) * 12 + month.Month() - RankingStartDate.Month() + 1;
}

}  // namespace

QList<int> RankingTexts::Places(const QList<BM::RankingDto>& rows) {
    QList<int> places;
    // A score is compared only with the row above, so equals must stand together in the list.
    // Scores 9, 9, 9, 5 give 1, 1, 1, 4, since a new score takes its row number. The first row has
    // none above and is always 1.
    for (int row = 0; row < std::min<qsizetype>(rows.size(), rankMax); ++row)
        places.append(row > 0 && rows[row].score == rows[row - 1].score ? places.last() : row + 1);
    return places;
}

QString RankingTexts::RankText(int rank) {
    // Takes in kUnranked, which lies above rankMax for this purpose.
    if (rank > rankMax) return "---";
    return InEnglish() ? Ordinal(rank) : QString::number(rank) + "位";
}

QString RankingTexts::ScoreText(int score) {
    // The separators are English in both wordings, as in 1,234wins and 1,234勝.
    return QLocale(QLocale::English).toString(SaveData::Shown(score)) + (InEnglish() ? "wins" : "勝");
}

QString RankingTexts::LanguageMark(const QString& name) {
    // Built on the first call and kept; names must match exactly, case included.
    static const QHash<QString, QString> marks{{"Japanese", "あ"},
                                               {"English", "En"},
                                               {"ChineseSimplified", "简"},
                                               {"ChineseTraditional", "繁"},
                                               {"Chinese", "中"},
                                               {"Korean", "한"},
                                               {"French", "Fr"},
                                               {"German", "De"},
                                               {"Spanish", "Es"},
                                               {"Italian", "It"},
                                               {"Portuguese", "Pt"},
                                               {"Russian", "Ру"}};
    return marks.value(name);
}

QList<DateTime> RankingTexts::PastMonths(DateTime now) {
    QList<DateTime> months;
    // Newest first, without the running month: May 2018 gives April and March, and March 2018
    // gives an empty list.
    for (DateTime month = now.AddMonths(-1); MonthNumber(month) >= 1; month = month.AddMonths(-1))
        months.append(month);
    return months;
}

QString RankingTexts::MonthTitle(DateTime month) {
    const int number = MonthNumber(month);
    return InEnglish() ? "The " + Ordinal(number) : QString("第%1回").arg(number);
}

QString RankingTexts::MonthText(DateTime month) {
    return month.ToString(InEnglish() ? "MM/yyyy" : "yyyy年M月");
}
