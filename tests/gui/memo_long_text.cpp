// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <memory>

#include "memo/CMemoText.h"
#include "memo/MemoAccessible.h"
#include "memo_fixture.h"
#include "text/Cp932.h"

namespace {

// The time the test clock returns. It lives at file scope so that the lambda in SetUp can read it
// without a capture, and a test moves time by assigning to it.
COleDateTime s_now;

std::string Repeat(const std::string& piece, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

// What a text control draws on the note's background, nothing else.
QImage Drawn(const CMemoText* text)
{
    QImage img(text->size(), QImage::Format_ARGB32);
    // The render flags below are empty, so render() paints neither the window background nor
    // children; the fill supplies the background.
    img.fill(QColor(255, 255, 160));
    const_cast<CMemoText*>(text)->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    return img;
}

// The same control given the whole text.
QImage DrawnWhole(const CMemoText* text, const std::string& whole)
{
    // Font and size must match the original control, because both decide where lines wrap. With
    // them equal, the two images can be compared pixel by pixel.
    CMemoText ref(nullptr);
    ref.setFont(text->font());
    ref.resize(text->size());
    ref.SetTextColor(Qt::black);
    ref.SetText(whole);
    return Drawn(&ref);
}

class MemoLongTextTest : public MemoWndTest {
protected:
    void SetUp() override
    {
        // The base class comes first: its SetUp clears the test clock and would undo the one set
        // here.
        MemoWndTest::SetUp();
        s_now = COleDateTime(2024, 5, 1, 9, 59, 58);
        COleDateTime::SetClockForTesting([] { return s_now; });
    }
    void TearDown() override
    {
        // The listener may hold references to locals of the finished test body, so it goes before
        // the base class destroys the notes.
        SetMemoTextListenerForTesting({});
        MemoWndTest::TearDown();
    }
};

} // namespace

TEST_F(MemoLongTextTest, ALongTextShowsTheSamePixelsAsTheWholeTextDid)
{
    const std::string kanji = cp932::FromUtf8("今日は{%H:%M:%S}です。");
    struct Case {
        const char* what;
        std::string text;
        int width, height, fontHeight;
        bool cut;
    } cases[] = {
        { "seconds", Repeat("{%H:%M:%S} ", 1000), 120, 80, 0, true },
        { "seconds, large font", Repeat("{%H:%M:%S} ", 1000), 200, 150, -24, true },
        { "many lines", Repeat("line {%S}\r\n", 300), 120, 80, 0, true },
        { "a long word, then words", std::string(400, 'x') + Repeat(" w{%S}", 400), 120, 80, 0, true },
        { "Japanese without blanks", Repeat(kanji, 300), 150, 90, 0, true },
        { "tabs, ideographic spaces, controls", Repeat("\t{%S}" + cp932::FromUtf8("　") + "a\x01", 500), 120, 80,
            0, true },
        { "short", "fits {%S}", 120, 80, 0, false },
    };
    // Counts on through all cases, so each case's timer call sees a later second than the one its
    // note was made in.
    int second = 0;
    for (const Case& c : cases) {
        CMemo rec = Record(30, 30, c.width, c.height);
        rec.m_text = c.text;
        // Zero keeps the font the record already has.
        if (c.fontHeight) {
            LOGFONT font = rec.GetLogFont();
            font.lfHeight = c.fontHeight;
            rec.SetFont(font);
        }
        CMemoWnd* w = Make(rec);
        const CMemoText* text = w->TextCtrl();
        const std::string whole = w->m_memo.GetDisplayText();
        // A cut text is shorter than the whole one, and the next check requires it to be a prefix
        // of the whole.
        EXPECT_EQ(text->Text().size() < whole.size(), c.cut) << c.what;
        EXPECT_EQ(whole.compare(0, text->Text().size(), text->Text()), 0) << c.what;
        const QImage drawn = Drawn(text);
        // Equal pixels show that what was left out lies beyond the visible part.
        EXPECT_EQ(drawn, DrawnWhole(text, whole)) << c.what;
        QImage blank(drawn.size(), drawn.format());
        blank.fill(QColor(255, 255, 160));
        // Without this check two empty images would pass as equal.
        EXPECT_NE(drawn, blank) << c.what;

        // A larger window shows more, and the next second shows anew.
        w->resize(c.width * 2, c.height * 2);
        s_now = COleDateTime(2024, 5, 1, 10, 0, ++second);
        // The timer handler is called directly, after the clock has moved, so the control is
        // refreshed for the same second that GetDisplayText() expands next.
        w->OnTimer(1);
        const std::string later = w->m_memo.GetDisplayText();
        EXPECT_EQ(later.compare(0, text->Text().size(), text->Text()), 0) << c.what;
        EXPECT_EQ(Drawn(text), DrawnWhole(text, later)) << c.what << " resized";
    }
}

TEST_F(MemoLongTextTest, AScreenReaderGetsTheWholeTextAndHearsOfChangesOutOfSight)
{
    // The only macro lies far below what the window shows.
    CMemo rec = Record(30, 30, 120, 80);
    rec.m_text = Repeat("line\r\n", 100) + "{%S}";
    CMemoWnd* w = Make(rec);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    // A copy of the control's text, to show later that ticks changing only the unseen end leave
    // the control alone.
    const std::string drawn = w->TextCtrl()->Text();
    const QString whole = QString::fromLatin1(Repeat("line\n", 100).c_str());
    EXPECT_EQ(a->textInterface()->text(0, -1), whole + QStringLiteral("58"));

    // Nobody listens: the text is made when it is asked for.
    s_now = COleDateTime(2024, 5, 1, 9, 59, 59);
    w->OnTimer(1);
    EXPECT_EQ(w->TextCtrl()->Text(), drawn);
    EXPECT_EQ(a->textInterface()->text(0, -1), whole + QStringLiteral("59"));
    // The two extra characters are the digits of the seconds.
    EXPECT_EQ(a->textInterface()->characterCount(), whole.size() + 2);

    // A listener hears of each change of the whole text, once.
    std::vector<std::pair<QString, QString>> told;
    SetMemoTextListenerForTesting([&](QWidget* wnd, const QString& before, const QString& after) {
        EXPECT_EQ(wnd, w);
        told.emplace_back(before, after);
    });
    s_now = COleDateTime(2024, 5, 1, 10, 0, 1);
    w->OnTimer(1);
    s_now = COleDateTime(2024, 5, 1, 10, 0, 2);
    w->OnTimer(1);
    // A second tick within the same second changes nothing, so three ticks give two reports.
    w->OnTimer(1);
    EXPECT_EQ(w->TextCtrl()->Text(), drawn);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].second, whole + QStringLiteral("01"));
    // The text before a change is the text after the previous one, so a listener can follow the
    // reports without gaps.
    EXPECT_EQ(told[1], std::make_pair(whole + QStringLiteral("01"), whole + QStringLiteral("02")));
    EXPECT_EQ(a->textInterface()->text(0, -1), whole + QStringLiteral("02"));
}
