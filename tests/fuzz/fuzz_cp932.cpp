// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/Cp932.h"

// The converters on any bytes: a strict conversion that succeeds round-trips through UTF-8 to
// text that converts to the same UTF-8, and the character helpers stay inside the string.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string utf8;
    if (cp932::ToUtf8(bytes, utf8)) {
        std::string back;
        if (!cp932::ToUtf8(cp932::FromUtf8(utf8), back) || back != utf8)
            std::abort();
    }
    cp932::FromUtf8(cp932::ToUtf8Lossy(bytes));
    cp932::FromUtf8(bytes);
    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    cp932::FromUtf16(units);
    std::size_t i = 0;
    while (i < bytes.size())
        i += cp932::CharLength(bytes, i);
    if (i != bytes.size())
        std::abort();
    if (cp932::TrimRight(bytes).size() > bytes.size())
        std::abort();
    return 0;
}
