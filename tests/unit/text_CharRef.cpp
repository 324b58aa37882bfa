// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "text/CharRef.h"
#include "text/Cp932.h"

namespace {

using cp932::FromUtf8Escaped;
using cp932::ToUtf8Unescaped;

// Every class of text makes the round trip exactly, in the bytes the Windows program reads.
TEST(CharRef, EveryKindOfCharacterRoundTrips)
{
    struct Row {
        const char* what;
        std::string text, bytes;
    };
    const Row rows[] = {
        { "ascii", "memo {%H:%M} 100% & #x ;", "memo {%H:%M} 100% & #x ;" },
        { "cp932", "会議ｲﾝﾀｰﾈｯﾄ①", "\x89\xef\x8b\x63\xb2\xdd\xc0\xb0\xc8\xaf\xc4\x87\x40" },
        { "outside cp932", "café € ß", "caf&#xE9; &#x20AC; &#xDF;" },
        { "astral", "😀𠮷", "&#x1F600;&#x20BB7;" },
        // Only a typed "&#x" that would read as a reference needs its "&" escaped.
        { "typed reference", "&#x20AC; &#x1F600;", "&#x26;#x20AC; &#x26;#x1F600;" },
        { "typed literal", "&#x41; &#x &#x20ac; &#x26;", "&#x41; &#x &#x20ac; &#x26;" },
        { "typed escape", "&#x26;#x20AC; &#x26;#x41;", "&#x26;#x26;#x20AC; &#x26;#x41;" },
        { "reference after an ampersand", "&€&&#x20AC;", "&&#x20AC;&&#x26;#x20AC;" },
        { "control and replacement", std::string("\x01\t", 2) + "\u0080\uFFFD", "\x01\t&#x80;&#xFFFD;" },
        { "no leading zeros", "\u00A0\U0010FFFF", "&#xA0;&#x10FFFF;" },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FromUtf8Escaped(row.text), row.bytes) << row.what;
        EXPECT_EQ(ToUtf8Unescaped(row.bytes), row.text) << row.what;
    }
}

// What the encoder never writes is text as typed in an old file, and keeps its bytes through the
// editor; bytes that are not CP932 read as before.
TEST(CharRef, OnlyTheEncodersReferencesAreRead)
{
    struct Row {
        const char* what;
        std::string bytes, text;
    };
    const Row rows[] = {
        { "cp932 character", "&#x41;&#x3042;", "&#x41;&#x3042;" },
        { "lower case", "&#x20ac;", "&#x20ac;" },
        { "leading zero", "&#x020AC;", "&#x020AC;" },
        { "cut", "&#x20AC", "&#x20AC" },
        { "no digits", "&#x;", "&#x;" },
        { "decimal form", "&#8364;", "&#8364;" },
        { "too long", "&#x1000000;", "&#x1000000;" },
        { "beyond unicode", "&#x110000;", "&#x110000;" },
        { "surrogate", "&#xD800;", "&#xD800;" },
        { "escaped ampersand alone", "&#x26;a", "&#x26;a" },
        { "escaped ampersand before a cp932 one", "&#x26;#x26;#x41;", "&#x26;#x26;#x41;" },
        { "escaped ampersands before a reference", "&#x26;#x26;#x20AC;", "&#x26;#x20AC;" },
        { "one-way character", "&#x301C;", "&#x301C;" },
        { "invalid bytes", "\x81&#x20AC;\xa0\xff!", "\uFFFD€\uFFFD\uFFFD!" },
        { "lead byte before a reference", "\x82&#x1F600;", "\uFFFD😀" },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ToUtf8Unescaped(row.bytes), row.text) << row.what;
        std::string strict;
        if (cp932::ToUtf8(row.bytes, strict)) {
            EXPECT_EQ(FromUtf8Escaped(ToUtf8Unescaped(row.bytes)), row.bytes) << row.what;
        }
    }
}

// A text read in pieces (a note's visible front as its macros expand) must know when a piece
// ends inside what may still become a reference.
TEST(CharRef, ReferenceLengthTellsWhenThePieceIsTooShort)
{
    const struct {
        const char* text;
        std::size_t length;
    } rows[] = {
        { "&#x20AC;x", 8 }, { "&#x41;", 6 }, { "&#x10FFFF;", 10 }, // as written, read or not
        { "&", cp932::npos }, { "&#", cp932::npos }, { "&#x", cp932::npos }, { "&#x1F60", cp932::npos },
        { "&#x10FFFF", cp932::npos },
        { "&#x1f600;", 0 }, { "&#x0;", 0 }, { "&#x;", 0 }, { "&#x1234567", 0 }, { "&a", 0 }, { "&#y", 0 },
        { "a&#x41;", 0 },
    };
    for (const auto& row : rows)
        EXPECT_EQ(cp932::ReferenceLength(row.text, 0), row.length) << row.text;
}

// A text without references reads and writes exactly as before the escape, so old files and
// the texts of the Windows program are unchanged; the one-way characters map as before.
TEST(CharRef, TextsWithoutReferencesConvertAsBefore)
{
    const std::string utf8s[] = { "〜−‖—¢£¬～", "会議 {1997/06/05}\r\n資料を持参", "a&b #x; &#", "" };
    for (const std::string& utf8 : utf8s)
        EXPECT_EQ(FromUtf8Escaped(utf8), cp932::FromUtf8(utf8)) << utf8;
    const std::string bytes[] = { "\x81\x60\x81\x7c\x81\x61\x81\x5c\x81\x91\x81\x92\x81\xca",
        "\xed\x40\xfa\x5c\x87\x40", "abc\x85\x40\xb1", "&#" };
    for (const std::string& cp932 : bytes)
        EXPECT_EQ(ToUtf8Unescaped(cp932), cp932::ToUtf8Lossy(cp932)) << cp932;
    EXPECT_EQ(FromUtf8Escaped("〜−‖—¢£¬"), FromUtf8Escaped("～－∥―￠￡￢"));
    // Malformed UTF-8 holds no character to keep.
    EXPECT_EQ(FromUtf8Escaped("a\xff\xe3\x81z"), "a??z");
}

} // namespace
