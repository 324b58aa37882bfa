// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

// The one bridge between CP932 bytes of the core and QString of the user interface. A
// character CP932 cannot hold travels as a numeric character reference ("&#x20AC;"); the rule
// is in text/CharRef.h.
QString FromCp932(const std::string& bytes);
std::string ToCp932(const QString& text);
