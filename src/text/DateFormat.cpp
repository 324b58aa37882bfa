#include "DateFormat.h"
void ExpandDateCodes(std::string&, const COleDateTime&) {}
std::string FormatDate(const COleDateTime&, const std::string&) { return {}; }
std::string FormatWithCodes(const COleDateTime&, std::string) { return {}; }
