// What the window program tells on standard error, shown in a message box when no terminal shows it.
#include "platform/sdl/unseen_messages.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <streambuf>
#include <string>
#include <string_view>

namespace vyrex {

namespace {

// A box shows a screenful; the log keeps the whole.
constexpr size_t kLongestText = 3000;
constexpr const char* kTitle = "Vyrex Flight 3d";

bool DriverShowsNothing() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string_view name = driver ? driver : "";
    return name == "offscreen" || name == "dummy";
}

}  // namespace

// Passes every character on to the stream's own buffer and keeps a copy of the first ones.
class UnseenMessages::Keeper : public std::streambuf {
public:
    explicit Keeper(std::streambuf* passOn) : passOn_(passOn) {}
    std::streambuf* passOn() const { return passOn_; }
    const std::string& kept() const { return kept_; }
    bool cut() const { return cut_; }

protected:
    int overflow(int c) override {
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        const char character = traits_type::to_char_type(c);
        Keep({&character, 1});
        return passOn_->sputc(character);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        Keep({text, static_cast<size_t>(count)});
        return passOn_->sputn(text, count);
    }
    int sync() override { return passOn_->pubsync(); }

private:
    void Keep(std::string_view text) {
        const size_t room = kLongestText - kept_.size();
        if (text.size() > room) cut_ = true;
        kept_.append(text.substr(0, room));
    }

    std::streambuf* passOn_;
    std::string kept_;
    bool cut_ = false;
};

UnseenMessages::UnseenMessages(std::ostream& stream) : stream_(stream) {
    if (::isatty(STDERR_FILENO)) return;
    keeper_ = std::make_unique<Keeper>(stream.rdbuf());
    stream.rdbuf(keeper_.get());
}

UnseenMessages::~UnseenMessages() {
    if (keeper_) stream_.rdbuf(keeper_->passOn());
}

int UnseenMessages::Ending(int status) {
    if (!keeper_ || keeper_->kept().empty() || DriverShowsNothing()) return status;
    const std::string text = keeper_->kept() + (keeper_->cut() ? "...\n(the rest is on standard error)" : "");
    const uint32_t kind = status == 0 ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_ERROR;
    // Without a display to show it on, the box fails, and standard error has said it all.
    SDL_ShowSimpleMessageBox(kind, kTitle, text.c_str(), nullptr);
    return status;
}

}  // namespace vyrex
