// SHA-256 through the browser's own Web Crypto, for a recording's header.
#include "platform/web/browser/browser_digest.h"

#include <emscripten.h>

namespace vyrex {

namespace {

constexpr int kHexSize = 64;

// Writes the hex digits and a terminating zero into hex; 0 where there is no Web Crypto.
EM_ASYNC_JS(int, DigestInto, (const char* bytes, int size, char* hex), {
    if (!globalThis.crypto || !crypto.subtle) return 0;
    const copy = HEAPU8.slice(bytes, bytes + size);
    let digest;
    try {
        digest = new Uint8Array(await crypto.subtle.digest('SHA-256', copy));
    } catch (error) {
        return 0;
    }
    let text = String();
    for (const byte of digest) text += byte.toString(16).padStart(2, '0');
    stringToUTF8(text, hex, 65);
    return 1;
});

}  // namespace

std::optional<std::string> Sha256Hex(const std::string& bytes) {
    char hex[kHexSize + 1] = {};
    if (!DigestInto(bytes.data(), static_cast<int>(bytes.size()), hex)) return std::nullopt;
    return std::string(hex, kHexSize);
}

}  // namespace vyrex
