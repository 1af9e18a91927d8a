/*
 * Cuts text into views and joins it again; SplitLines and ReplaceAll both build on SplitText.
 */
#include "rules/plain_text.h"

std::vector<std::string_view> SplitText(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // `separator` must not be empty, because each round shortens `text` by its length.
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines = SplitText(text, "\n");
    // SplitText returns at least one piece, so back() is valid. An empty text gives no lines.
    if (lines.back().empty()) lines.pop_back();
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return lines;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // Stays empty for the first piece, so `to` lands just between pieces.
    std::string_view joint;
    for (std::string_view piece : SplitText(text, from)) {
        replaced.append(joint).append(piece);
        joint = to;
    }
    return replaced;
}
