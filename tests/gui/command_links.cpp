// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "command_fixture.h"
#include "doc/DataFiles.h"
#include "doc/ProgramState.h"
#include "memo/DeletionLog.h"
#include "memo/MemoCommands.h"
#include "memo/MemoLinks.h"
#include "model/ModelState.h"
#include "model/Settings.h"
#include "platform/Clipboard.h"
#include "platform/Codec.h"
#include "platform/MessageBox.h"
#include "platform/ShellOpen.h"
#include "resource.h"

namespace {

// Note texts are held as CP932 bytes, so UTF-8 literals pass through here before they are stored
// in a note or compared with one.
std::string Sj(const char* utf8)
{
    return ToCp932(QString::fromUtf8(utf8));
}

// An unreadable file gives a marker instead of empty bytes, so a comparison can tell it from a
// file that exists but holds nothing.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Returns void because ASSERT_TRUE needs a plain return. A failure leaves only this helper; the
// calling test is marked failed but runs on.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Rule above and below the heading of a log entry. The heading is just as long in CP932: 51
// single-byte characters plus four kanji of two bytes each make 59.
const std::string kSlashes(59, '/');

} // namespace

TEST(FindUrlTest, FindsTheFirstAddressAsWritten)
{
    struct Case {
        const char* text; // UTF-8, converted to CP932
        bool found;
        const char* url;
    };
    const Case cases[] = {
        { "see http://a.example/x then", true, "http://a.example/x" },
        { "ftp://f.example/ before http://h.example/", true, "http://h.example/" },
        { "only ftp://f.example/pub", true, "ftp://f.example/pub" },
        { "http://a.example/\r\nnext line", true, "http://a.example/" },
        { "http://a.example/\tx", true, "http://a.example/" },
        { "http://a.example/\nx", true, "http://a.example/" },
        { "http://a.example/　全角", true, "http://a.example/　全角" },
        { "http://a.example/日本語 x", true, "http://a.example/日本語" },
        { "end http://a.example", true, "http://a.example" },
        { "HTTP://upper.example/", false, "" },
        { "http:/missing.example/", false, "" },
        { "", false, "" },
        { "http://", true, "http://" },
    };
    for (const Case& c : cases) {
        // A preset value shows that a failed search leaves the output string untouched.
        std::string url = "unchanged";
        EXPECT_EQ(FindUrl(Sj(c.text), &url), c.found) << c.text;
        // The output pointer may be left out when only the yes or no matters.
        EXPECT_EQ(FindUrl(Sj(c.text)), c.found) << c.text;
        EXPECT_EQ(url, c.found ? Sj(c.url) : "unchanged") << c.text;
    }
}

TEST(FindUrlTest, NeverMatchesInsideATwoByteCharacter)
{
    // 0x83 0x68 is one katakana character whose second byte is "h".
    const std::string text = std::string("\x83") + "ttp://x/";
    EXPECT_FALSE(FindUrl(text));
    EXPECT_TRUE(FindUrl("a" + text.substr(1) + " http://y/"));
    std::string url;
    ASSERT_TRUE(FindUrl(std::string("\x83\x68") + "ttp://x/ http://y/", &url));
    EXPECT_EQ(url, "http://y/");
}

TEST(BrowserAddressTest, KeepsEscapesAndEncodesOnlyWhatCannotStandInAnAddress)
{
    // A percent sign stays only when two hex digits follow: "%20" is kept, a final "%" becomes
    // "%25", and "%zz%4" becomes "%25zz%254". Characters outside ASCII are escaped by their UTF-8
    // bytes, not their CP932 ones, so 日 gives %E6%97%A5. Delimiters such as ?, #, [ and ] pass
    // through.
    const struct {
        const char* url; // UTF-8, converted to CP932
        const char* browser;
        const char* opened; // as the opener hands it on, when it differs
    } cases[] = {
        { "http://ex.com/a%20b%", "http://ex.com/a%20b%25", nullptr },
        { "http://ex.com/%zz%4", "http://ex.com/%25zz%254", nullptr },
        { "http://ex.com/100%", "http://ex.com/100%25", nullptr },
        // An escaped unreserved letter is the same address as the letter itself.
        { "http://ex.com/%7e%C3%A9", "http://ex.com/%7e%C3%A9", "http://ex.com/~%C3%A9" },
        { "http://ex.com/日本?q=語#x", "http://ex.com/%E6%97%A5%E6%9C%AC?q=%E8%AA%9E#x", nullptr },
        { "http://ex.com/a\"b<c>{d}|e^`", "http://ex.com/a%22b%3Cc%3E%7Bd%7D%7Ce%5E%60", nullptr },
        { "ftp://u:p@ex.com/[x]!$&'()*+,;=~-._", "ftp://u:p@ex.com/[x]!$&'()*+,;=~-._", nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const QByteArray address = BrowserAddress(Sj(c.url));
        EXPECT_EQ(address, QByteArray(c.browser));
        // It is a well-formed address, handed on in its encoded form.
        const QUrl parsed(QString::fromLatin1(address), QUrl::StrictMode);
        EXPECT_TRUE(parsed.isValid());
        // QUrl itself turns %7e into ~ when it encodes, which is why one row needs a separate
        // expected value.
        EXPECT_EQ(parsed.toEncoded(), QByteArray(c.opened ? c.opened : c.browser));
    }
}

namespace {

// Stands in for the desktop's opener: every address or file handed over lands here.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    // Handlers are registered for the whole process, one per scheme, and call the slot by its
    // name. While an object of this type lives, openUrl calls for these four schemes end here and
    // start no real program.
    OpenedUrls()
    {
        for (const char* scheme : { "http", "https", "ftp", "file" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // Without this, a later openUrl call would still be directed at a destroyed object.
    ~OpenedUrls() override
    {
        for (const char* scheme : { "http", "https", "ftp", "file" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QStringList urls;
public slots:
    // The encoded form is recorded, so tests compare the exact escapes and not a decoded, prettier
    // address.
    void open(const QUrl& url) { urls << QString::fromLatin1(url.toEncoded()); }
};

} // namespace

// Japanese hosts reach the browser in IDNA form, paths and queries as UTF-8 escapes; an address
// that cannot be parsed is never opened, least of all as a local file.
TEST(ShellOpenTest, AddressesReachTheBrowserEncodedAndNeverAsFiles)
{
    const struct {
        const char* given;
        const char* opened; // nullptr: nothing opened
    } cases[] = {
        { "http://例え.jp/パス", "http://xn--r8jz45g.jp/%E3%83%91%E3%82%B9" },
        { "http://%E4%BE%8B%E3%81%88.jp/%E3%83%91%E3%82%B9", "http://xn--r8jz45g.jp/%E3%83%91%E3%82%B9" },
        { "http://ex.jp/検索?q=日本語&n=1#頭",
            "http://ex.jp/%E6%A4%9C%E7%B4%A2?q=%E6%97%A5%E6%9C%AC%E8%AA%9E&n=1#%E9%A0%AD" },
        { "http://ex.jp/100%", "http://ex.jp/100%25" },
        { "http://ex.jp/a%2", "http://ex.jp/a%252" },
        { "ftp://ftp.ex.jp/pub/", "ftp://ftp.ex.jp/pub/" },
        // The full-width host is an IDN for "a": an address, never the file /tmp/x.desktop.
        { "http://ａ/../../../../tmp/x.desktop", "http://a/../../../../tmp/x.desktop" },
        { "http://%EF%BD%81/../../../../tmp/x.desktop", "http://a/../../../../tmp/x.desktop" },
        { "http://[::1/x", nullptr },
        { "http://a b/", nullptr },
        { "http://%ZZ/", nullptr },
        { "http:///tmp/x.desktop", nullptr },
        { "http://", nullptr },
        { "   ", nullptr },
        // A path is a local file.
        { "/tmp/phrase list.txt", "file:///tmp/phrase%20list.txt" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        // A fresh recorder for each row, so the list holds only what this call opened.
        OpenedUrls opener;
        EXPECT_EQ(ShellOpen(QString::fromUtf8(c.given)), c.opened != nullptr);
        // The return value and the recorded list must agree: true with exactly one address, or
        // false with none.
        EXPECT_EQ(opener.urls, c.opened ? QStringList { QString::fromLatin1(c.opened) } : QStringList {});
    }
}

// From a note's "ｲﾝﾀｰﾈｯﾄに接続": the address in the text is opened, one that cannot be parsed is
// told with the failed-open message.
TEST_F(CommandTest, OpenUrlHandsTheBrowserTheEncodedAddressOrTellsTheFailure)
{
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    // OpenUrl also writes the shortcut file, and this variable selects its folder. Pointing it at
    // the test's directory keeps the file out of the user's real runtime folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
    OpenedUrls opener;
    CMemo rec = Record(10, 10, 100, 60);
    // CP932 has no euro sign, yet it must reach the browser as its UTF-8 escape %E2%82%AC. The
    // blank after it ends the address, so the rest of the sentence is not sent.
    rec.m_text = Sj("予定 http://例え.jp/パス?q=€ を見る");
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    // Leaves a known last message behind. If lastText still reads "before" after OpenUrl, no
    // message was shown. The answer set beforehand lets the box return without a user.
    MessageBox::Show(QStringLiteral("before"), MessageBox::Stop);
    OpenUrl(Make(rec));
    EXPECT_EQ(
        opener.urls, QStringList { QStringLiteral("http://xn--r8jz45g.jp/%E3%83%91%E3%82%B9?q=%E2%82%AC") });
    EXPECT_EQ(MessageBox::lastText(), QStringLiteral("before"));

    // The IPv6 bracket is never closed, so this address cannot be parsed. The first note has its
    // own copy of the record and is not changed by this.
    rec.m_text = Sj("http://[::1/x");
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    OpenUrl(Make(rec));
    // Still one entry, the address from the first note; the bad one added nothing.
    EXPECT_EQ(opener.urls.size(), 1);
    EXPECT_EQ(MessageBox::lastText(), QStringLiteral("URLﾌｧｲﾙ書き込みｴﾗｰ"));
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
}

// The shortcut file goes to a private folder under a fresh name: a link or file planted under
// the old name is never followed or overwritten, and each write leaves one file.
TEST_F(CommandTest, ShortcutFileHoldsTheAddressAndNeverFollowsALink)
{
    // A folder of its own, so that the entry count further down sees only the planted link and the
    // shortcut file.
    const QString runtime = DataPath("runtime");
    ASSERT_TRUE(QDir().mkdir(runtime));
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    WriteAll(DataPath("victim"), "keep");
    // Links under the old fixed name wait in both the data directory and the runtime folder.
    // Writing through either would change "victim", whose content is checked after the writes and
    // again after the removal.
    ASSERT_TRUE(QFile::link(DataPath("victim"), DataPath("~tmp.url")));
    ASSERT_TRUE(QFile::link(DataPath("victim"), runtime + QStringLiteral("/~tmp.url")));

    ASSERT_TRUE(WriteShortcutFile(Sj("http://a.example/日本")));
    const QString first = QFile::decodeName(ShortcutFilePath().c_str());
    EXPECT_EQ(QFileInfo(first).absolutePath(), QFileInfo(runtime).absoluteFilePath());
    EXPECT_FALSE(QFileInfo(first).isSymLink());
    // The address is stored as raw CP932 bytes without escapes, and the lines end in a bare LF.
    EXPECT_EQ(ReadAll(first),
        QByteArray::fromStdString("[InternetShortcut]\nURL=" + Sj("http://a.example/日本") + "\n"));
    ASSERT_TRUE(WriteShortcutFile("ftp://b/"));
    // The second write takes a new name and removes the file of the first, so the path read
    // earlier is now stale. ShortcutFilePath has to be asked again after each write.
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_EQ(ReadAll(QFile::decodeName(ShortcutFilePath().c_str())),
        QByteArray("[InternetShortcut]\nURL=ftp://b/\n"));
    EXPECT_EQ(ReadAll(DataPath("victim")), QByteArray("keep"));
    EXPECT_EQ(QDir(runtime).entryList(QDir::Files | QDir::System).size(), 2); // the planted link and ours

    // At exit both names go; a link's target stays.
    RemoveShortcutFile();
    // An empty path means that there is no shortcut file at present.
    EXPECT_TRUE(ShortcutFilePath().empty());
    // exists() follows a link and is false for one whose target is gone, so isSymLink is asked as
    // well to catch a dangling link.
    EXPECT_FALSE(QFileInfo::exists(DataPath("~tmp.url")) || QFileInfo(DataPath("~tmp.url")).isSymLink());
    EXPECT_EQ(ReadAll(DataPath("victim")), QByteArray("keep"));
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
}

TEST_F(CommandTest, UnwritableShortcutFileIsReported)
{
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    // Neither this folder nor the start directory set next exists, so the file cannot be created
    // whichever of the two is used.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(DataPath("missing/runtime")));
    g_doc.startDir = QFile::encodeName(DataPath("missing/folder")).toStdString();
    CMemo rec = Record(10, 10, 100, 60);
    rec.m_text = "http://a.example/";
    CMemoWnd* w = Make(rec);
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    OpenUrl(w);
    // The user sees the same message as for an address that cannot be parsed.
    EXPECT_EQ(MessageBox::lastText(), QStringLiteral("URLﾌｧｲﾙ書き込みｴﾗｰ"));
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
}

TEST_F(CommandTest, DeletionLogEntryBytes)
{
    // The deletion time comes first, the update time second. Seconds are dropped, so 09:05:59 is
    // logged as 09:05. The heading lines end in LF, while the note's own CR LF is copied as it
    // stands, and an empty line closes the entry.
    const std::string entry = DeletionLogEntry(
        COleDateTime(2024, 3, 5, 14, 7, 0), COleDateTime(2023, 12, 31, 9, 5, 59), Sj("一行目\r\n2行目"));
    EXPECT_EQ(entry,
        kSlashes + "\n" + Sj("// [削除] 24/03/05 Tue 14:07   [更新] 23/12/31 Sun 09:05 //") + "\n" + kSlashes
            + "\n" + Sj("一行目\r\n2行目") + "\n\n");
}

TEST_F(CommandTest, DeleteToTheLogAppendsTheShownTextAndRemovesTheNote)
{
    CMemo first = Record(10, 10, 100, 60);
    first.m_text = "one";
    first.m_updated = COleDateTime(2024, 3, 1, 8, 0, 0);
    CMemo second = Record(10, 100, 100, 60);
    second.m_text = "two\r\nlines";
    second.m_updated = COleDateTime(2024, 3, 2, 23, 59, 0);
    CMemoWnd* a = Make(first);
    CMemoWnd* b = Make(second);

    // With 022 a file created in the usual way would be readable by group and others. Setting it
    // here makes sure that the permission check below passes because of how the log is created,
    // not because of a strict umask in the environment.
    const mode_t umask = ::umask(022);
    DeleteMemo(a, true);
    // The second deletion must append to the log, not replace it. Neither window may be used after
    // its DeleteMemo call.
    DeleteMemo(b, true);
    ::umask(umask);
    // The log holds the text of deleted notes: nobody else may read it.
    EXPECT_EQ(QFileInfo(DataPath("MemoLog.txt")).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    EXPECT_EQ(g_model.memoList.GetCount(), 0u);
    EXPECT_EQ(g_model.bModified, 1);
    // Entries stand in order of deletion. Both carry the fixed clock's 14:07 as deletion time and
    // differ in the update time of their note.
    const std::string expected = kSlashes + "\n"
        + Sj("// [削除] 24/03/05 Tue 14:07   [更新] 24/03/01 Fri 08:00 //") + "\n" + kSlashes + "\none\n\n"
        + kSlashes + "\n" + Sj("// [削除] 24/03/05 Tue 14:07   [更新] 24/03/02 Sat 23:59 //") + "\n"
        + kSlashes + "\ntwo\r\nlines\n\n";
    EXPECT_EQ(ReadAll(DataPath("MemoLog.txt")), QByteArray::fromStdString(expected));
}

TEST_F(CommandTest, LogFolderIsAFileSystemNameAndRelativeFoldersLieInTheDataDirectory)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("logs/日本 café")));
    const std::string expected
        = QFile::encodeName(DataPath(QStringLiteral("logs/日本 café/MemoLog.txt"))).toStdString();
    // The folder has no leading slash, so it is resolved against g_doc.startDir. The name is kept
    // in the file system's encoding, not in CP932, which could not hold the é.
    Settings::LogPath = QFile::encodeName(QStringLiteral("logs/日本 café/")).toStdString();
    EXPECT_EQ(DeletionLogPath(), expected);
    // Writing for real shows that the computed path is usable and not just equal as a string.
    ASSERT_TRUE(WriteDeletionLog("x", COleDateTime(2024, 1, 1, 0, 0, 0)));
    EXPECT_TRUE(QFile::exists(DataPath(QStringLiteral("logs/日本 café/MemoLog.txt"))));

    // The older stored form, with backslashes, names the same folder.
    Settings::LogPath = QFile::encodeName(QStringLiteral("logs\\日本 café\\")).toStdString();
    // On Linux a backslash is an ordinary character in a file name, so it has to be turned into a
    // slash before the path is built.
    EXPECT_EQ(DeletionLogPath(), expected);
}

TEST_F(CommandTest, UnusableLogKeepsTheNote)
{
    Settings::LogPath = "no/such/folder\\";
    CMemoWnd* w = Make(10, 10, 100, 60);
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    // The text must be in the log before the note goes. When the log cannot be written, the
    // deletion stops, so the text is not lost from both places.
    DeleteMemo(w, true);
    // The message names the full resolved path, not the setting as it was typed.
    EXPECT_EQ(MessageBox::lastText(),
        QStringLiteral("ﾛｸﾞﾌｧｲﾙ(%1)が使用できません")
            .arg(DataPath(QStringLiteral("no/such/folder/MemoLog.txt"))));
    EXPECT_EQ(g_model.memoList.GetCount(), 1u);
    // Nothing was changed, so there is nothing to save either.
    EXPECT_EQ(g_model.bModified, 0);
}

TEST_F(CommandTest, DeleteAsksFirstWhenConfirmationIsOn)
{
    Settings::DelConf = 1;
    CMemoWnd* w = Make(10, 10, 100, 60);
    MessageBox::setNextAnswer(MessageBox::AnswerCancel);
    DeleteMemo(w, false);
    // The wording depends on the second argument: false announces that the note is discarded, true
    // that it is saved to the log.
    EXPECT_EQ(MessageBox::lastText(), QStringLiteral("指定したﾒﾓを廃棄します\n"));
    EXPECT_EQ(g_model.memoList.GetCount(), 1u);

    MessageBox::setNextAnswer(MessageBox::AnswerCancel);
    DeleteMemo(w, true);
    EXPECT_EQ(MessageBox::lastText(), QStringLiteral("指定したﾒﾓをﾛｸﾞに保存します\n"));
    // The question comes before the log is written, so cancelling leaves no file behind.
    EXPECT_FALSE(QFile::exists(DataPath("MemoLog.txt")));
    EXPECT_EQ(g_model.memoList.GetCount(), 1u);

    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    DeleteMemo(w, false);
    EXPECT_EQ(g_model.memoList.GetCount(), 0u);
    // Confirmed, but with false as second argument: the note is gone and still no log exists.
    EXPECT_FALSE(QFile::exists(DataPath("MemoLog.txt")));
}

TEST_F(CommandTest, DeletingArrangesTheRestWhenAsked)
{
    Settings::SortDel = 1;
    Settings::SortPos = 1;
    Settings::MemoGap = 4;
    // With the grid off, positions follow from the sizes and the gap alone, without snapping.
    Settings::Grid = 0;
    CMemoWnd* gone = Make(50, 10, 100, 60);
    CMemoWnd* a = Make(300, 100, 80, 50);
    CMemoWnd* b = Make(10, 200, 120, 40);
    DeleteMemo(gone, false);
    // Right edges line up with the anchor's (a: 300 + 80).
    EXPECT_EQ(a->geometry(), QRect(300, 100, 80, 50));
    // The right edge is 380 and the width 120, so x is 260. Below a, y is 100 + 50 + the gap of 4
    // = 154.
    EXPECT_EQ(b->geometry(), QRect(260, 154, 120, 40));
}

TEST_F(CommandTest, CopyAndAppendToTheClipboardUseTheShownText)
{
    // Characters CP932 cannot hold, and a typed reference, go both ways unchanged.
    CMemo rec = Record(10, 10, 100, 60);
    rec.m_text = Sj("xyz 😀 &#x41;");
    CMemoWnd* w = Make(rec);
    QGuiApplication::clipboard()->setText(QStringLiteral("abc €"));
    CopyToClipboard(w, true);
    // Appending puts one line feed between the old clipboard text and the note.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("abc €\nxyz 😀 &#x41;"));
    CopyToClipboard(w, false);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("xyz 😀 &#x41;"));
    QGuiApplication::clipboard()->clear();
    CopyToClipboard(w, true);
    // The line feed is added even when the clipboard was empty, so the result starts with one.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("\nxyz 😀 &#x41;"));
}

TEST_F(CommandTest, MacrosAreExpandedInTheLogAndOnTheClipboard)
{
    CMemo rec = Record(10, 10, 100, 60);
    // Against the clock of 5 March, the first date is five days ahead and becomes あと5日; the second
    // is today and becomes 当日.
    rec.m_text = "http://a.example/{2024/03/10} {2024/03/05}";
    CMemoWnd* w = Make(rec);
    CopyToClipboard(w, false);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("http://a.example/あと5日 当日"));
    // A reference is no brace: it stays a character inside and beside a macro.
    rec.m_text = Sj("€{2024/03/05}{€%Y}");
    // In the second macro the year code is replaced while the euro sign beside it is kept, which
    // gives €2024.
    CopyToClipboard(Make(rec), false);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("€当日€2024"));
    std::string url;
    ASSERT_TRUE(FindUrl(w->m_memo.m_text, &url));
    // FindUrl is given the stored text, so the macro is still in its braces, unlike in the
    // clipboard and log text.
    EXPECT_EQ(url, "http://a.example/{2024/03/10}");
    DeleteMemo(w, true);
    EXPECT_TRUE(ReadAll(DataPath("MemoLog.txt"))
                    .endsWith(QByteArray::fromStdString(Sj("\nhttp://a.example/あと5日 当日\n\n"))));
}

#include "command_links.moc"
