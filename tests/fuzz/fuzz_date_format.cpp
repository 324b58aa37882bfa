// SPDX-License-Identifier: GPL-3.0-or-later
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/DateFormat.h"

// Any format at any date-time value, valid or not: bounded output, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const double dayCount = input.ConsumeFloatingPoint<double>();
    const auto status = static_cast<COleDateTime::DateTimeStatus>(input.ConsumeIntegralInRange<int>(0, 2));
    const COleDateTime value(dayCount, status);
    std::string format = input.ConsumeRemainingBytesAsString();
    if (FormatDate(value, format).size() > 128)
        std::abort();
    FormatWithCodes(value, format);
    ExpandDateCodes(format, value);
    return 0;
}
