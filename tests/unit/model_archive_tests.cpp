// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/CArchive.h"
#include "model/MemoFile.h"
#include "model_bytes.h"

namespace {

// Checks the archive reader and writer byte by byte: values are written and compared with
// spelled-out bytes, then read back from them. Strings, counts and object tags share one idea, a
// short form with reserved values that lead to a longer form, so the cases sit on those
// boundaries. A reader moves forward through its input, and on failure it reports the offset where
// the bad string or tag began. The last test feeds random and altered streams to the memo and
// style readers, which must still return a consistent result.
struct LengthCase {
    std::size_t length;
    std::string prefix;
};

TEST(ArchiveString, LengthPrefixFormsAtTheirBoundaries)
{
    // One byte holds lengths up to 254, since FF announces a two-byte length. That form ends at
    // 65533, because FFFE in its place marks a wide string, so 65534 already needs FF, FFFF and
    // four bytes. 70000 is 0x11170, stored low byte first as 70 11 01 00.
    const std::vector<LengthCase> cases = {
        { 0, Bytes({ 0x00 }) },
        { 254, Bytes({ 0xFE }) },
        { 255, Bytes({ 0xFF, 0xFF, 0x00 }) },
        { 65533, Bytes({ 0xFF, 0xFD, 0xFF }) },
        { 65534, Bytes({ 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00 }) },
        { 70000, Bytes({ 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00 }) },
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.length);
        std::string text(c.length, 'a');
        // Running letters instead of one repeated letter, so text shifted by a byte does not
        // compare equal.
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char>('a' + i % 26);
        CArchiveWriter out;
        out.WriteString(text);
        const std::string& bytes = out.Data();
        // Must stop the test on failure: substr below throws if the data is shorter than the
        // prefix.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_EQ(bytes.substr(0, c.prefix.size()), c.prefix);
        EXPECT_EQ(bytes.substr(c.prefix.size()), text);

        CArchiveReader in(bytes);
        std::string back;
        ASSERT_TRUE(in.ReadString(back)) << in.Error();
        EXPECT_EQ(back, text);
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(ArchiveString, WideFormIsConvertedToCp932)
{
    struct WideCase {
        std::string bytes;
        std::string expected;
    };
    // After the marker FF FE FF the length counts UTF-16 units, not bytes, and each unit is stored
    // low byte first. Two units for "あ日" take four bytes in the stream.
    const std::vector<WideCase> cases = {
        { Bytes({ 0xFF, 0xFE, 0xFF, 0x03, 'A', 0, 'b', 0, '1', 0 }), "Ab1" },
        { Bytes({ 0xFF, 0xFE, 0xFF, 0x00 }), "" },
        // "あ日" = U+3042 U+65E5 -> 82 A0 93 FA
        { Bytes({ 0xFF, 0xFE, 0xFF, 0x02, 0x42, 0x30, 0xE5, 0x65 }), Bytes({ 0x82, 0xA0, 0x93, 0xFA }) },
    };
    for (const WideCase& c : cases) {
        CArchiveReader in(c.bytes);
        std::string text;
        ASSERT_TRUE(in.ReadString(text)) << in.Error();
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(in.Remaining(), 0u);
    }

    // 300 units take the three-byte length after the marker.
    std::string big = Bytes({ 0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01 });
    for (int i = 0; i < 300; ++i)
        big += Bytes({ 'x', 0 });
    CArchiveReader in(big);
    std::string text;
    ASSERT_TRUE(in.ReadString(text)) << in.Error();
    EXPECT_EQ(text, std::string(300, 'x'));
}

TEST(ArchiveString, LengthBeyondTheDataFailsAtTheStringStart)
{
    // The leading 'z' puts the string at offset 1. The first case promises five bytes and has two;
    // the fourth promises 0x7FFFFFFFFFFFFFFF, so the length has to be compared with what remains
    // before any memory is reserved for it.
    const std::vector<std::string> cases = {
        Bytes({ 'z', 0x05, 'a', 'b' }),
        Bytes({ 'z', 0xFF, 0x00, 0x01 }),
        Bytes({ 'z', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F }),
        Bytes({ 'z', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
            0x7F }),
        Bytes({ 'z', 0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 'b' }), // two units need four bytes
        Bytes({ 'z', 0xFF }),
    };
    for (const std::string& bytes : cases) {
        CArchiveReader in(bytes);
        std::uint8_t skip = 0;
        ASSERT_TRUE(in.ReadByte(skip));
        std::string text;
        EXPECT_FALSE(in.ReadString(text));
        EXPECT_TRUE(in.Failed());
        // The error points at the length prefix, not at the place where the bytes ran out.
        EXPECT_EQ(in.ErrorOffset(), 1u);
        EXPECT_FALSE(in.Error().empty());
        EXPECT_TRUE(text.empty());
    }
}

TEST(ArchiveCount, WordBelowFfffElseEscapedDword)
{
    // FFFF is the escape itself, so 0xFFFE is the last count that fits in a word, and 0xFFFF takes
    // the escape followed by four bytes.
    const std::vector<std::pair<std::uint32_t, std::string>> cases = {
        { 0, Bytes({ 0x00, 0x00 }) },
        { 0xFFFE, Bytes({ 0xFE, 0xFF }) },
        { 0xFFFF, Bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00 }) },
        { 0x123456, Bytes({ 0xFF, 0xFF, 0x56, 0x34, 0x12, 0x00 }) },
    };
    for (const auto& [count, bytes] : cases) {
        CArchiveWriter out;
        out.WriteCount(count);
        EXPECT_EQ(out.Data(), bytes);
        CArchiveReader in(bytes);
        std::uint64_t back = 0;
        ASSERT_TRUE(in.ReadCount(back));
        EXPECT_EQ(back, count);
    }
}

TEST(ArchiveTags, ClassIndexesAboveTheSmallFormUseTheBigTag)
{
    // Class A takes index 1, its objects 2..0x8000; class B then takes 0x8001.
    CArchiveWriter out;
    // Classes and objects draw numbers from the same sequence, so 0x7FFF objects are needed to
    // push the next class past the small form.
    for (int i = 0; i < 0x7FFF; ++i)
        out.WriteObjectTag("A", 1);
    const std::size_t bStart = out.Data().size();
    out.WriteObjectTag("B", 3);
    out.WriteObjectTag("B", 3);
    out.WriteObjectTag("A", 1);
    const std::string& bytes = out.Data();
    EXPECT_EQ(bytes.substr(0, 7), Bytes({ 0xFF, 0xFF, 0x01, 0x00, 0x01, 0x00, 'A' }));
    // A known class is named by its index with the top bit set: 0x8000 + 1, low byte first.
    EXPECT_EQ(bytes.substr(7, 2), Bytes({ 0x01, 0x80 }));
    EXPECT_EQ(bytes.substr(bStart, 7), Bytes({ 0xFF, 0xFF, 0x03, 0x00, 0x01, 0x00, 'B' }));
    // In a word, B's index 0x8001 would look like a reference to class 1. It is therefore written
    // as the marker 7FFF and a four-byte value with its own top bit set, 0x80008001. A still uses
    // the short tag.
    EXPECT_EQ(bytes.substr(bStart + 7), Bytes({ 0xFF, 0x7F, 0x01, 0x80, 0x00, 0x80, 0x01, 0x80 }));

    CArchiveReader in(bytes);
    std::string name;
    std::uint16_t schema = 0;
    for (int i = 0; i < 0x7FFF; ++i) {
        ASSERT_TRUE(in.ReadObjectTag(name, schema)) << in.Error();
        ASSERT_EQ(name, "A");
    }
    for (const char* expected : { "B", "B", "A" }) {
        ASSERT_TRUE(in.ReadObjectTag(name, schema)) << in.Error();
        EXPECT_EQ(name, expected);
        // The schema is stored only in the class declaration, so a tag that refers back must
        // return the remembered value.
        EXPECT_EQ(schema, name == "A" ? 1 : 3);
    }
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ArchiveTags, BadTagsFailWithTheirOffset)
{
    const std::string declaration = Bytes({ 0xFF, 0xFF, 0x01, 0x00, 0x01, 0x00, 'A' });
    // The declaration before each of these uses index 1 for class A and index 2 for its first
    // object, which is what decides whether an index below is a class, an object or unseen.
    const std::vector<std::string> badSecondTags = {
        Bytes({ 0x00, 0x00 }), // null object
        Bytes({ 0x02, 0x80 }), // index 2 is an object, not a class
        Bytes({ 0x03, 0x80 }), // index not seen yet
        Bytes({ 0x02, 0x00 }), // reference to an earlier object
        Bytes({ 0x05, 0x00 }), // reference to an unseen object
        Bytes({ 0xFF, 0x7F, 0x09, 0x00, 0x00, 0x80 }), // big form, unseen class index
        Bytes({ 0xFF, 0x7F, 0x01, 0x00 }), // big form cut short
        Bytes({ 0x01 }), // tag cut short
        Bytes({ 0xFF, 0xFF, 0x01, 0x00, 0x40, 0x00 }), // class name of 64 bytes
        Bytes({ 0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'B', 'C' }),
    };
    for (const std::string& tag : badSecondTags) {
        const std::string bytes = declaration + tag;
        CArchiveReader in(bytes);
        std::string name;
        std::uint16_t schema = 0;
        ASSERT_TRUE(in.ReadObjectTag(name, schema));
        EXPECT_FALSE(in.ReadObjectTag(name, schema));
        EXPECT_TRUE(in.Failed());
        EXPECT_EQ(in.ErrorOffset(), declaration.size());
        EXPECT_FALSE(in.Error().empty());
    }

    // The longest class name accepted; the case above with 64 is one too many.
    std::string name63(63, 'n');
    const std::string longest = Bytes({ 0xFF, 0xFF, 0x01, 0x00, 63, 0x00 }) + name63;
    CArchiveReader ok(longest);
    std::string name;
    std::uint16_t schema = 0;
    ASSERT_TRUE(ok.ReadObjectTag(name, schema));
    EXPECT_EQ(name, name63);
}

TEST(ArchiveRobustness, RandomAndMutatedBytesNeverReadOutOfBounds)
{
    CMemo memo;
    memo.m_text = "text";
    const std::vector<const CMemo*> records = { &memo, &memo, &memo };
    const std::string valid = WriteMemoStream(records);

    // A fixed seed makes each run use the same inputs, so a failing round can be repeated.
    std::mt19937 random(12345);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = valid;
        if (round % 2 == 0) {
            bytes.resize(random() % 64);
            // About a quarter of the bytes are forced to FF, the escape in lengths, counts and
            // tags, so that the longer forms turn up often. The size may also be zero.
            for (char& c : bytes)
                c = static_cast<char>(random() % 4 == 0 ? 0xFF : random());
        } else {
            for (int flips = 1 + random() % 4; flips > 0; --flips)
                bytes[random() % bytes.size()] = static_cast<char>(random());
        }
        std::vector<CMemo> memos;
        std::vector<CMemoStl> styles;
        const FileResult memoResult = ReadMemoStream(bytes, memos);
        // The style reader gets the same bytes, so it also meets streams that hold memo records.
        const FileResult styleResult = ReadStyleStream(bytes, styles);
        EXPECT_LE(memoResult.offset, bytes.size());
        EXPECT_LE(styleResult.offset, bytes.size());
        EXPECT_EQ(memoResult.ok, memoResult.error.empty());
        // Altered input must not yield more records than the three that were written.
        EXPECT_LE(memos.size(), 3u);
        PeekStreamClass(bytes);
    }
}

} // namespace
