#pragma once

#include <QString>

// As the rankings write a place in English: 1st, 2nd, 3rd, and "th" for all others.
inline QString Ordinal(int place) {
    return QString::number(place) + (place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th");
}
