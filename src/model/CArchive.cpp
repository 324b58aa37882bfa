// SPDX-License-Identifier: GPL-3.0-or-later
#include "CArchive.h"

#include <bit>
#include <cstring>

#include "text/Cp932.h"
#include "text/CoreText.h"

using namespace archive;

namespace {

// Turns values into a little-endian byte stream and back. The writer appends to one string, while
// the reader moves a position through a buffer and checks the remaining length before taking
// bytes. Composite items such as fonts and strings are built from the primitives, so both sides
// must use the same field order and widths. Writer and reader each number classes and objects with
// their own counter, and class references resolve only while the two counters advance in step.
void AppendLittleEndian(std::string& out, std::uint64_t value, std::size_t size)
{
    char bytes[8];
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    out.append(bytes, size);
}

} // namespace

void CArchiveWriter::WriteWord(std::uint16_t value)
{
    AppendLittleEndian(m_data, value, 2);
}

void CArchiveWriter::WriteDword(std::uint32_t value)
{
    AppendLittleEndian(m_data, value, 4);
}

void CArchiveWriter::WriteQword(std::uint64_t value)
{
    AppendLittleEndian(m_data, value, 8);
}

void CArchiveWriter::WriteDouble(double value)
{
    // The bit pattern is stored unchanged, so no precision is lost and the reader restores the
    // same value.
    WriteQword(std::bit_cast<std::uint64_t>(value));
}

void CArchiveWriter::WriteBytes(const void* bytes, std::size_t size)
{
    m_data.append(static_cast<const char*>(bytes), size);
}

// Counts up to 65534 take two bytes. 0xFFFF is the escape to the long form, so 65535 itself is
// written as FF FF followed by the dword FF FF 00 00, six bytes in all.
void CArchiveWriter::WriteCount(std::uint32_t count)
{
    if (count < 0xFFFF) {
        WriteWord(static_cast<std::uint16_t>(count));
    } else {
        WriteWord(0xFFFF);
        WriteDword(count);
    }
}

// Each length field holds either the length or all ones, which sends the reader to the next wider
// field. A length of 254 is the single byte FE, 255 becomes FF FF 00, and 65534 becomes FF FF FF
// FE FF 00 00. The text follows without a terminator.
void CArchiveWriter::WriteString(const std::string& text)
{
    const std::uint64_t length = text.size();
    if (length < 0xFF) {
        WriteByte(static_cast<std::uint8_t>(length));
    } else {
        WriteByte(0xFF);
        // 0xFFFE is the wide-string marker, so 65534 already takes the long form.
        if (length < 0xFFFE) {
            WriteWord(static_cast<std::uint16_t>(length));
        } else {
            WriteWord(0xFFFF);
            if (length < 0xFFFFFFFFu) {
                WriteDword(static_cast<std::uint32_t>(length));
            } else {
                WriteDword(0xFFFFFFFFu);
                WriteQword(length);
            }
        }
    }
    m_data.append(text);
}

void CArchiveWriter::WritePoint(const CPoint& point)
{
    WriteInt(point.x);
    WriteInt(point.y);
}

void CArchiveWriter::WriteSize(const CSize& size)
{
    WriteInt(size.cx);
    WriteInt(size.cy);
}

void CArchiveWriter::WriteDateTime(const COleDateTime& value)
{
    WriteInt(value.m_status);
    WriteDouble(value.m_dt);
}

// Writes 60 bytes: five 4-byte integers, eight single-byte fields and the 32-byte face name. The
// face name goes out at its full array size, including whatever follows its terminator.
void CArchiveWriter::WriteLogFont(const LOGFONT& font)
{
    WriteInt(font.lfHeight);
    WriteInt(font.lfWidth);
    WriteInt(font.lfEscapement);
    WriteInt(font.lfOrientation);
    WriteInt(font.lfWeight);
    const std::uint8_t flags[8] = { font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet,
        font.lfOutPrecision, font.lfClipPrecision, font.lfQuality, font.lfPitchAndFamily };
    WriteBytes(flags, sizeof flags);
    WriteBytes(font.lfFaceName, sizeof font.lfFaceName);
}

// A new class takes one index and its object the next. With an empty table, the first object of a
// class makes the class 1 and the object 2. A second object of that class is written as 0x8001 and
// takes 3, and a different class then becomes 4 with its object 5.
void CArchiveWriter::WriteObjectTag(const std::string& className, std::uint16_t schema)
{
    auto it = m_classIndex.find(className);
    if (it == m_classIndex.end()) {
        WriteWord(kNewClassTag);
        WriteWord(schema);
        WriteWord(static_cast<std::uint16_t>(className.size()));
        m_data.append(className);
        m_classIndex.emplace(className, m_nextIndex++);
    } else if (it->second < kBigObjectTag) {
        WriteWord(static_cast<std::uint16_t>(kClassTag | it->second));
    } else {
        WriteWord(kBigObjectTag);
        WriteDword(kBigClassTag | it->second);
    }
    ++m_nextIndex;
}

bool CArchiveReader::Fail(const std::string& reason, std::size_t offset)
{
    // Only the first reason is kept, as later errors usually follow from it.
    if (!m_failed) {
        m_failed = true;
        m_error = reason;
        m_errorOffset = offset;
    }
    return false;
}

// Keeps the recorded reason and moves only the offset. For a count at offset 10 whose dword is cut
// off, the error points to 10 instead of 12.
bool CArchiveReader::FailedAt(std::size_t itemStart)
{
    m_errorOffset = itemStart;
    return false;
}

bool CArchiveReader::Need(std::size_t size, std::size_t itemStart)
{
    if (m_failed)
        return false;
    // Comparing with the remainder avoids adding size to the position, a sum that could overflow
    // for a huge size. On failure the position does not move.
    if (size > Remaining())
        return Fail(CORE_TRANSLATE_NOOP("CoreText", "ファイルが途中で終わっています"), itemStart);
    return true;
}

template <class T> bool CArchiveReader::ReadLittleEndian(T& value)
{
    if (!Need(sizeof value, m_pos))
        return false;
    std::uint64_t v = 0;
    // Goes from the highest byte down, so the bytes 34 12 give first 0x12 and then 0x1234,
    // whatever the byte order of the machine.
    for (std::size_t i = sizeof value; i-- > 0;)
        v = (v << 8) | static_cast<unsigned char>(m_data[m_pos + i]);
    value = static_cast<T>(v);
    m_pos += sizeof value;
    return true;
}

bool CArchiveReader::ReadByte(std::uint8_t& value)
{
    return ReadLittleEndian(value);
}

bool CArchiveReader::ReadWord(std::uint16_t& value)
{
    return ReadLittleEndian(value);
}

bool CArchiveReader::ReadDword(std::uint32_t& value)
{
    return ReadLittleEndian(value);
}

bool CArchiveReader::ReadQword(std::uint64_t& value)
{
    return ReadLittleEndian(value);
}

bool CArchiveReader::ReadInt(std::int32_t& value)
{
    std::uint32_t raw = 0;
    if (!ReadDword(raw))
        return false;
    value = static_cast<std::int32_t>(raw);
    return true;
}

bool CArchiveReader::ReadDouble(double& value)
{
    std::uint64_t raw = 0;
    if (!ReadQword(raw))
        return false;
    value = std::bit_cast<double>(raw);
    return true;
}

bool CArchiveReader::ReadBytes(void* bytes, std::size_t size)
{
    if (!Need(size, m_pos))
        return false;
    std::memcpy(bytes, m_data.data() + m_pos, size);
    m_pos += size;
    return true;
}

// Reverses WriteCount: any word but 0xFFFF is the count itself. The output is left unset on
// failure.
bool CArchiveReader::ReadCount(std::uint64_t& count)
{
    const std::size_t start = m_pos;
    std::uint16_t word = 0;
    if (!ReadWord(word))
        return false;
    if (word != 0xFFFF) {
        count = word;
        return true;
    }
    std::uint32_t dword = 0;
    if (!ReadDword(dword))
        return FailedAt(start);
    count = dword;
    return true;
}

// The length part of a string: 1, 3, 7 or 15 bytes.
bool CArchiveReader::ReadLength(std::uint64_t& length, std::size_t itemStart)
{
    std::uint8_t byte = 0;
    std::uint16_t word = 0;
    std::uint32_t dword = 0;
    if (!ReadByte(byte))
        return FailedAt(itemStart);
    if (byte < 0xFF) {
        length = byte;
        return true;
    }
    if (!ReadWord(word))
        return FailedAt(itemStart);
    if (word < 0xFFFF) {
        length = word;
        return true;
    }
    if (!ReadDword(dword))
        return FailedAt(itemStart);
    if (dword < 0xFFFFFFFFu) {
        length = dword;
        return true;
    }
    if (!ReadQword(length))
        return FailedAt(itemStart);
    return true;
}

bool CArchiveReader::ReadString(std::string& text)
{
    const std::size_t start = m_pos;
    // FF FEFF ahead of the length marks the wide form.
    const bool wide = !m_failed && m_data.substr(m_pos, 3) == std::string_view("\xFF\xFE\xFF", 3);
    // The marker is skipped first, so that ReadLength finds the same length layout as in the byte
    // form. The writer does not produce FF FE FF as a length, because it sends 65534 in the long
    // form.
    if (wide)
        m_pos += 3;
    std::uint64_t length = 0;
    if (!ReadLength(length, start))
        return false;
    // A wide length counts 16-bit units, so 9 remaining bytes allow at most 4. Checking before the
    // buffers are sized keeps a damaged length from causing a huge allocation.
    const std::uint64_t available = wide ? Remaining() / 2 : Remaining();
    if (length > available)
        return Fail(FillCoreText(CORE_TRANSLATE_NOOP("CoreText", "文字列の長さ (%1) がファイルの残りを超えています"), { std::to_string(length) }), start);
    if (!wide) {
        text.assign(m_data.data() + m_pos, static_cast<std::size_t>(length));
        m_pos += static_cast<std::size_t>(length);
        return true;
    }
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    const auto* p = reinterpret_cast<const unsigned char*>(m_data.data() + m_pos);
    // Units are put together from single bytes, so neither alignment nor the machine's byte order
    // matters.
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    m_pos += 2 * units.size();
    text = cp932::FromUtf16(units);
    return true;
}

bool CArchiveReader::ReadPoint(CPoint& point)
{
    // The && stops at the first failure, so x may already be changed when y cannot be read.
    return ReadInt(point.x) && ReadInt(point.y);
}

bool CArchiveReader::ReadSize(CSize& size)
{
    return ReadInt(size.cx) && ReadInt(size.cy);
}

bool CArchiveReader::ReadDateTime(COleDateTime& value)
{
    return ReadInt(value.m_status) && ReadDouble(value.m_dt);
}

bool CArchiveReader::ReadLogFont(LOGFONT& font)
{
    // One check covers the whole 20 + 8 + 32 bytes, which is why the results of the reads below
    // can be ignored. If the data is too short, font stays untouched.
    if (!Need(60, m_pos))
        return false;
    std::uint8_t flags[8];
    ReadInt(font.lfHeight);
    ReadInt(font.lfWidth);
    ReadInt(font.lfEscapement);
    ReadInt(font.lfOrientation);
    ReadInt(font.lfWeight);
    ReadBytes(flags, sizeof flags);
    ReadBytes(font.lfFaceName, sizeof font.lfFaceName);
    font.lfItalic = flags[0];
    font.lfUnderline = flags[1];
    font.lfStrikeOut = flags[2];
    font.lfCharSet = flags[3];
    font.lfOutPrecision = flags[4];
    font.lfClipPrecision = flags[5];
    font.lfQuality = flags[6];
    font.lfPitchAndFamily = flags[7];
    return true;
}

// Follows the numbering of WriteObjectTag. A new class brings its name and schema in the stream,
// while a class reference takes both from the table filled by earlier declarations.
bool CArchiveReader::ReadObjectTag(std::string& className, std::uint16_t& schema)
{
    const std::size_t start = m_pos;
    std::uint16_t tag = 0;
    if (!ReadWord(tag))
        return false;

    if (tag == kNewClassTag) {
        std::uint16_t length = 0;
        if (!ReadWord(schema) || !ReadWord(length))
            return FailedAt(start);
        // The limit is tested before the name is read, so an overlong length is reported as such
        // even near the end of the data.
        if (length > kMaxClassNameLength)
            return Fail(FillCoreText(CORE_TRANSLATE_NOOP("CoreText", "クラス名が長すぎます (%1 バイト)"), { std::to_string(length) }), start);
        if (!Need(length, start))
            return false;
        className.assign(m_data.data() + m_pos, length);
        m_pos += length;
        // The class takes this index and its object the next one, hence the second increment
        // below. Dropping either would shift every later reference.
        m_classes[m_nextIndex++] = ClassInfo { className, schema };
        ++m_nextIndex;
        return true;
    }
    if (tag == kNullTag)
        return Fail(CORE_TRANSLATE_NOOP("CoreText", "空のオブジェクトがあります"), start);

    std::uint32_t index = 0;
    bool isClass = false;
    if (tag == kBigObjectTag) {
        std::uint32_t big = 0;
        if (!ReadDword(big))
            return FailedAt(start);
        isClass = (big & kBigClassTag) != 0;
        index = big & ~kBigClassTag;
    } else {
        isClass = (tag & kClassTag) != 0;
        index = tag & ~kClassTag;
    }
    // Indexes are valid from 1 up to the last one given out. After one class and its object
    // m_nextIndex is 3, so 1 and 2 pass while 0 and 3 fail.
    if (index == 0 || index >= m_nextIndex)
        return Fail(FillCoreText(CORE_TRANSLATE_NOOP("CoreText", "まだ現れていない番号 %1 を参照しています"), { std::to_string(index) }), start);
    auto it = m_classes.find(index);
    // Only class references are supported, so a reference to an object fails even if its number
    // was given out.
    if (!isClass)
        return Fail(FillCoreText(CORE_TRANSLATE_NOOP("CoreText", "オブジェクトへの参照 (番号 %1) は読めません"), { std::to_string(index) }), start);
    if (it == m_classes.end())
        return Fail(FillCoreText(CORE_TRANSLATE_NOOP("CoreText", "番号 %1 はクラスではありません"), { std::to_string(index) }), start);
    className = it->second.name;
    schema = it->second.schema;
    // The class already has its number, so only the new object takes one.
    ++m_nextIndex;
    return true;
}
