#pragma once

#include <array>
#include <string>

#include "platform/run_long.h"

// The list of openings in the title screen's developer controls. The engine does not read the choice.
struct KestrelJoseki {
    // clang-format off
    static constexpr std::array<const char*, 36> JosekiStrings{
        "なし", "矢倉", "カニカニ銀", "ゴキゲン中飛車(後手)", "ゴキゲン中飛車(先手)", "ひねり飛車", "ミレニアム",
        "横歩取り", "横歩取り８五飛", "角換わり", "雁木", "居飛車穴熊", "空中戦法", "穴熊", "向い飛車(先手)",
        "向い飛車", "左美濃", "鷺宮定跡", "三間飛車(先手)", "三間飛車", "四間飛車(先手)", "四間飛車",
        "振り飛車穴熊", "対穴熊速攻", "早繰り銀", "相掛かり", "相振飛車", "中飛車(先手)", "中飛車",
        "居玉急戦(後手)", "居玉急戦(先手)", "美濃囲", "先手居飛車15", "後手居飛車15", "先手振飛車15",
        "後手振飛車15"};
    // clang-format on
    static inline int JosekiNumber = 0;
    static inline const RunLong fresh{JosekiNumber};

    static void JosekiChange(int num) { JosekiNumber = num; }
    // Throws std::out_of_range when the number is not one of the list.
    static std::string GetJosekiName() {
        return std::string("KestrelJoseki/") + JosekiStrings.at(JosekiNumber);
    }
};
