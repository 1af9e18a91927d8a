#pragma once

#include "persistence/wire/content_records.h"

// Copies one row of the server's general settings to where it is used. An unknown id changes nothing.
void ApplyGeneralRow(const BM::GeneralDto& row);
