// SPDX-License-Identifier: GPL-3.0-or-later
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "macro_reference.h"
#include "text/DateMacros.h"
#include "text/VisibleExtent.h"

// Text x "now" x the three day-count templates: the one-pass expansion gives what searching
// the whole text again after each replacement gives, and with an extent the front of it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    MacroTexts texts;
    texts.rest = input.ConsumeRandomLengthString(24);
    texts.today = input.ConsumeRandomLengthString(24);
    texts.pass = input.ConsumeRandomLengthString(24);
    // Mostly plausible clocks, now and then any double.
    const double now = input.ConsumeBool() ? input.ConsumeFloatingPoint<double>()
                                           : input.ConsumeFloatingPointInRange<double>(-657434.0, 2958465.0);
    const COleDateTime clock(now, COleDateTime::valid);
    const int rows = input.ConsumeIntegralInRange<int>(0, 40);
    const TextBound bound { rows, input.ConsumeIntegralInRange<int>(0, 80) };
    const std::string text = input.ConsumeRemainingBytesAsString();

    std::string fast;
    std::string slow;
    const bool found = ExpandMacros(text, &fast, clock, texts);
    if (found != ExpandMacrosByRescanning(text, &slow, clock, texts) || fast != slow)
        std::abort();
    if (ExpandMacros(text, nullptr, clock, texts) != found)
        std::abort();
    VisibleExtent extent(bound);
    std::string front;
    if (ExpandMacros(text, &front, clock, texts, &extent) != found
        || front != fast.substr(0, VisibleExtent::ShownLength(fast, bound)))
        std::abort();
    return 0;
}
