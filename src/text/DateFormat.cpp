// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateFormat.h"

#include <ctime>
#include <string_view>

#include "Cp932.h"
#include "JapaneseEra.h"

namespace {

// Turns a date into CP932 text from a format string, in two stages. ExpandDateCodes rewrites the
// weekday, year-count and era codes inside the format itself; FormatDate then walks that format,
// copies plain characters and passes the "%" codes to Code. Code reads one Fields snapshot, writes
// through Output, and sends codes such as "%c" on to Picture. When Output reports false, Picture
// and Code hand it back and the walk ends, keeping the text gathered so far. The first stage has
// to run before the second, which drops the codes it does not know.
constexpr std::size_t kMaxResult = 128;
// Year 1989 counts as 1 and 2026 as 38; "%e" goes on counting whatever era is in force.
constexpr int kEraOffset = 1988;

constexpr const char* kWeekdayKanji[7] = {
    "\x93\xfa", // 日
    "\x8c\x8e", // 月
    "\x89\xce", // 火
    "\x90\x85", // 水
    "\x96\xd8", // 木
    "\x8b\xe0", // 金
    "\x93\x79", // 土
};

constexpr const char* kShortWeekdays[7] = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
constexpr const char* kLongWeekdays[7]
    = { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };
constexpr const char* kShortMonths[12]
    = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
constexpr const char* kLongMonths[12] = { "January", "February", "March", "April", "May", "June", "July",
    "August", "September", "October", "November", "December" };

constexpr std::string_view kShortDatePicture = "M/d/yy";
constexpr std::string_view kLongDatePicture = "dddd, MMMM dd, yyyy";
constexpr std::string_view kTimePicture = "H:mm:ss";

// Searches again from the start after a replacement, so text must not contain code, or the loop
// would not end. The codes begin with "%" (0x25), which is below the range of second bytes in
// CP932, so a byte search cannot hit the middle of a character.
void ReplaceAll(std::string& format, std::string_view code, const std::string& text)
{
    for (std::size_t at = format.find(code); at != std::string::npos; at = format.find(code))
        format.replace(at, code.size(), text);
}

// One date taken apart once. Month and day count from 1, so the month tables are read at month -
// 1.
struct Fields {
    int year, month, day, hour, minute, second;
    int weekday; // 0 = Sunday
    int dayOfYear; // 0 = 1 January
};

// The result buffer: every append reports false once the limit is reached.
class Output {
public:
    const std::string& Text() const { return m_text; }

    bool Bytes(std::string_view bytes)
    {
        std::size_t room = kMaxResult - m_text.size();
        if (bytes.size() <= room) {
            m_text.append(bytes);
            return m_text.size() < kMaxResult;
        }
        // Cut on a character boundary, never between the two bytes of a character.
        std::size_t n = 0;
        while (n < room) {
            const std::size_t len = cp932::CharLength(bytes, n);
            if (n + len > room)
                break;
            n += len;
        }
        m_text.append(bytes.substr(0, n));
        return false;
    }

    // Pads with zeros to width unless alternate is set: 7 at width 2 gives "07", or "7" with the
    // flag. Longer values are not shortened, and a minus sign goes in front of the padding,
    // outside the width.
    bool Number(int value, int width, bool alternate)
    {
        std::string digits = std::to_string(value < 0 ? -value : value);
        if (!alternate && static_cast<int>(digits.size()) < width)
            digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
        if (value < 0)
            digits.insert(0, 1, '-');
        // Unlike in Bytes, a number that does not fit is left out whole, since cut digits would
        // show a different value.
        if (digits.size() > kMaxResult - m_text.size())
            return false;
        m_text += digits;
        return m_text.size() < kMaxResult;
    }

private:
    std::string m_text;
};

// A run of one letter is a field, and its length picks the form; runs of other characters are
// copied as they are. For 3 May 2026 the long picture gives "Sunday, May 03, 2026" and the short
// one "5/3/26".
bool Picture(Output& out, std::string_view picture, const Fields& f)
{
    for (std::size_t i = 0; i < picture.size();) {
        const char c = picture[i];
        std::size_t run = 1;
        while (i + run < picture.size() && picture[i + run] == c)
            ++run;
        bool more = true;
        switch (c) {
        case 'M':
            more = run == 1 ? out.Number(f.month, 0, true)
                : run == 2  ? out.Number(f.month, 2, false)
                : run == 3  ? out.Bytes(kShortMonths[f.month - 1])
                            : out.Bytes(kLongMonths[f.month - 1]);
            break;
        case 'd':
            more = run == 1 ? out.Number(f.day, 0, true)
                : run == 2  ? out.Number(f.day, 2, false)
                : run == 3  ? out.Bytes(kShortWeekdays[f.weekday])
                            : out.Bytes(kLongWeekdays[f.weekday]);
            break;
        case 'y':
            more = run <= 2 ? out.Number(f.year % 100, 2, run == 1) : out.Number(f.year, 4, false);
            break;
        case 'H':
            more = out.Number(f.hour, 2, run == 1);
            break;
        case 'h':
            more = out.Number(f.hour % 12 == 0 ? 12 : f.hour % 12, 2, run == 1);
            break;
        case 'm':
            more = out.Number(f.minute, 2, run == 1);
            break;
        case 's':
            more = out.Number(f.second, 2, run == 1);
            break;
        default:
            more = out.Bytes(picture.substr(i, run));
            break;
        }
        if (!more)
            return false;
        i += run;
    }
    return true;
}

// Takes a zero-based day of the year and the weekday counted from the day that starts a week; days
// before the first such day are week 0. On Sunday 3 May 2026 dayOfYear is 122, and 122 / 7 is 17
// with 3 left over. Weekday 0 for "%U" gives 18, weekday 6 for "%W" gives 17.
int WeekOfYear(int dayOfYear, int weekday)
{
    if (dayOfYear < weekday)
        return 0;
    return dayOfYear / 7 + (dayOfYear % 7 >= weekday ? 1 : 0);
}

std::string TimeZoneName(const Fields& f)
{
    std::tm t {};
    t.tm_year = f.year - 1900;
    t.tm_mon = f.month - 1;
    t.tm_mday = f.day;
    t.tm_hour = f.hour;
    t.tm_min = f.minute;
    t.tm_sec = f.second;
    // A negative value makes mktime work out whether summer time holds on this date, so the name
    // fits the date formatted and not the present day.
    t.tm_isdst = -1;
    tzset();
    const bool dst = mktime(&t) != static_cast<std::time_t>(-1) && t.tm_isdst > 0;
    const char* name = tzname[dst ? 1 : 0];
    return name ? name : "";
}

// Appends the text of one code; false when formatting has to stop.
bool Code(Output& out, char code, bool alternate, const Fields& f)
{
    switch (code) {
    case 'a':
        return out.Bytes(kShortWeekdays[f.weekday]);
    case 'A':
        return out.Bytes(kLongWeekdays[f.weekday]);
    case 'b':
        return out.Bytes(kShortMonths[f.month - 1]);
    case 'B':
        return out.Bytes(kLongMonths[f.month - 1]);
    case 'c':
        return Picture(out, alternate ? kLongDatePicture : kShortDatePicture, f) && out.Bytes(" ")
            && Picture(out, kTimePicture, f);
    case 'd':
        return out.Number(f.day, 2, alternate);
    case 'H':
        return out.Number(f.hour, 2, alternate);
    case 'I':
        return out.Number(f.hour % 12 == 0 ? 12 : f.hour % 12, 2, alternate);
    case 'j':
        return out.Number(f.dayOfYear + 1, 3, alternate);
    case 'm':
        return out.Number(f.month, 2, alternate);
    case 'M':
        return out.Number(f.minute, 2, alternate);
    case 'p':
        return out.Bytes(f.hour < 12 ? "AM" : "PM");
    case 'S':
        return out.Number(f.second, 2, alternate);
    case 'U':
        return out.Number(WeekOfYear(f.dayOfYear, f.weekday), 2, alternate);
    case 'w':
        return out.Number(f.weekday, 1, alternate);
    case 'W':
        return out.Number(WeekOfYear(f.dayOfYear, (f.weekday + 6) % 7), 2, alternate);
    case 'x':
        return Picture(out, alternate ? kLongDatePicture : kShortDatePicture, f);
    case 'X':
        return Picture(out, kTimePicture, f);
    case 'y':
        return out.Number(f.year % 100, 2, alternate);
    case 'Y':
        return out.Number(f.year, 4, alternate);
    case 'z':
    case 'Z':
        return out.Bytes(TimeZoneName(f));
    case '%':
        return out.Bytes("%");
    default:
        return true;
    }
}

} // namespace

// Inserted text becomes part of the format and FormatDate reads it again, so it must hold no "%".
// For a value without a weekday or year the codes are simply removed.
void ExpandDateCodes(std::string& format, const COleDateTime& value)
{
    const int weekday = value.GetDayOfWeek() - 1;
    ReplaceAll(format, "%v", weekday >= 0 ? kWeekdayKanji[weekday] : "");
    const int year = value.GetYear();
    ReplaceAll(format, "%e", year >= 0 ? std::to_string(year - kEraOffset) : "");
    // The era in force on the date; before Meiji all three codes give nothing.
    const auto era = year >= 0 ? EraOn(year, value.GetMonth(), value.GetDay()) : std::nullopt;
    const std::string eraYear = era ? std::to_string(era->year) : std::string();
    ReplaceAll(format, "%E", era ? era->name : "");
    ReplaceAll(format, "%#K", eraYear);
    ReplaceAll(format, "%K", eraYear);
    ReplaceAll(format, "%J", era ? std::string(1, era->initial) : std::string());
    // The two checks run in turn: "x%#%" first loses its last "%", then the "%#" this leaves at
    // the end, and becomes "x".
    if (!format.empty() && format.back() == '%')
        format.pop_back();
    if (format.size() >= 2 && format.compare(format.size() - 2, 2, "%#") == 0)
        format.resize(format.size() - 2);
}

std::string FormatDate(const COleDateTime& value, const std::string& format)
{
    Fields f;
    // -1 for a value that is not valid or lies outside the calendar.
    f.year = value.GetYear();
    if (f.year < 0)
        return {};
    f.month = value.GetMonth();
    f.day = value.GetDay();
    f.hour = value.GetHour();
    f.minute = value.GetMinute();
    f.second = value.GetSecond();
    f.weekday = value.GetDayOfWeek() - 1;
    f.dayOfYear = value.GetDayOfYear() - 1;

    Output out;
    for (std::size_t i = 0; i < format.size();) {
        if (format[i] != '%') {
            const std::size_t len = cp932::CharLength(format, i);
            if (!out.Bytes(std::string_view(format).substr(i, len)))
                break;
            i += len;
            continue;
        }
        ++i;
        bool alternate = false;
        // One "#" is taken as the flag; in "%##d" the second is an unknown code, so the result is
        // "d".
        if (i < format.size() && format[i] == '#') {
            alternate = true;
            ++i;
        }
        if (i >= format.size())
            break;
        const char code = format[i];
        // An unknown code is dropped whole, a two-byte character included.
        i += cp932::CharLength(format, i);
        if (!Code(out, code, alternate, f))
            break;
    }
    return out.Text();
}

std::string FormatWithCodes(const COleDateTime& value, std::string format)
{
    ExpandDateCodes(format, value);
    return FormatDate(value, format);
}
