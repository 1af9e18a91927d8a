/*
 * Reads the catalogue into one table for each difficulty and hands the tables out by number. If
 * Read throws, the assignment to the tables never happens and they stay empty. DifficulteChange
 * points stageData at a table inside the manager, so that pointer is good only as long as the
 * manager lives.
 */
#include "tsume/catalogue/stage_manager.h"

#include "persistence/storage/save_data.h"
#include "platform/assets.h"
#include "platform/log.h"

namespace {

constexpr const char* kTutorialKifu =
    "7776FU5142OU6766FU7162GI8877KA4232OU7968GI7374FU6867GI7475FU7675FU6152KI6958KI5354FU4746FU3334FU"
    "5847KI6253GI2858HI2233KA5948OU3222OU3938GI4344FU2726FU3132GI3827GI8173KE4938KI7385KE7795KA8384FU"
    "4839OU9394FU9568KA5243KI8786FU8597NK9997KY8485FU8685FU8285HI0086FU8575HI0076FU7574HI8977KE0087FU"
    "7765KE5364GI5756FU8788TO5655FU5455FU0053KE6453GI6553NK4353KI5855HI5354KI5575HI7475HI7675FU0089HI"
    "0049GI8969RY6857KA6967RY5748KA6797RY0071HI9799RY7191RY0076FU7574FU9495FU7473TO0055KE4757KI7677TO"
    "7362TO7776TO6251TO3351KA0052FU5133KA0056KY7686TO9182RY8676TO5655KY5455KI0053KE0056FU5341NK5657TO"
    "4857KA0056FU5748KA3241GI8271RY5657TO7141RY0056FU0031GI2212OU4132RY0022KY3122NG3322KA0031KI9949RY"
    "3949OU5748TO3848KI5546KI3221RY";

}  // namespace

StageManager::StageManager(const QString& asset) {
    try {
        // Kept in a local because the view passed to Read does not own its bytes.
        const QByteArray text = Assets::Read(asset);
        tables = CatalogueFile::Read(std::string_view(text.data(), text.size()));
    } catch (const std::runtime_error& error) {
        Log::Error(QString("The mate problems of %1 cannot be read: %2").arg(asset, error.what()));
    }
}

void StageManager::DifficulteChange() {
    const SaveData::Difficulty now = SaveData::NowDifficulty;
    // A difficulty outside the range keeps the table chosen before. Master selects its empty
    // table, so STAGE_MAX then gives 0.
    if (now >= SaveData::Easy && now <= SaveData::Master) stageData = &GetStageDirect(now);
}

const StageManager::Stages& StageManager::GetStageDirect(int dif) const {
    return dif == SaveData::Master ? stageDataMaster : TableOf(dif).problems;
}

const CatalogueFile::Table& StageManager::TableOf(int dif) const {
    // Only Normal and Hard are used as an index as they come; all else becomes Easy, which keeps
    // the index inside the array.
    return tables[dif == SaveData::Normal || dif == SaveData::Hard ? dif : SaveData::Easy];
}

TumeshogiData StageManager::GetTutorialTumeshogiData() {
    // 104 is even, so Black attacks, and the mate takes 3 plies.
    return {.id = 130015, .startTurn = 104, .te_num = 3, .kifu = kTutorialKifu};
}

StageManager& StageManager::Shared() {
    static StageManager manager;
    return manager;
}
