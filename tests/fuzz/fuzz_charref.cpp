// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/CharRef.h"
#include "text/Cp932.h"
#include "text/Utf8.h"

namespace {

// What the round trip makes of one character: itself, or its CP932 form read back for the
// one-way and duplicate mappings.
std::string Expected(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = 1;
        while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xc0) == 0x80)
            ++n;
        const std::string one = utf8.substr(i, n);
        out += cp932::Holds(utf8::Decode(one)) ? cp932::ToUtf8Lossy(cp932::FromUtf8(one)) : one;
        i += n;
    }
    return out;
}

} // namespace

// The escape on any bytes: as UTF-8 text it comes back character for character; as CP932 it
// reads as well-formed UTF-8 that encodes to the same bytes again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (utf8::IsValid(bytes)) {
        const std::string stored = cp932::FromUtf8Escaped(bytes);
        if (cp932::ToUtf8Unescaped(stored) != Expected(bytes))
            std::abort();
        if (cp932::FromUtf8Escaped(cp932::ToUtf8Unescaped(stored)) != stored)
            std::abort();
    }
    const std::string read = cp932::ToUtf8Unescaped(bytes);
    if (!utf8::IsValid(read))
        std::abort();
    const std::string stored = cp932::FromUtf8Escaped(read);
    if (cp932::ToUtf8Unescaped(stored) != read)
        std::abort();
    // CP932 text that converts both ways unchanged keeps its bytes, references or not.
    std::string strict;
    if (cp932::ToUtf8(bytes, strict) && cp932::FromUtf8(strict) == bytes) {
        if (stored != bytes)
            std::abort();
        if (bytes.find("&#x") == std::string::npos && strict != read)
            std::abort();
    }
    return 0;
}
