#include "MemoLinks.h"

#include <QFile>
#include <QUrl>

#include "CMemoWnd.h"
#include "MemoCommands.h"
#include "doc/DataFiles.h"
#include "platform/Codec.h"
#include "platform/MessageBox.h"
#include "platform/ShellOpen.h"
#include "text/Cp932.h"

bool FindUrl(const std::string& text, std::string* url)
{
    std::size_t start = cp932::Find(text, "http://");
    if (start == cp932::npos)
        start = cp932::Find(text, "ftp://");
    if (start == cp932::npos)
        return false;
    if (url) {
        // The separators are ASCII and can never be the second byte of a character.
        const std::size_t end = text.find_first_of("\t \r\n", start);
        *url = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    return true;
}

std::string ShortcutFilePath()
{
    return DataFilePath("~tmp.url");
}

bool WriteShortcutFile(const std::string& url)
{
    QFile file(QFile::decodeName(QByteArray::fromStdString(ShortcutFilePath())));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const std::string content = "[InternetShortcut]\nURL=" + url + "\n";
    const bool written = file.write(content.data(), static_cast<qint64>(content.size()))
        == static_cast<qint64>(content.size());
    return file.flush() && written;
}

void OpenUrl(CMemoWnd* wnd)
{
    std::string url;
    if (!FindUrl(wnd->m_memo.m_text, &url))
        return;
    if (!WriteShortcutFile(url)) {
        MessageBox::Show(QStringLiteral("URLﾌｧｲﾙ書き込みｴﾗｰ"), MessageBox::Stop);
        return;
    }
    // The address itself goes to the browser, percent-encoded so that Japanese text after it
    // stays part of the address; it starts with its scheme and is never taken for a file.
    ShellOpen(QString::fromLatin1(QUrl(FromCp932(url), QUrl::TolerantMode).toEncoded()));
}
