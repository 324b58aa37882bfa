#include "ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

// The desktop's opener gets the address or path as one argument; nothing passes a shell.
bool ShellOpen(const QString& urlOrPath)
{
    if (urlOrPath.trimmed().isEmpty())
        return false;
    const QUrl url(urlOrPath, QUrl::StrictMode);
    // A one-letter scheme is a drive letter of an old path, not an address.
    if (url.isValid() && url.scheme().size() > 1)
        return QDesktopServices::openUrl(url);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(urlOrPath).absoluteFilePath()));
}
