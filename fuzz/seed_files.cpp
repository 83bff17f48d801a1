/*
 * Takes a seed writer's single folder argument, creating the folder and any parents, and writes
 * each seed there as raw bytes, reporting its name and size on standard output.
 */
#include "seed_files.h"

#include <cstdio>
#include <fstream>

namespace vantor::fuzz {

std::optional<std::filesystem::path> seedFolder(int argc, char** argv)
{
    // Any count other than exactly one argument after the program name prints usage to standard
    // error and yields nothing.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return std::nullopt;
    }
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    return folder;
}

void writeSeed(const std::filesystem::path& folder, const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::printf("%s: %zu bytes\n", name.c_str(), bytes.size());
}

} // namespace vantor::fuzz
