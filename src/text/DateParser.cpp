#include "DateParser.h"
bool ParseDate(const std::string&, COleDateTime&) { return false; }
