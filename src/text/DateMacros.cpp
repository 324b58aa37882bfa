#include "DateMacros.h"
bool ExpandMacros(const std::string& t, std::string* o, const COleDateTime&, const MacroTexts&) { if (o) *o = t; return false; }
