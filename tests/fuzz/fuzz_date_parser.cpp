// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "text/DateParser.h"

// A date the parser accepts lies in the years it promises and reads back the same when
// written in the program's own form.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    COleDateTime date;
    if (!ParseDate(std::string(reinterpret_cast<const char*>(data), size), date))
        return 0;
    if (date.m_status != COleDateTime::valid || !std::isfinite(date.m_dt))
        std::abort();
    const int year = date.GetYear();
    if (year < 100 || year > 9999)
        std::abort();
    COleDateTime again;
    char text[64];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", year, date.GetMonth(), date.GetDay(),
        date.GetHour(), date.GetMinute(), date.GetSecond());
    if (!ParseDate(text, again) || again.m_dt != date.m_dt)
        std::abort();
    return 0;
}
