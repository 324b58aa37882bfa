// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoLinks.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "CMemoWnd.h"
#include "MemoCommands.h"
#include "doc/DataFiles.h"
#include "doc/ProgramState.h"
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

namespace {
std::string s_shortcutFile; // the one this process made, removed at exit
} // namespace

std::string ShortcutFilePath()
{
    return s_shortcutFile;
}

bool WriteShortcutFile(const std::string& url)
{
    RemoveShortcutFile();
    // A private folder, and a new file under a fresh name created exclusively: a link or a file
    // someone else put there is never followed or overwritten.
    std::string folder = qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString();
    struct stat info { };
    if (folder.empty() || folder[0] != '/' || ::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        folder = g_doc.startDir;
    std::string path = folder + "/~tmp-XXXXXX.url";
    const int fd = ::mkostemps(path.data(), 4, O_CLOEXEC);
    if (fd < 0)
        return false;
    s_shortcutFile = path;
    const std::string content = "[InternetShortcut]\nURL=" + url + "\n";
    const bool written = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    return ::close(fd) == 0 && written;
}

void RemoveShortcutFile()
{
    if (!s_shortcutFile.empty())
        ::unlink(s_shortcutFile.c_str());
    s_shortcutFile.clear();
    // Where earlier versions left it; removing the name never touches what a link points to.
    ::unlink(DataFilePath("~tmp.url").c_str());
}

void OpenUrl(CMemoWnd* wnd)
{
    std::string url;
    if (!FindUrl(wnd->m_memo.m_text, &url))
        return;
    // It starts with its scheme, so it is never taken for a file; one that cannot be parsed is
    // not opened, and told as a failed open.
    if (!WriteShortcutFile(url) || !ShellOpen(QString::fromLatin1(BrowserAddress(url))))
        MessageBox::Show(QCoreApplication::translate("MemoLinks", "URLﾌｧｲﾙ書き込みｴﾗｰ"), MessageBox::Stop);
}
