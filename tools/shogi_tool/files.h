#pragma once

#include <filesystem>
#include <string_view>

// Replaces the file, making its folder if need be. Throws std::runtime_error when it cannot.
void WriteFile(const std::filesystem::path& path, std::string_view content);
