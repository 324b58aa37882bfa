#include "COleDateTime.h"
COleDateTime::COleDateTime(int, int, int, int, int, int) {}
COleDateTime COleDateTime::GetCurrentTime() { return {}; }
void COleDateTime::SetClockForTesting(std::function<COleDateTime()>) {}
bool COleDateTime::SetDateTime(int, int, int, int, int, int) { return false; }
int COleDateTime::GetYear() const { return -1; }
int COleDateTime::GetMonth() const { return -1; }
int COleDateTime::GetDay() const { return -1; }
int COleDateTime::GetHour() const { return -1; }
int COleDateTime::GetMinute() const { return -1; }
int COleDateTime::GetSecond() const { return -1; }
int COleDateTime::GetDayOfWeek() const { return -1; }
int COleDateTime::GetDayOfYear() const { return -1; }
COleDateTime COleDateTime::DateOnly() const { return *this; }
double COleDateTime::DaysSince(const COleDateTime&) const { return 0; }
bool COleDateTime::ParseDateTime(const std::string&) { return false; }
std::string COleDateTime::Format(const std::string&) const { return {}; }
bool operator==(const COleDateTime& a, const COleDateTime& b) { return a.m_dt == b.m_dt && a.m_status == b.m_status; }
bool operator<(const COleDateTime& a, const COleDateTime& b) { return a.m_dt < b.m_dt; }
const COleDateTime g_neverDate;
const COleDateTime g_earliestDate;
