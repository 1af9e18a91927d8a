#pragma once

#include <filesystem>
#include <fstream>
#include <optional>

#include "kifu/codec/file_parser_base.h"

// Hands the built-in king-piece values to the learning tools, and writes out what they have learned.
class ParameterFileHandler : public FileParserBase {
public:
    // The text is only a switch: an empty one yields no values.
    using FileParserBase::FileParserBase;

    // The next value of KP::kp; none once they are used up.
    std::optional<int> ParseNextValue();

    // Replaces the file. This and FinishOutput throw std::runtime_error when it cannot be written.
    void ConfigureForOutput(const std::filesystem::path& fullFilePath);
    // One value a line.
    void OutputValue(int val) { cWriter << val << '\n'; }
    void FinishOutput();

private:
    void ThrowIfWritingFailed() const;

    std::size_t count = 0;
    std::filesystem::path outputPath;
    std::ofstream cWriter;
};
