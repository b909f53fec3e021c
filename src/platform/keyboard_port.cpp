// The PC keyboard: the set-1 bytes a key sends, the port that hands them to a hooked handler, and the keyboard buffer.
#include "platform/keyboard_port.h"

namespace vyrex {

namespace {

constexpr uint8_t kBreakBit = 0x80;
constexpr uint8_t kCtrlCode = 0x1D, kNumLockCode = 0x45;

}  // namespace

std::vector<uint8_t> SetOneBytes(uint8_t makeCode, bool pressed) {
    return {static_cast<uint8_t>(pressed ? makeCode : makeCode | kBreakBit)};
}

std::vector<uint8_t> PauseBytes(bool pressed) {
    if (!pressed) return {};
    return {kCtrlCode, kNumLockCode, kCtrlCode | kBreakBit, kNumLockCode | kBreakBit};
}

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
