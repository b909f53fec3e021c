// The keyboard port and the keyboard buffer: set-1 bytes to a hooked handler, keys into the buffer otherwise.
#include "platform/keyboard_port.h"

namespace vyrex {

KeyRoute KeyboardPort::Post(const std::vector<uint8_t>& bytes, const std::string& entry, bool late) {
    if (handler_) {
        for (const uint8_t byte : bytes) handler_(byte);
        return KeyRoute::Handler;
    }
    if (entry.empty()) return KeyRoute::Nowhere;
    (late ? late_ : buffer_).push_back(entry);
    return KeyRoute::Buffer;
}

std::string KeyboardPort::Read() {
    std::string key;
    if (!buffer_.empty()) {
        key = std::move(buffer_.front());
        buffer_.pop_front();
    }
    AdmitLate();
    return key;
}

void KeyboardPort::AdmitLate() {
    for (auto& entry : late_) buffer_.push_back(std::move(entry));
    late_.clear();
}

void KeyboardPort::TakeOne() {
    if (!buffer_.empty()) buffer_.pop_front();
}

}  // namespace vyrex
