// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "text/Utf8.h"

namespace {

// Checks UTF-8 encoding and validation against byte sequences written out by hand. Encoding is
// tried on both sides of each change in length, such as U+7FF with two bytes and U+800 with three;
// validation gets good sequences and several kinds of malformed ones.
TEST(Utf8, EncodesAtEachLengthBoundary)
{
    const struct {
        char32_t cp;
        std::string bytes;
    } cases[] = {
        { 0x00, std::string(1, '\0') },
        { 0x7F, "\x7F" },
        { 0x80, "\xC2\x80" },
        { 0x7FF, "\xDF\xBF" },
        { 0x800, "\xE0\xA0\x80" },
        { 0x3042, "\xE3\x81\x82" }, // あ
        { 0xFFFF, "\xEF\xBF\xBF" },
        { 0x10000, "\xF0\x90\x80\x80" },
        { 0x10FFFF, "\xF4\x8F\xBF\xBF" },
    };
    for (const auto& c : cases) {
        // The leading "x" shows that Append adds to the string and keeps what it already holds.
        std::string out = "x";
        utf8::Append(out, c.cp);
        EXPECT_EQ(out, "x" + c.bytes) << std::hex << static_cast<unsigned>(c.cp);
    }
}

// A right lead byte is not enough: E0 80 AF has the shape of three bytes but encodes a value that
// fits in fewer, and in E3 41 82 the second byte is a plain "A".
TEST(Utf8, ValidatesWellFormedSequencesOnly)
{
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        { "", true },
        { "abc", true },
        { "\xE3\x81\x82\xF0\x9F\x98\x80", true }, // あ and an emoji
        { "\xEF\xBB\xBF", true }, // the byte-order mark
        { "\x80", false }, // lone continuation byte
        { "\xC0\xAF", false }, // overlong
        { "\xE0\x80\xAF", false }, // overlong
        { "\xED\xA0\x80", false }, // surrogate
        { "\xF4\x90\x80\x80", false }, // above U+10FFFF
        { "\xE3\x81", false }, // cut at the end
        { "\xE3\x41\x82", false },
        { "\x82\xA0", false }, // CP932 あ
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8::IsValid(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}

} // namespace
