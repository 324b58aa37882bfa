// SPDX-License-Identifier: GPL-3.0-or-later
#include "Codec.h"

#include "text/CharRef.h"

// Passes text between the two string types as UTF-8, leaving character references to CharRef.h.
QString FromCp932(const std::string& bytes)
{
    return QString::fromStdString(cp932::ToUtf8Unescaped(bytes));
}

std::string ToCp932(const QString& text)
{
    return cp932::FromUtf8Escaped(text.toStdString());
}
