// vyrex-check --pack: a level folder's own files, checked, written into a zip another player drops in.
#include "app/check/level_pack.h"

#include <zip.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <vector>

#include "app/check/check_options.h"
#include "app/check/level_check.h"
#include "app/check/level_files.h"
#include "fault/message_text.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// An archive being written: left unwritten (zip_discard) unless it was closed whole.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using OpenZip = std::unique_ptr<zip_t, ZipCloser>;

std::string ZipError(zip_t* archive) { return zip_error_strerror(zip_get_error(archive)); }

// Each file read from the level as the archive is closed, under NAME/ with a plain file's mode.
void AddLevelFiles(zip_t* archive, const fs::path& folder, const std::string& name,
                   const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        const std::string source = (folder / file).string();
        zip_source_t* data = zip_source_file(archive, source.c_str(), 0, -1);
        if (!data) throw std::runtime_error("cannot read " + source + ": " + ZipError(archive));
        const zip_int64_t index = zip_file_add(archive, (name + "/" + file).c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(data);
            throw std::runtime_error("cannot add " + source + ": " + ZipError(archive));
        }
        zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                         static_cast<zip_uint32_t>(S_IFREG | 0644) << 16);
    }
}

void WriteZip(const std::string& path, const fs::path& folder, const std::string& name,
              const std::vector<std::string>& files) {
    int code = 0;
    OpenZip archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error("cannot write " + path + ": " + why);
    }
    AddLevelFiles(archive.get(), folder, name, files);
    // The archive is written beside its name and renamed into place only once whole.
    if (zip_close(archive.get()) != 0) throw std::runtime_error("cannot write " + path + ": " + ZipError(archive.get()));
    archive.release();
}

}  // namespace

int PackLevel(const std::string& given, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::absolute(given, ec), ec);
    if (ec || !fs::is_directory(folder, ec) || !fs::is_regular_file(folder / "level.3dl", ec)) {
        err << "vyrex-check: " << EscapedText(given) << " is no level: a level is a folder that holds level.3dl\n";
        return kCheckUsageError;
    }
    const std::string name = folder.filename().string();
    // Decided: a level start-up would refuse is not packed; what it lacks comes from the shipped data
    // of the game it is dropped onto.
    const LevelCheck check = CheckLevelFolder(folder, name, out, Lacking::ComesFromShipped);
    if (check.errors > 0) {
        err << "vyrex-check: " << EscapedText(given) << " is not packed: start-up would stop at its errors\n";
        return kCheckFoundErrors;
    }
    const std::string zipName = name + ".zip";
    try {
        std::vector<std::string> files = LevelOwnFiles(folder);
        // Packed from inside the level, the last pack is no file of it.
        const fs::path inside = fs::absolute(zipName).lexically_relative(folder);
        std::erase(files, inside.generic_string());
        WriteZip(zipName, folder, name, files);
    } catch (const std::runtime_error& e) {
        err << "vyrex-check: " << EscapedText(e.what()) << "\n";
        return kCheckFoundErrors;
    }
    out << "packed " << EscapedText(name) << " into " << EscapedText(zipName) << "\n";
    return kCheckClean;
}

}  // namespace vyrex
