/*
 * Hands a rank's number to the badge and marks it as dan when kyuDan is 1.
 */
#include "online/profile/custom_rank.h"

void CustomRank::Initialize(const OnlineMaster::Rank& rank) {
    SetNumber(rank.number);
    SetDan(rank.kyuDan == 1);
}

REGISTER_QML_TYPE(CustomRank)
#include "moc_custom_rank.cpp"
