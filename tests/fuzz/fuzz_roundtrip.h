// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// Whatever a data file holds, the records read from it write and read back to the same bytes.
template <class Record, class Read, class Write>
int ReadWriteReadIsStable(const std::uint8_t* data, std::size_t size, Read read, Write write)
{
    std::vector<Record> records;
    read(std::string(reinterpret_cast<const char*>(data), size), records);
    const auto bytesOf = [&write](const std::vector<Record>& list) {
        std::vector<const Record*> pointers;
        for (const Record& record : list)
            pointers.push_back(&record);
        return write(pointers);
    };
    const std::string written = bytesOf(records);
    std::vector<Record> again;
    if (!read(written, again).ok || again.size() != records.size() || bytesOf(again) != written)
        std::abort();
    return 0;
}
