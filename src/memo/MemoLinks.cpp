#include "MemoLinks.h"

#include <QFile>
#include <string_view>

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

namespace {

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool MayStandInAddress(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    return std::string_view("-._~:/?#[]@!$&'()*+,;=").find(c) != std::string_view::npos;
}

} // namespace

QByteArray BrowserAddress(const std::string& url)
{
    const QByteArray utf8 = FromCp932(url).toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '%' && i + 2 < utf8.size() && IsHexDigit(utf8[i + 1]) && IsHexDigit(utf8[i + 2])) {
            out += utf8.mid(i, 3);
            i += 2;
        } else if (c != '%' && MayStandInAddress(c)) {
            out += c;
        } else {
            out += '%';
            out += QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0').toUpper();
        }
    }
    return out;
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
    // It starts with its scheme, so it is never taken for a file.
    ShellOpen(QString::fromLatin1(BrowserAddress(url)));
}
