// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolText.h"

#include <QCoreApplication>

#include "text/CoreText.h"

// Translation comes before filling, so the placeholders that count are those of the translated
// text.
std::string ToolText(const char* source, std::initializer_list<std::string> args)
{
    return FillCoreText(QCoreApplication::translate("Tool", source).toStdString().c_str(), args);
}
