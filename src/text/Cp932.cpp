// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cp932.h"

#include <cerrno>
#include <iconv.h>

#include "CharRef.h"
#include "Utf8.h"

namespace cp932 {
namespace {

// Walks CP932 text character by character and converts it to and from Unicode with iconv. The
// search and trim helpers step with CharLength from the start of the text, so the second byte of a
// character is not mistaken for an ASCII one. Conversions use one Converter per direction and
// thread, whose Run stops at the first sequence iconv refuses: ToUtf8 fails there, while the lossy
// conversions add a substitute and resume behind it. FromUtf16 goes by way of UTF-8 and
// FromUtf8Escaped.
bool IsTrailByte(unsigned char c)
{
    return (c >= 0x40 && c <= 0x7e) || (c >= 0x80 && c <= 0xfc);
}

// One converter per direction and thread, opened on first use.
class Converter {
public:
    // A failed iconv_open leaves -1 in m_cd, so callers test IsOpen before Run.
    Converter(const char* to, const char* from)
        : m_cd(iconv_open(to, from))
    {
    }
    ~Converter()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    // A copy would close the same descriptor twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of in[pos..] as possible, appending to out. Returns 0 when all was
    // converted, otherwise the errno that stopped it (pos then points at the offending bytes).
    int Run(const std::string& in, std::size_t& pos, std::string& out)
    {
        // Clears any conversion state left by an earlier Run that stopped at an error.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char buffer[1024];
        while (pos < in.size()) {
            char* src = const_cast<char*>(in.data() + pos);
            std::size_t srcLeft = in.size() - pos;
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t rc = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            // errno is read at once, before the append below could change it.
            const int error = rc == static_cast<std::size_t>(-1) ? errno : 0;
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            // iconv counts what it consumed even when it fails, so pos lands on the refused
            // sequence.
            pos = in.size() - srcLeft;
            // E2BIG only means the buffer is full; the loop goes on with it emptied. Invalid and
            // cut sequences are returned to the caller.
            if (error != 0 && error != E2BIG)
                return error;
        }
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        // A call without input writes out whatever the converter still holds back.
        iconv(m_cd, nullptr, nullptr, &dst, &dstLeft);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        return 0;
    }

private:
    iconv_t m_cd;
};

Converter& ToUtf8Converter()
{
    // A descriptor carries state and must not be used by two threads at once, hence one per
    // thread.
    thread_local Converter converter("UTF-8", "CP932");
    return converter;
}

Converter& FromUtf8Converter()
{
    thread_local Converter converter("CP932", "UTF-8");
    return converter;
}

// Bytes of the UTF-8 sequence at in[pos]; a malformed or cut sequence counts its lead byte
// and the continuation bytes that follow it, so it becomes one "?".
std::size_t Utf8SequenceLength(std::string_view in, std::size_t pos)
{
    const auto c = static_cast<unsigned char>(in[pos]);
    std::size_t n = 1;
    if (c >= 0xc2 && c <= 0xdf)
        n = 2;
    else if (c >= 0xe0 && c <= 0xef)
        n = 3;
    else if (c >= 0xf0 && c <= 0xf4)
        n = 4;
    // Counts at least one byte, so callers always advance. Only real continuation bytes are added:
    // E3 81 followed by "A" counts 2 and leaves the "A" to be converted.
    std::size_t k = 1;
    while (k < n && pos + k < in.size() && (static_cast<unsigned char>(in[pos + k]) & 0xc0) == 0x80)
        ++k;
    return k;
}

// Converts all of in; each sequence the converter refuses (skip gives its length) becomes
// replacement.
std::string ConvertLossy(Converter& cv, const std::string& in, std::string_view replacement,
    std::size_t (*skip)(std::string_view, std::size_t))
{
    std::string out;
    // Without a converter the result is empty, whatever the input.
    if (!cv.IsOpen())
        return out;
    std::size_t pos = 0;
    while (cv.Run(in, pos, out) != 0) {
        out += replacement;
        // Both skip functions in use return at least 1, which is what ends this loop.
        pos += skip(in, pos);
    }
    return out;
}

} // namespace

bool IsLeadByte(unsigned char c)
{
    // The gap from 0xa0 to 0xdf holds the single-byte half-width katakana.
    return (c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc);
}

std::size_t CharLength(std::string_view s, std::size_t i)
{
    // s[i] must exist. A lead byte at the end of the text or before an invalid trail byte counts
    // as one byte.
    if (IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()
        && IsTrailByte(static_cast<unsigned char>(s[i + 1])))
        return 2;
    return 1;
}

std::size_t FindChar(const std::string& s, char c, std::size_t from)
{
    // Starts at 0 even for a later from, which might point into the middle of a character. A
    // backslash does not match the second byte of 0x95 0x5c.
    for (std::size_t i = 0; i < s.size(); i += CharLength(s, i))
        if (i >= from && s[i] == c)
            return i;
    return npos;
}

std::size_t Find(const std::string& s, const std::string& needle, std::size_t from)
{
    if (needle.empty())
        return from <= s.size() ? from : npos;
    for (std::size_t i = 0; i < s.size(); i += CharLength(s, i))
        if (i >= from && s.compare(i, needle.size(), needle) == 0)
            return i;
    return npos;
}

std::string TrimRight(const std::string& s)
{
    // Trail bytes cannot be told apart going backwards, so end follows the last non-blank
    // character forwards; an all-blank text gives an empty one.
    std::size_t end = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = CharLength(s, i);
        const char c = s[i];
        if (n == 2 || (c != ' ' && c != '\t' && c != '\r' && c != '\n'))
            end = i + n;
        i += n;
    }
    return s.substr(0, end);
}

bool ToUtf8(const std::string& cp932, std::string& utf8)
{
    Converter& cv = ToUtf8Converter();
    if (!cv.IsOpen())
        return false;
    std::string out;
    std::size_t pos = 0;
    if (cv.Run(cp932, pos, out) != 0)
        return false;
    // Assigned only after full success, so a failure leaves the caller's text as it was.
    utf8 = std::move(out);
    return true;
}

std::string ToUtf8Lossy(const std::string& cp932)
{
    // One U+FFFD per character, so an unassigned code does not leak its second byte.
    return ConvertLossy(ToUtf8Converter(), cp932, "\xef\xbf\xbd", CharLength);
}

std::string FromUtf8(const std::string& utf8)
{
    return ConvertLossy(FromUtf8Converter(), utf8, "?", Utf8SequenceLength);
}

std::string FromUtf8(const std::string& utf8, std::string (*unmappable)(char32_t))
{
    std::string out;
    Converter& cv = FromUtf8Converter();
    if (!cv.IsOpen())
        return out;
    std::size_t pos = 0;
    while (cv.Run(utf8, pos, out) != 0) {
        const std::size_t n = Utf8SequenceLength(utf8, pos);
        const std::string_view sequence(utf8.data() + pos, n);
        // A well-formed sequence that was refused is a character CP932 lacks and goes to
        // unmappable; a malformed one has no code point to pass on.
        out += utf8::IsValid(sequence) ? unmappable(utf8::Decode(sequence)) : std::string("?");
        pos += n;
    }
    return out;
}

bool Holds(char32_t cp)
{
    Converter& cv = FromUtf8Converter();
    // Surrogates and values above 0x10ffff are no characters, so they are turned away before being
    // encoded.
    if (!cv.IsOpen() || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
        return false;
    std::string in;
    utf8::Append(in, cp);
    std::string out;
    std::size_t pos = 0;
    return cv.Run(in, pos, out) == 0;
}

std::string FromUtf16(const std::u16string& utf16)
{
    std::string utf8;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xd800 && cp <= 0xdbff && i + 1 < utf16.size() && utf16[i + 1] >= 0xdc00
            && utf16[i + 1] <= 0xdfff) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xf400 + 0x200 = 0x1f600.
            cp = 0x10000 + ((cp - 0xd800) << 10) + (utf16[i + 1] - 0xdc00);
            ++i;
        } else if (cp >= 0xd800 && cp <= 0xdfff) {
            // A lone surrogate is no character; the malformed byte becomes "?".
            utf8 += '\xff';
            continue;
        }
        utf8::Append(utf8, cp);
    }
    return FromUtf8Escaped(utf8);
}

} // namespace cp932
