// What the fuzz targets share: a private working folder and a fresh game on the memory platform.
#include "fuzz_support.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vyrex {

namespace fs = std::filesystem;

namespace {

const fs::path& FuzzFolder() {
    static const fs::path folder = [] {
        fs::path made = fs::temp_directory_path() / ("vyrex-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(made);
        fs::create_directories(made);
        fs::current_path(made);
        std::atexit([] {
            std::error_code ignored;
            fs::current_path(fs::temp_directory_path(), ignored);
            fs::remove_all(FuzzFolder(), ignored);
        });
        return made;
    }();
    return folder;
}

}  // namespace

void EnterFuzzFolder(bool shippedData) {
    const fs::path& folder = FuzzFolder();
    std::error_code ignored;
    fs::current_path(folder, ignored);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // A script may have made the entry unreadable or a folder; take it away whatever it is.
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(entry.path(), ignored);
    }
    if (!shippedData) return;
    for (const char* name : {"level.3dl", "nship.3dl", "pal256.pal"})
        fs::copy_file(fs::path(VYREX_DATA) / name, folder / name, ignored);
}

void WriteFuzzFile(const std::string& name, std::string_view bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace vyrex
