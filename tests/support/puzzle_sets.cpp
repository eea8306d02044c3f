/*
 * Reads puzzle files line by line from the data folder or the sample folder; the two public
 * loaders differ only in the folder they hand to LoadFrom.
 */
#include "support/puzzle_sets.h"

#include <filesystem>
#include <fstream>

std::string PuzzleSetDir() {
    const std::filesystem::path dir(NUMERELLA_DATA_DIR);
    return std::filesystem::is_directory(dir) ? dir.string() : std::string();
}

namespace {
PuzzleSet LoadFrom(const std::filesystem::path& dir, const std::string& fileName) {
    PuzzleSet set{fileName, {}};
    std::ifstream in(dir / fileName);
    std::string line;
    // A file that cannot be opened fails the first read, so the set comes back named but without
    // puzzles.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Shorter lines are skipped; longer ones are cut to 81.
        if (line.size() >= 81) set.puzzles.push_back(line.substr(0, 81));
    }
    return set;
}
}  // namespace

PuzzleSet LoadPuzzleSet(const std::string& fileName) { return LoadFrom(NUMERELLA_DATA_DIR, fileName); }

PuzzleSet LoadPuzzleSetSample(const std::string& fileName) { return LoadFrom(NUMERELLA_SAMPLE_DIR, fileName); }

const std::vector<std::string>& PuzzleSetFiles() {
    static const std::vector<std::string> files = {
        "royle17_49158.txt", "magictour_top1465.txt", "forum_hardest_1106.txt"};
    return files;
}
