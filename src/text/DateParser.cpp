// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateParser.h"

#include <string_view>

namespace {

// CP932 bytes of the characters the grammar knows.
constexpr std::string_view kIdeographicSpace = "\x81\x40";
constexpr std::string_view kYear = "\x94\x4e"; // 年
constexpr std::string_view kMonth = "\x8c\x8e"; // 月
constexpr std::string_view kDay = "\x93\xfa"; // 日
constexpr std::string_view kHour = "\x8e\x9e"; // 時
constexpr std::string_view kMinute = "\x95\xaa"; // 分
constexpr std::string_view kSecond = "\x95\x62"; // 秒

// Cursor over the text. Take and Number move it only when they succeed, and m_pos stays within the
// text, so substr in Take can come up short at the end but cannot throw.
class Scanner {
public:
    explicit Scanner(std::string_view text)
        : m_text(text)
    {
    }

    bool AtEnd() const { return m_pos == m_text.size(); }

    bool Take(std::string_view token)
    {
        if (m_text.substr(m_pos, token.size()) != token)
            return false;
        m_pos += token.size();
        return true;
    }

    // Reads between minDigits and maxDigits ASCII digits; more digits than that fail.
    bool Number(int minDigits, int maxDigits, int& value, int* digitsRead = nullptr)
    {
        std::size_t n = 0;
        int v = 0;
        while (m_pos + n < m_text.size() && m_text[m_pos + n] >= '0' && m_text[m_pos + n] <= '9') {
            // A digit beyond the limit fails the read instead of being left over, so "20265/1/1"
            // is refused.
            if (static_cast<int>(n) == maxDigits)
                return false;
            v = v * 10 + (m_text[m_pos + n] - '0');
            ++n;
        }
        if (static_cast<int>(n) < minDigits)
            return false;
        m_pos += n;
        value = v;
        if (digitsRead)
            *digitsRead = static_cast<int>(n);
        return true;
    }

    int SkipBlanks()
    {
        int count = 0;
        while (Take(" ") || Take("\t") || Take(kIdeographicSpace))
            ++count;
        return count;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// The digit count is needed because the value alone cannot tell "26", which becomes 2026, from
// "0026", which stays 26.
bool ParseYear(Scanner& s, int& year)
{
    int digits = 0;
    if (!s.Number(2, 4, year, &digits) || digits == 3)
        return false;
    if (digits == 2)
        year += year >= 30 ? 1900 : 2000;
    return true;
}

// Checks only the shape of a time. After a failure s may stand partway through it, so the caller
// has to give up the whole text.
bool ParseTime(Scanner& s, int& hour, int& minute, int& second)
{
    second = 0;
    if (!s.Number(1, 2, hour))
        return false;
    if (s.Take(":")) {
        if (!s.Number(2, 2, minute))
            return false;
        if (s.Take(":") && !s.Number(2, 2, second))
            return false;
        return true;
    }
    if (!s.Take(kHour) || !s.Number(2, 2, minute) || !s.Take(kMinute))
        return false;
    // Seconds are optional here. They are read on a copy, and s moves on only when both the digits
    // and the second sign are there.
    Scanner rest = s;
    if (rest.Number(2, 2, second)) {
        if (!rest.Take(kSecond))
            return false;
        s = rest;
    }
    return true;
}

} // namespace

bool ParseDate(const std::string& cp932Text, COleDateTime& result)
{
    Scanner s(cp932Text);
    s.SkipBlanks();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ParseYear(s, year))
        return false;
    bool kanji = false;
    if (s.Take(kYear)) {
        kanji = true;
        if (!s.Number(1, 2, month) || !s.Take(kMonth) || !s.Number(1, 2, day) || !s.Take(kDay))
            return false;
    } else {
        std::string_view sep;
        if (s.Take("/"))
            sep = "/";
        else if (s.Take("-"))
            sep = "-";
        else
            return false;
        if (!s.Number(1, 2, month) || !s.Take(sep) || !s.Number(1, 2, day))
            return false;
    }
    const int blanks = s.SkipBlanks();
    // A time needs a blank after a date with separators, but may follow the kanji form directly.
    // After trailing blanks alone the text is at its end and the time stays 0:00:00.
    if (!s.AtEnd() && (blanks > 0 || kanji)) {
        if (!ParseTime(s, hour, minute, second))
            return false;
        s.SkipBlanks();
    }
    if (!s.AtEnd())
        return false;
    // Ranges were not checked while scanning: 2026/13/1 gets this far and is refused by IsValid.
    // The caller's result is written only after that test.
    COleDateTime value(year, month, day, hour, minute, second);
    if (!value.IsValid())
        return false;
    result = value;
    return true;
}
