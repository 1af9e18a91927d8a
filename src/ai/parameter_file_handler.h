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

    ParameterFileHandler(const ParameterFileHandler&) = delete;
    ParameterFileHandler& operator=(const ParameterFileHandler&) = delete;
    // A hidden file that never took its name goes with it.
    ~ParameterFileHandler();

    // Writes the file anew, whole or not at all: the values go into a hidden file beside it, which takes its
    // name in FinishOutput. This and FinishOutput throw WriteError when it cannot be written, leaving the
    // file as it was.
    void ConfigureForOutput(const std::filesystem::path& fullFilePath);
    // One value a line.
    void OutputValue(int val) { cWriter << val << '\n'; }
    void FinishOutput() {
        FinishPart();
        Publish();
    }
    // The two halves of FinishOutput, for files that are kept together: the hidden file is closed and found
    // whole, and then takes its name, which needs no room.
    void FinishPart();
    void Publish();

    // Why a file could not be written: the system's error number, and a text with its path.
    struct WriteError : std::runtime_error {
        WriteError(int code, const std::string& text) : std::runtime_error(text), code(code) {}
        int code;
    };

private:
    [[noreturn]] void Fail(int code);

    std::size_t count = 0;
    std::filesystem::path outputPath, partPath;
    std::ofstream cWriter;
};
