// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "text/Cp932.h"

namespace {

// Two-byte characters whose second byte equals an ASCII byte the program searches for.
const std::string kHyo = "\x95\x5c"; // 表, second byte "\"
const std::string kSo = "\x83\x5c"; // ソ, second byte "\"
const std::string kBo = "\x83\x7b"; // ボ, second byte "{"
const std::string kMa = "\x83\x7d"; // マ, second byte "}"
const std::string kXa = "\x83\x40"; // ァ, second byte "@"

TEST(Cp932, LeadBytes)
{
    for (int c = 0; c < 256; ++c) {
        const bool lead = (c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc);
        EXPECT_EQ(cp932::IsLeadByte(static_cast<unsigned char>(c)), lead) << c;
    }
}

TEST(Cp932, FindCharSkipsSecondBytes)
{
    struct Row {
        std::string text;
        char c;
        std::size_t from, expected;
    };
    const Row rows[] = {
        { kBo + "{", '{', 0, 2 },
        { kMa + "a}", '}', 0, 3 },
        { kXa + "@", '@', 0, 2 },
        { kHyo + kSo + "\\", '\\', 0, 4 },
        { kBo + kMa + kXa, '{', 0, cp932::npos },
        { kBo + kMa + kXa, '}', 0, cp932::npos },
        { kBo + kMa + kXa, '@', 0, cp932::npos },
        { "{a{", '{', 1, 2 },
        { "{a{", '{', 3, cp932::npos },
        // Starting inside a character does not make its second byte a match.
        { kBo + "x{", '{', 1, 3 },
        // Half-width kana are single bytes.
        { "\xb1{", '{', 0, 1 },
        // "{" is a valid second byte: 0x81 0x7B is one character.
        { "\x81{", '{', 0, cp932::npos },
        // A lead byte before a byte that cannot follow it stands alone.
        { "\x81\x7f{", '{', 0, 2 },
        { "\x81 {", '{', 0, 2 },
        { "ab\x83", '\x83', 0, 2 },
    };
    for (const Row& r : rows)
        EXPECT_EQ(cp932::FindChar(r.text, r.c, r.from), r.expected) << r.text;
}

TEST(Cp932, FindNeedleOnCharacterBoundaries)
{
    // "\x5c\x83" straddles 表 and ソ; only the real pair matches.
    const std::string s = kHyo + kSo + "\\" + kSo;
    EXPECT_EQ(cp932::Find(s, "\x5c\x83"), 4u);
    EXPECT_EQ(cp932::Find(s, kSo), 2u);
    EXPECT_EQ(cp932::Find(s, kSo, 3), 5u);
    EXPECT_EQ(cp932::Find(s, "\\" + kSo), 4u);
    EXPECT_EQ(cp932::Find(kBo + "{}", "{}"), 2u);
    EXPECT_EQ(cp932::Find(kBo + kMa, "{\x83"), cp932::npos);
    EXPECT_EQ(cp932::Find("abc", "abcd"), cp932::npos);
    EXPECT_EQ(cp932::Find("abc", "", 1), 1u);
}

TEST(Cp932, TrimRight)
{
    EXPECT_EQ(cp932::TrimRight("abc \t\r\n"), "abc");
    EXPECT_EQ(cp932::TrimRight(" \r\n"), "");
    EXPECT_EQ(cp932::TrimRight(" a b "), " a b");
    EXPECT_EQ(cp932::TrimRight(kXa + "\n"), kXa);
    EXPECT_EQ(cp932::TrimRight(kHyo), kHyo);
    EXPECT_EQ(cp932::TrimRight("\x81\x40"), "\x81\x40") << "the ideographic space is no blank here";
    EXPECT_EQ(cp932::TrimRight(""), "");
}

TEST(Cp932, ConvertsBothWays)
{
    struct Row {
        const char* utf8;
        std::string cp932;
    };
    const Row rows[] = {
        { "表ソ能", "\x95\x5c\x83\x5c\x94\x5c" },
        { "ｱｶﾞﾟ｡", "\xb1\xb6\xde\xdf\xa1" },
        { "\\~", "\\~" },
        { "あと@日", "\x82\xa0\x82\xc6@\x93\xfa" },
        { "①Ⅰ㈱", "\x87\x40\x87\x54\x87\x8a" },
        { "　", "\x81\x40" },
    };
    for (const Row& r : rows) {
        EXPECT_EQ(cp932::FromUtf8(r.utf8), r.cp932) << r.utf8;
        std::string back;
        EXPECT_TRUE(cp932::ToUtf8(r.cp932, back)) << r.utf8;
        EXPECT_EQ(back, r.utf8);
        EXPECT_EQ(cp932::ToUtf8Lossy(r.cp932), r.utf8);
    }
    const std::string nul("a\0b", 3);
    EXPECT_EQ(cp932::FromUtf8(nul), nul);
}

TEST(Cp932, StrictConversionRefusesBadBytes)
{
    std::string out = "kept";
    EXPECT_FALSE(cp932::ToUtf8("ab\x95", out)) << "cut lead byte";
    EXPECT_FALSE(cp932::ToUtf8("\x85\x40", out)) << "unassigned code";
    EXPECT_FALSE(cp932::ToUtf8("\x80", out));
    EXPECT_EQ(out, "kept");
}

TEST(Cp932, LossyConversionMarksEveryBadCharacter)
{
    EXPECT_EQ(cp932::ToUtf8Lossy("ab\x95"), "ab\xef\xbf\xbd");
    EXPECT_EQ(cp932::ToUtf8Lossy("\x85\x40x"), "\xef\xbf\xbdx");
    EXPECT_EQ(cp932::ToUtf8Lossy("\x81 a"), "\xef\xbf\xbd a");
    EXPECT_EQ(cp932::ToUtf8Lossy("\x80" + kHyo), "\xef\xbf\xbd表");
}

TEST(Cp932, UnmappableBecomesOneQuestionMarkPerCharacter)
{
    EXPECT_EQ(cp932::FromUtf8("a€b☃😀c"), "a?b??c");
    EXPECT_EQ(cp932::FromUtf8("x\xff\xfe"), "x??") << "malformed UTF-8";
    EXPECT_EQ(cp932::FromUtf8("x\xe3\x81"), "x?") << "cut sequence";
    EXPECT_EQ(cp932::FromUtf8("x\xe3\x81y"), "x?y") << "cut sequence";
}

// The wide form of the memo file keeps every character as a note does; a lone surrogate is none.
TEST(Cp932, WideStringsKeepWhatCp932CannotHold)
{
    EXPECT_EQ(cp932::FromUtf16(u"表ｱ€😀a&#x20AC;"), "\x95\x5c\xb1&#x20AC;&#x1F600;a&#x26;#x20AC;");
    EXPECT_EQ(cp932::FromUtf16(std::u16string { u'a', char16_t(0xd800), u'b', char16_t(0xdc00) }), "a?b?");
    EXPECT_EQ(cp932::FromUtf16(u""), "");
}

TEST(Cp932, LongTextsConvertWhole)
{
    std::string cp, utf;
    for (int i = 0; i < 3000; ++i) {
        cp += kHyo + "a";
        utf += "表a";
    }
    std::string out;
    ASSERT_TRUE(cp932::ToUtf8(cp, out));
    EXPECT_EQ(out, utf);
    EXPECT_EQ(cp932::FromUtf8(utf), cp);
}

} // namespace
