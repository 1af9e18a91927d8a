/*
 * Hands out lines as views into the stored text, so a line must not be used after the next
 * LoadFile.
 */
#include "kifu/codec/file_parser_base.h"

void FileParserBase::LoadFile(std::string text) {
    content = std::move(text);
    ReloadFile();
}

std::string_view FileParserBase::ReadLine() {
    if (AtEnd()) return {};
    const std::string_view rest = std::string_view(content).substr(cReader);
    const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
    // Without a final line end this goes one past the size, which AtEnd allows for with its >=.
    cReader += line.size() + (rest.substr(line.size()).starts_with("\r\n") ? 2 : 1);
    return line;
}
