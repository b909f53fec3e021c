// The desktop entry and the AppStream metadata: valid for their validators, and showing the
// screenshots and the release that the project really ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "packaging_support.h"
#include "support/test_support.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

const std::string kDesktopEntry = std::string(VYREX_SOURCE_DIR) + "/packaging/vyrex.desktop";
const std::string kMetainfo = VYREX_METAINFO;

std::vector<std::string> Matches(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

}  // namespace

TEST(DesktopMetadata, TheDesktopEntryAndTheMetadataPassTheirValidators) {
    for (const char* validator : {"desktop-file-validate", "appstreamcli"})
        if (!ProgramInstalled(validator)) GTEST_SKIP() << validator << " is not installed";
    ScratchFolder folder;
    const ProgramRun desktop = RunCommand("desktop-file-validate '" + kDesktopEntry + "'");
    EXPECT_EQ(desktop.status, 0);
    EXPECT_EQ(desktop.out + desktop.err, "") << "warnings count too";
    const ProgramRun appstream = RunCommand("appstreamcli validate --no-net '" + kMetainfo + "'");
    EXPECT_EQ(appstream.status, 0) << appstream.out << appstream.err;
}

TEST(DesktopMetadata, TheMetadataShowsEveryScreenshotOfDocsImagesAndThisRelease) {
    const std::string metainfo = ReadText(kMetainfo);
    std::set<std::string> shown, shipped;
    for (const std::string& url : Matches(metainfo, "<image>([^<]*)</image>")) {
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
        shown.insert(fs::path(url).filename().string());
    }
    // AppStream's screenshots are still pictures; the README's animation is not one of them.
    for (const auto& entry : fs::directory_iterator(std::string(VYREX_SOURCE_DIR) + "/docs/images"))
        if (entry.path().extension() == ".png") shipped.insert(entry.path().filename().string());
    EXPECT_EQ(shown, shipped);
    // The newest release comes first, and is the one being built.
    const std::vector<std::string> releases = Matches(metainfo, "<release version=\"([^\"]*)\"");
    ASSERT_FALSE(releases.empty());
    EXPECT_EQ(releases.front(), VYREX_VERSION);
}

}  // namespace vyrex
