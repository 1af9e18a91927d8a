/*
 * Keeps one list of tips for the whole program and fades them in and out one at a time. The list
 * starts from a built-in table, and Fetch() swaps in the server's tips when a reply brings some.
 * Change() picks the next tip and sets its timer, while Step() runs the timer and the fades and
 * calls Change() once a tip has faded out.
 */
#include "screens/title/tips_manager.h"

#include <cmath>

#include "app/l10n/language.h"
#include "persistence/webapi/content_api.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {

constexpr int kOtherAudience = 1;
// Opacity per second.
constexpr double kTipFade = 2;
constexpr double kFrameFade = 4;

}  // namespace

TipsManager::TipsMaster::TipsMaster(int id, int active, int target, const QString& timeCount, QString title,
                                    QString message)
    : id(id), active(active), target(target), title(std::move(title)), message(std::move(message)) {
    bool isNumber = false;
    time_count = timeCount.toFloat(&isNumber);
    // toFloat() also accepts "nan" and "inf", which would leave a timer that never runs down
    // properly, so they get the usual 10 seconds too.
    if (!isNumber || !std::isfinite(time_count)) time_count = kUsualSeconds;
}

std::vector<TipsManager::TipsMaster>& TipsManager::TipsMasterList() {
    static std::vector<TipsMaster> list = [] {
        std::vector<TipsMaster> builtIn;
        for (const QStringList& row : Assets::ReadTable("tables/tips.tsv")) {
            // The table's columns are id, title, message and time, while the constructor takes the
            // time before the texts.
            builtIn.emplace_back(row[0].toInt(), 1, 0, row[3], row[1], row[2]);
        }
        return builtIn;
    }();
    return list;
}

void TipsManager::Fetch() {
    // Marks the question as asked before any reply, so a request that fails is not repeated while
    // the flag stands.
    if (std::exchange(TipsChecked, true)) return;
    BM::Tips::GetTips([](const BM::TipsJson& reply) {
        std::vector<TipsMaster> tips;
        for (const BM::TipsDto& row : reply.TipsList)
            tips.emplace_back(row.id, row.active, row.target, row.time_count, row.title, row.message);
        // An empty reply leaves the present list in place, so the banner does not run out of tips.
        if (!tips.empty()) TipsMasterList() = tips;
    });
}

void TipsManager::OnEnable() {
    if (Language::NowLanguage != Language::Japanese) return SetActive(false);
    frameImage->setOpacity(0);
    Change();
}

void TipsManager::Change() {
    titleText->SetText("");
    messageText->SetText("");
    // A copy, because the filter below erases from it and the shared list must stay whole.
    std::vector<TipsMaster> candidates = TipsMasterList();
    std::erase_if(candidates,
                  [this](const TipsMaster& tip) { return tip.id == oldId || tip.target == kOtherAudience; });
    if (candidates.empty()) return;
    const TipsMaster& tip = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    titleText->SetText(tip.title);
    messageText->SetText(tip.message);
    showTimer = tip.time_count;
    oldId = tip.id;
    tipsCanvasGroup->setOpacity(0);
}

void TipsManager::Step(float frameTime) {
    showTimer -= Clock::UnscaledDeltaTime();
    // A tip of 10 s fades in over 0.5 s, stays until the timer reaches 0 and fades out over
    // another 0.5 s. Qt keeps opacity within 0 to 1, so the holding time adds nothing that the
    // fade-out must work off.
    tipsCanvasGroup->setOpacity(tipsCanvasGroup->opacity() +
                                (showTimer > 0 ? kTipFade : -kTipFade) * frameTime);
    if (showTimer <= 0 && tipsCanvasGroup->opacity() <= 0) Change();
    frameImage->setOpacity(frameImage->opacity() + kFrameFade * frameTime);
}

REGISTER_QML_TYPE(TipsManager)
#include "moc_tips_manager.cpp"
