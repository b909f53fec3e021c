// Zip archives made for the tests by python's zipfile, which writes the odd entries libzip will not.
#include "zip_maker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace vyrex {

namespace {

// Builds an archive by writing a throwaway Python script beside the target path and running it
// with the archive's path as its argument. Names and contents go into the script as hex digits, so
// that no quote, newline or zero byte in them can break the Python literals.
std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        hex += digits[static_cast<unsigned char>(c) >> 4];
        hex += digits[static_cast<unsigned char>(c) & 15];
    }
    return hex;
}

}  // namespace

void MakeZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries) {
    const std::filesystem::path script = path.string() + ".py";
    std::ofstream py(script);
    py << "import sys, warnings, zipfile\nwarnings.simplefilter('ignore')\n"
       << "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n";
    for (const ZipEntry& e : entries) {
        py << "i = zipfile.ZipInfo(bytes.fromhex('" << Hex(e.name) << "').decode('utf-8', 'surrogateescape'))\n"
           << "i.create_system = 3\ni.external_attr = " << e.mode << " << 16\ni.compress_type = zipfile.ZIP_DEFLATED\n"
           << "z.writestr(i, bytes.fromhex('" << Hex(e.bytes) << "') + bytes(" << e.zeros << "))\n";
    }
    py << "z.close()\n";
    // The script must be flushed to disk before python3 opens it.
    py.close();
    const std::string command = "timeout 30 python3 '" + script.string() + "' '" + path.string() + "'";
    // A failed run returns from here, so the script stays beside the archive and the message gives
    // the command to repeat.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::filesystem::remove(script);
}

}  // namespace vyrex
