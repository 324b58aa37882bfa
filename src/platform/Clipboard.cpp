// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "Codec.h"

// The desktop clipboard holds lines ending in LF; note texts end their lines in CR LF.
// Text stops at the first NUL, as a C string clipboard format would.

bool ClipboardHasText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

bool GetClipboardText(std::string& cp932)
{
    if (!ClipboardHasText())
        return false;
    QString text = QGuiApplication::clipboard()->text();
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\r'), QChar(u'\n'));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    cp932 = ToCp932(text);
    return true;
}

void SetClipboardText(const std::string& cp932)
{
    QString text = FromCp932(cp932);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QGuiApplication::clipboard()->setText(text);
}
