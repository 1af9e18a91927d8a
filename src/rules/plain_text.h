#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pieces of `text` between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> SplitText(std::string_view text, std::string_view separator);

// The lines of `text` without their "\n" or "\r\n". A final line end starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text);

// `text` with every `from` replaced by `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
