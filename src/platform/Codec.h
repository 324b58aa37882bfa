#pragma once

#include <QString>
#include <string>

// The one bridge between CP932 bytes of the core and QString of the user interface.
QString FromCp932(const std::string& bytes);
// Characters CP932 cannot hold become "?".
std::string ToCp932(const QString& text);
