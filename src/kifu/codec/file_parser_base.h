#pragma once

#include <string>
#include <string_view>

// Reads a text line by line.
class FileParserBase {
public:
    explicit FileParserBase(std::string text) { LoadFile(std::move(text)); }

    void LoadFile(std::string text);
    // Starts again at the first line.
    void ReloadFile() { cReader = 0; }

protected:
    bool AtEnd() const { return cReader >= content.size(); }
    void Close() { cReader = content.size(); }
    // The next line without its line end; empty at the end of the text.
    std::string_view ReadLine();

private:
    std::string content;
    std::size_t cReader = 0;  // where the next line starts
};
