#pragma once

#include <string>
#include <vector>

// Japanese national holidays by the law in force in each year.
struct Holiday {
    int month = 0;
    int day = 0;
    std::string name; // CP932
};

// Every national holiday of the year (substitute and citizens' holidays included), sorted.
std::vector<Holiday> HolidaysOfYear(int year);
