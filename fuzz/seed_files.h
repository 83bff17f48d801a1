#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// How the seed writers take their folder and write each seed into it.

namespace vantor::fuzz {

// The folder named by the one argument, made if missing; nothing, after printing how to call the
// program, when the arguments are not one folder.
std::optional<std::filesystem::path> seedFolder(int argc, char** argv);

void writeSeed(const std::filesystem::path& folder, const std::string& name, const std::vector<std::uint8_t>& bytes);

} // namespace vantor::fuzz
