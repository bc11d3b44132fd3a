// Reads and parses one JSON file of art data, refusing an unreadable or malformed file
// with the line, column and byte where parsing stopped.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace latchkey {

// Throws ArtError naming the file.
nlohmann::json readJsonFile(const std::filesystem::path& file);

}  // namespace latchkey
