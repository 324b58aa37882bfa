// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Types.h"
#include "text/COleDateTime.h"

// The object-stream format of the data files: little-endian primitives, counts,
// length-prefixed strings and class tags that number classes and objects in one sequence
// starting at 1 (index 0 is the null object).
namespace archive {
inline constexpr std::uint16_t kNullTag = 0x0000;
inline constexpr std::uint16_t kNewClassTag = 0xFFFF;
inline constexpr std::uint16_t kClassTag = 0x8000;
inline constexpr std::uint16_t kBigObjectTag = 0x7FFF;
inline constexpr std::uint32_t kBigClassTag = 0x80000000u;
inline constexpr std::size_t kMaxClassNameLength = 63;
} // namespace archive

class CArchiveWriter {
public:
    void WriteByte(std::uint8_t value) { m_data.push_back(static_cast<char>(value)); }
    void WriteWord(std::uint16_t value);
    void WriteDword(std::uint32_t value);
    void WriteQword(std::uint64_t value);
    void WriteInt(std::int32_t value) { WriteDword(static_cast<std::uint32_t>(value)); }
    void WriteDouble(double value);
    void WriteBytes(const void* bytes, std::size_t size);

    void WriteCount(std::uint32_t count);
    void WriteString(const std::string& text);
    void WritePoint(const CPoint& point);
    void WriteSize(const CSize& size);
    void WriteDateTime(const COleDateTime& value);
    void WriteLogFont(const LOGFONT& font);

    // A class declaration the first time a class is written, a reference to it afterwards;
    // the object that follows takes the next index.
    void WriteObjectTag(const std::string& className, std::uint16_t schema);

    const std::string& Data() const { return m_data; }
    std::string Take() { return std::move(m_data); }
    void Reserve(std::size_t bytes) { m_data.reserve(bytes); }

private:
    std::string m_data;
    std::unordered_map<std::string, std::uint32_t> m_classIndex;
    std::uint32_t m_nextIndex = 1;
};

// Reads from a buffer that holds the whole stream and outlives the reader. The first failure sticks: every
// later read returns false, and Error()/ErrorOffset() tell what failed and where.
class CArchiveReader {
public:
    explicit CArchiveReader(std::string_view data)
        : m_data(data)
    {
    }

    bool ReadByte(std::uint8_t& value);
    bool ReadWord(std::uint16_t& value);
    bool ReadDword(std::uint32_t& value);
    bool ReadQword(std::uint64_t& value);
    bool ReadInt(std::int32_t& value);
    bool ReadDouble(double& value);
    bool ReadBytes(void* bytes, std::size_t size);

    bool ReadCount(std::uint64_t& count);
    // Both the byte form and the wide form; wide text is converted to CP932.
    bool ReadString(std::string& text);
    bool ReadPoint(CPoint& point);
    bool ReadSize(CSize& size);
    bool ReadDateTime(COleDateTime& value);
    bool ReadLogFont(LOGFONT& font);

    // Reads the tag of the next object: gives the name and schema of its class and numbers
    // the object. Null objects and references to earlier objects fail.
    bool ReadObjectTag(std::string& className, std::uint16_t& schema);

    std::size_t Position() const { return m_pos; }
    std::size_t Remaining() const { return m_data.size() - m_pos; }
    bool Failed() const { return m_failed; }
    const std::string& Error() const { return m_error; }
    std::size_t ErrorOffset() const { return m_errorOffset; }
    // Records the first failure; always returns false.
    bool Fail(const std::string& reason, std::size_t offset);

private:
    bool Need(std::size_t size, std::size_t itemStart);
    template <class T> bool ReadLittleEndian(T& value);
    // After a nested read failed: the error points at the start of the whole item.
    bool FailedAt(std::size_t itemStart);
    bool ReadLength(std::uint64_t& length, std::size_t itemStart);

    struct ClassInfo {
        std::string name;
        std::uint16_t schema = 0;
    };

    std::string_view m_data;
    std::size_t m_pos = 0;
    bool m_failed = false;
    std::string m_error;
    std::size_t m_errorOffset = 0;
    std::unordered_map<std::uint32_t, ClassInfo> m_classes;
    std::uint32_t m_nextIndex = 1;
};
