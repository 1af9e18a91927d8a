/*
 * Output passes through a hidden file that ConfigureForOutput opens, FinishPart closes and checks,
 * and Publish renames, in that order. A non-empty partPath marks a file that has not yet taken its
 * name.
 */
#include "ai/parameter_file_handler.h"

#include <cerrno>
#include <cstring>

#include "ai/kp.h"

std::optional<int> ParameterFileHandler::ParseNextValue() {
    if (AtEnd() || count >= KP::kp().size()) return std::nullopt;
    return KP::kp()[count++];
}

void ParameterFileHandler::ConfigureForOutput(const std::filesystem::path& fullFilePath) {
    Close();
    outputPath = fullFilePath;
    // "out/kp.txt" is built as "out/.kp.txt.part". It shares the folder because a rename cannot
    // cross file systems.
    partPath = fullFilePath.parent_path() / ("." + fullFilePath.filename().string() + ".part");
    errno = 0;
    cWriter = std::ofstream(partPath, std::ios::trunc);
    if (!cWriter) Fail(errno);
    // The first write that fails leaves its reason here.
    errno = 0;
}

ParameterFileHandler::~ParameterFileHandler() {
    if (partPath.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(partPath, ignored);
}

void ParameterFileHandler::FinishPart() {
    // Closing flushes the buffer, so a lack of room may show only here.
    cWriter.close();
    if (!cWriter) Fail(errno);
}

void ParameterFileHandler::Publish() {
    std::error_code renamed;
    std::filesystem::rename(partPath, outputPath, renamed);
    if (renamed) Fail(renamed.value());
    partPath.clear();
}

void ParameterFileHandler::Fail(int code) {
    // A stream that fails says nothing of why; the system's last error does.
    if (code == 0) code = EIO;
    // Replacing the stream closes the hidden file before it is removed.
    cWriter = std::ofstream();
    std::error_code ignored;
    std::filesystem::remove(partPath, ignored);
    throw WriteError(code, "Cannot write " + outputPath.string() + ": " + std::strerror(code));
}
