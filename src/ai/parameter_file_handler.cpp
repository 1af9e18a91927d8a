#include "ai/parameter_file_handler.h"

#include "ai/kp.h"

std::optional<int> ParameterFileHandler::ParseNextValue() {
    if (AtEnd() || count >= KP::kp().size()) return std::nullopt;
    return KP::kp()[count++];
}

void ParameterFileHandler::ConfigureForOutput(const std::filesystem::path& fullFilePath) {
    Close();
    outputPath = fullFilePath;
    cWriter = std::ofstream(outputPath);
    ThrowIfWritingFailed();
}

void ParameterFileHandler::FinishOutput() {
    cWriter.close();
    ThrowIfWritingFailed();
}

void ParameterFileHandler::ThrowIfWritingFailed() const {
    if (!cWriter) throw std::runtime_error("Cannot write " + outputPath.string());
}
