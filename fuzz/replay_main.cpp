// Runs a fuzz target's entry point once over every file of the folders (or files) it is given,
// so the seeds and kept findings are checked by the ordinary build and its sanitizers.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

namespace {

struct Input {
    std::string name;
    std::string bytes;
};

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Read before the first run, since the targets make a folder of their own the working directory.
std::vector<Input> Inputs(int argc, char** argv) {
    std::vector<Input> inputs;
    for (int i = 1; i < argc; ++i) {
        std::vector<fs::path> files;
        if (fs::is_directory(argv[i])) {
            for (const fs::directory_entry& entry : fs::directory_iterator(argv[i]))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
        } else {
            files.emplace_back(argv[i]);
        }
        for (const fs::path& file : files) inputs.push_back({file.string(), ReadWhole(file)});
    }
    return inputs;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<Input> inputs = Inputs(argc, argv);
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 1;
    }
    for (const Input& input : inputs) {
        // Named first, so the input that traps or trips a sanitizer is the last one shown.
        std::fprintf(stderr, "%s\n", input.name.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.bytes.data()), input.bytes.size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
