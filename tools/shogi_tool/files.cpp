/*
 * Writes the bytes unchanged and flushes before testing the stream, so that an error held back by
 * buffering is still thrown.
 */
#include "tools/shogi_tool/files.h"

#include <fstream>

void WriteFile(const std::filesystem::path& path, std::string_view content) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << content << std::flush)) throw std::runtime_error("Cannot write " + path.string());
}
