// Plays a fuzz target's kept cases once each, so that the ordinary build catches again what once went wrong.
#include "tests/fuzz/Fuzz.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> cases;
    for (int i = 1; i < argc; ++i) {
        // Folders are searched one level deep. Any other argument counts as a file, so a wrong
        // path fails when it is opened.
        if (std::filesystem::is_directory(argv[i])) {
            for (const auto& entry : std::filesystem::directory_iterator(argv[i]))
                if (entry.is_regular_file())
                    cases.push_back(entry.path());
        } else {
            cases.emplace_back(argv[i]);
        }
    }
    // A folder is listed in no fixed order; sorting makes runs repeat alike.
    std::ranges::sort(cases);
    // Having nothing to play is a failure, or an empty folder would pass unnoticed.
    if (cases.empty()) {
        std::cerr << "No cases to replay\n";
        return 1;
    }

    // Called once before the first case, as a target's set-up expects.
    LLVMFuzzerInitialize(&argc, &argv);
    for (const auto& path : cases) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::cerr << "Cannot read " << path << '\n';
            return 1;
        }
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::cout << "Replayed " << cases.size() << " cases\n";
    return 0;
}
