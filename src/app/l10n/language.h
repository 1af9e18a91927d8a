#pragma once

#include <QString>
#include <array>

#include "platform/run_long.h"

class Language {
public:
    enum LANGUAGE { Japanese, English, Chinese };
    // Also the text table's column names.
    static constexpr std::array<const char*, 3> kNames{"Japanese", "English", "Chinese"};

    // Each always holds a LANGUAGE.
    static inline int NowLanguage = Japanese;
    static inline int KomaLanguage = Japanese;
    static inline const RunLong fresh{NowLanguage, KomaLanguage};

    // The interface takes the saved language, or the device's while none is saved.
    static void SetLanguage();
    // The piece labels take their saved language.
    static void SetKomaLanguage();
};

// A text that the code itself holds in the three languages.
struct Trilingual {
    const char* japanese;
    const char* english;
    const char* chinese;

    QString In(int language) const {
        return language == Language::English ? english : language == Language::Chinese ? chinese : japanese;
    }
    QString Now() const { return In(Language::NowLanguage); }
};
