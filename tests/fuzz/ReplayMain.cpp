// Feeds files to a fuzz target's entry, one call per file, as libFuzzer would: the corpus of a
// target replayed by make test with the normal toolchain, and a finding replayed by hand.
// Arguments: files or folders (every file in a folder, in name order). A folder without files
// is an error, so that a corpus that went missing does not pass unseen.

#include "FuzzCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    std::size_t replayed = 0;
    for (int k = 1; k < argc; ++k) {
        const std::filesystem::path argument(argv[k]);
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(argument)) {
            for (const auto& entry : std::filesystem::directory_iterator(argument))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            if (files.empty()) {
                std::fprintf(stderr, "%s: no inputs in %s\n", argv[0], argv[k]);
                return 1;
            }
        } else if (std::filesystem::is_regular_file(argument)) {
            files.push_back(argument);
        } else {
            std::fprintf(stderr, "%s: no such file or folder: %s\n", argv[0], argv[k]);
            return 1;
        }
        for (const std::filesystem::path& file : files) {
            // Named first, so that the input that breaks a promise is the last one named.
            std::printf("%s\n", file.string().c_str());
            std::fflush(stdout);
            const std::vector<std::uint8_t> input = ReadFile(file);
            // An empty input still gets a valid pointer, as libFuzzer gives it.
            static const std::uint8_t none = 0;
            LLVMFuzzerTestOneInput(input.empty() ? &none : input.data(), input.size());
            ++replayed;
        }
    }
    std::printf("replayed %zu inputs\n", replayed);
    return 0;
}
