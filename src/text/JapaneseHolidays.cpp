#include "JapaneseHolidays.h"
std::vector<Holiday> HolidaysOfYear(int) { return {}; }
