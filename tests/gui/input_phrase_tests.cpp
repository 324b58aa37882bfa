// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <string>
#include <utility>
#include <vector>

#include "edit/PhraseFile.h"
#include "input_fixture.h"
#include "platform/Codec.h"
#include "text/Cp932.h"

namespace {

using Items = std::vector<std::pair<std::string, std::string>>; // label, inserted text

// Checks the phrase list from the bytes of its file to the text sent to the editor. ParsePhrases
// turns the content into pairs of label and text, LoadPhrases fills two parallel lists in the bar
// from them, and selecting or double-clicking a label inserts the text of the same row.
// ExpandLineBreaks is tested by itself on CP932 strings, where a backslash byte can be half of a
// character. The bar tests write a real file into the fixture's private folder.
struct ParseCase {
    const char* name;
    std::string content;
    Items expected;
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class PhraseParse : public ::testing::TestWithParam<ParseCase> { };

// Order counts as well as content, since the pairs are compared as a sequence.
TEST_P(PhraseParse, FollowsTheLineRules)
{
    Items got;
    for (const Phrase& p : ParsePhrases(GetParam().content))
        got.emplace_back(p.label, p.text);
    EXPECT_EQ(got, GetParam().expected);
}

const std::string kSo = "\x83\x5c"; // a character whose second byte is a backslash

// The text stands before the first "<<<" and the label after it, shown with "* " in front; a line
// without the marker is both. A comment needs "//" at the very start, so " //y" is a phrase. One
// CR before the line end is dropped, a second one stays. UTF-8 content is converted to CP932, and
// a character that CP932 lacks becomes a numeric reference such as &#x1F600;. Bytes valid in both
// encodings count as CP932 unless a byte order mark leads.
INSTANTIATE_TEST_SUITE_P(Lines, PhraseParse,
    ::testing::Values(ParseCase { "CommentEmptyPlainAndLabelled", "// note\n\nabc\nx<<<label\n",
                          { { "abc", "abc" }, { "* label", "x" } } },
        ParseCase { "EmptyText", "<<<label", { { "* label", "" } } },
        ParseCase { "FirstMarkerSplits", "a<<<b<<<c\n", { { "* b<<<c", "a" } } },
        ParseCase { "SlashesAndSpaces", "/\n//x\n //y\n", { { "/", "/" }, { " //y", " //y" } } },
        ParseCase { "CrLfAndNoLastLineEnd", "one\r\n\r\ntwo\r\nthree",
            { { "one", "one" }, { "two", "two" }, { "three", "three" } } },
        ParseCase { "OnlyOneCrDropped", "a\r\r\n", { { "a\r", "a\r" } } },
        ParseCase { "BackslashNShownUnchanged", "a\\nb<<<two lines", { { "* two lines", "a\\nb" } } },
        ParseCase { "DoubleByteText", kSo + "n<<<" + kSo, { { "* " + kSo, kSo + "n" } } },
        ParseCase { "NothingAtAll", "", {} },
        // UTF-8 with a mark is read as UTF-8 even where its bytes would also be CP932.
        ParseCase { "Utf8WithByteOrderMark", "\xef\xbb\xbf" "メモ帳<<<ラベル\r\n",
            { { cp932::FromUtf8("* ラベル"), cp932::FromUtf8("メモ帳") } } },
        ParseCase { "Utf8WithoutMark", "あいう\n定例会議 😀\n",
            { { cp932::FromUtf8("あいう"), cp932::FromUtf8("あいう") },
                { cp932::FromUtf8("定例会議 &#x1F600;"), cp932::FromUtf8("定例会議 &#x1F600;") } } },
        ParseCase { "Cp932ThatIsAlsoUtf8", "caf\xc3\xa9", { { "caf\xc3\xa9", "caf\xc3\xa9" } } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExpandLineBreaksTest, ReplacesEachBackslashNPairOnCharacters)
{
    // The literals are escaped for C++: "\\\\n" is two backslashes and an n. The first backslash
    // stays and the second forms a pair with the n, which gives a backslash and CR LF. A lone
    // backslash at the end is kept.
    const std::vector<std::pair<std::string, std::string>> cases {
        { "a\\nb", "a\r\nb" },
        { "\\n\\n", "\r\n\r\n" },
        { "\\\\n", "\\\r\n" }, // a doubled backslash keeps one
        { kSo + "n", kSo + "n" }, // the backslash is half of a character
        { kSo + "\\n", kSo + "\r\n" },
        { "n\\", "n\\" },
        { "", "" },
    };
    for (const auto& [in, out] : cases) {
        std::string text = in;
        // Works in place, hence the copy of the constant input.
        ExpandLineBreaks(text);
        EXPECT_EQ(text, out) << in;
    }
}

class PhraseBar : public InputBarTest {
protected:
    // Replaces any earlier file of that name, since WriteOnly truncates. The file is closed on
    // return, so its bytes can be read at once by whoever gets the path, which is in the system's
    // file name encoding.
    std::string WriteFile(const std::string& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("Fusenpad.txt"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return QFile::encodeName(path).toStdString();
    }

    QStringList Labels() const
    {
        QStringList labels;
        for (int i = 0; i < m_bar->m_phraseLabels->count(); ++i)
            labels << m_bar->m_phraseLabels->item(i)->text();
        return labels;
    }

    // Clicks go to the viewport because that is the widget which receives the mouse in an item
    // view. The row must exist, as its rectangle supplies the position. With twice set, a full
    // single click comes first, then the double click.
    void ClickRow(int row, bool twice = false)
    {
        QListWidget* list = m_bar->m_phraseLabels;
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        if (twice) {
            // A window system's double click: the second press comes with the double-click event.
            QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        }
    }
};

TEST_F(PhraseBar, ListsLabelsAndInsertsTextsOnSelection)
{
    const std::string utf8Label = "挨拶";
    m_bar->LoadPhrases(
        WriteFile("// comment\r\n\r\nabc\r\nx<<<label\r\na\\nb<<<" + cp932::FromUtf8(utf8Label)));
    m_bar->show();
    ASSERT_EQ(Labels(), (QStringList { "abc", "* label", QString::fromUtf8("* 挨拶") }));
    EXPECT_EQ(m_bar->m_phraseTexts->count(), 3);
    EXPECT_TRUE(m_inserted->isEmpty()); // filling the list inserts nothing

    // Each change of the selected row inserts once, in the order of the changes: row 1, row 2,
    // then row 0. The label of row 2 hides a \n pair, which is expanded only in the inserted text.
    ClickRow(1);
    ClickRow(2);
    m_bar->m_phraseLabels->setCurrentRow(0); // the keyboard moves the selection the same way
    EXPECT_EQ(Inserted(), (QStringList { "x", "a\r\nb", "abc" }));
}

TEST_F(PhraseBar, DoubleClickInsertsAgain)
{
    m_bar->LoadPhrases(WriteFile("abc\nxyz\n"));
    m_bar->show();
    // The first click selects the row and inserts, and the double click inserts again, which makes
    // two. On the selected row below, the clicks add nothing and only the double click counts, so
    // the total is three.
    ClickRow(1, true);
    EXPECT_EQ(Inserted(), (QStringList { "xyz", "xyz" }));
    ClickRow(1, true); // already selected: only the double click inserts
    EXPECT_EQ(Inserted().size(), 3);
}

TEST_F(PhraseBar, MissingFileEmptiesBothLists)
{
    // The lists are filled first, so that finding them empty later proves that they were cleared.
    m_bar->LoadPhrases(WriteFile("abc\n"));
    ASSERT_EQ(Labels().size(), 1);
    QFile::remove(m_dir.filePath(QStringLiteral("Fusenpad.txt")));
    m_bar->LoadPhrases(m_dir.filePath(QStringLiteral("Fusenpad.txt")).toStdString());
    EXPECT_TRUE(Labels().isEmpty());
    EXPECT_EQ(m_bar->m_phraseTexts->count(), 0);
    m_bar->LoadPhrases(m_dir.path().toStdString()); // a folder reads as nothing
    EXPECT_TRUE(Labels().isEmpty());
    EXPECT_TRUE(m_inserted->isEmpty());
}

TEST_F(PhraseBar, ThePhraseFileIsReadAgainOnlyWhenItChanged)
{
    const std::string path = WriteFile("abc\n");
    const auto first = CachedPhrases(path);
    EXPECT_EQ(CachedPhrases(path), first) << "read again without a change";
    m_bar->LoadPhrases(path);
    EXPECT_EQ(Labels(), (QStringList { "abc" }));

    // The same size: the modification time tells.
    WriteFile("xyz\n");
    QFile file(QFile::decodeName(path.c_str()));
    // Setting a file time needs an open file, and ReadWrite keeps the content where WriteOnly
    // would truncate it.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Moves the time five seconds ahead, because two quick writes can get the same time stamp on a
    // file system with coarse times.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    m_bar->LoadPhrases(path);
    EXPECT_EQ(Labels(), (QStringList { "xyz" }));
    // This time the size differs too, 11 bytes instead of 4.
    WriteFile("xyz\nlonger\n");
    m_bar->LoadPhrases(path);
    EXPECT_EQ(Labels(), (QStringList { "xyz", "longer" }));
}

// Stands in for the desktop's file handler and records what it is asked to open. The handler is
// called by its slot name, which needs Q_OBJECT and the moc file included at the end.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST_F(PhraseBar, EditButtonOpensThePhraseFileOfTheDataFolder)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    QTest::mouseClick(m_bar->m_editPhrases, Qt::LeftButton);
    // Removed before the first ASSERT, which may return early and would leave the handler pointing
    // to a recorder that no longer exists.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_EQ(recorder.urls[0], QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("Fusenpad.txt"))));
    EXPECT_TRUE(m_inserted->isEmpty());
}

} // namespace

#include "input_phrase_tests.moc"
