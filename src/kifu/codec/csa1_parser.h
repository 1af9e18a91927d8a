#pragma once

#include <vector>

#include "kifu/codec/file_parser_base.h"
#include "kifu/codec/packed_kifu.h"

// Reads a text that holds one packed move string a line.
class CSA1Parser : public FileParserBase {
public:
    using FileParserBase::FileParserBase;

    // Empty for an empty line and after the last one. Throws std::out_of_range for an incomplete move.
    std::vector<Te> ParseNextGame() { return KifuUtility::StringToKifu(ReadLine()); }
};
