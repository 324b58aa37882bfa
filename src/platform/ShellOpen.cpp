// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

// A scheme of two letters or more; a one-letter one is a drive letter of an old path.
bool LooksLikeAddress(const QString& text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(text).hasMatch();
}

bool NeedsHost(const QString& scheme)
{
    return scheme == u"http" || scheme == u"https" || scheme == u"ftp";
}

// What ShellOpen hands over; an empty QUrl when nothing may be opened.
QUrl ShellOpenTarget(const QString& urlOrPath)
{
    if (urlOrPath.trimmed().isEmpty())
        return {};
    if (!LooksLikeAddress(urlOrPath))
        return QUrl::fromLocalFile(QFileInfo(urlOrPath).absoluteFilePath());
    // Tolerant parsing takes a host given as UTF-8 percent-escapes and a stray "%" in the path.
    const QUrl url(urlOrPath, QUrl::TolerantMode);
    if (!url.isValid() || url.isLocalFile() || (NeedsHost(url.scheme()) && url.host().isEmpty()))
        return {};
    return url;
}

} // namespace

// The desktop's opener gets the address or path as one argument; nothing passes a shell.
bool ShellOpen(const QString& urlOrPath)
{
    const QUrl target = ShellOpenTarget(urlOrPath);
    return !target.isEmpty() && QDesktopServices::openUrl(target);
}
