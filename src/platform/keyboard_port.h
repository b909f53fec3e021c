// The PC keyboard: the set-1 bytes a key sends, the port that hands them to a hooked handler, and the keyboard buffer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace vyrex {

// The key's make code on the press, the same code with the break bit on the release.
std::vector<uint8_t> SetOneBytes(uint8_t makeCode, bool pressed);
// Pause has no code of its own: it sends Ctrl and Num Lock, made and broken, on the press, and
// nothing on the release.
std::vector<uint8_t> PauseBytes(bool pressed);

// Where one key of the host went.
enum class KeyRoute { Handler, Buffer, Nowhere };

class KeyboardPort {
public:
    // Called with every byte the keyboard sends, as the keyboard interrupt's vector was.
    using ByteHandler = std::function<void(uint8_t byte)>;

    void Hook(ByteHandler handler) { handler_ = std::move(handler); }
    void Unhook() { handler_ = nullptr; }
    bool hooked() const { return static_cast<bool>(handler_); }

    // One key: while a handler is hooked its make or break bytes go to it and the buffer gets
    // nothing, as with the old handler installed; otherwise its entry ("" for none) joins the
    // buffer, or when late waits until the next read has been made.
    KeyRoute Post(const std::vector<uint8_t>& bytes, const std::string& entry, bool late);
    // One non-blocking read: "", one character, or "\0" + scan code; late keys join behind it.
    std::string Read();
    // The late keys join the buffer without a read.
    void AdmitLate();
    // The key wait's key leaves the buffer, if there is one.
    void TakeOne();
    size_t waiting() const { return buffer_.size(); }

private:
    ByteHandler handler_;
    std::deque<std::string> buffer_;
    std::deque<std::string> late_;
};

}  // namespace vyrex
