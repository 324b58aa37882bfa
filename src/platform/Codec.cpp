#include "Codec.h"

#include "text/Cp932.h"

QString FromCp932(const std::string& bytes)
{
    return QString::fromStdString(cp932::ToUtf8Lossy(bytes));
}

std::string ToCp932(const QString& text)
{
    return cp932::FromUtf8(text.toStdString());
}
