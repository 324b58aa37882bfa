// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "edit/CStyleCombo.h"
#include "edit/CStyleToolBar.h"
#include "edit_fixture.h"
#include "model/ModelState.h"
#include "platform/Codec.h"
#include "resource.h"

namespace {

// Covers the style box of the edit window: its rows, its drawing, the templates it inserts and the
// looks it gives a note. The tests fill the global g_model.styleList with styles built here, open
// a window and choose a row. Choosing puts the template into an empty editor at once, while the
// note takes on the colours, font, size and frame at SaveMemo. The style command drops the choice
// in its own window, but a refill caused by another window keeps a choice whose style still
// exists.
std::unique_ptr<CMemoStl> Style(const char* title, const char* tmpl, COLORREF back, COLORREF text)
{
    auto s = std::make_unique<CMemoStl>();
    s->m_title = ToCp932(QString::fromUtf8(title));
    s->m_template = ToCp932(QString::fromUtf8(tmpl));
    s->m_backColor = back;
    s->m_textColor = text;
    s->m_size = { 222, 111 };
    s->m_frameStyle = 3;
    s->m_autoSize = 1;
    s->m_spacing = { 7, 8 };
    s->m_logFont.lfHeight = -20;
    std::strcpy(s->m_logFont.lfFaceName, "Style Face");
    return s;
}

CStyleCombo* Combo(CEditFrame* f)
{
    return f->m_wndToolBar->m_wndStyleCombo;
}

} // namespace

TEST_F(EditTest, TheStyleBoxListsTheStylesAndStartsWithoutSelection)
{
    g_model.styleList.AddTail(Style("ﾃﾞﾌｫﾙﾄ", "", RGB(255, 255, 160), 0));
    g_model.styleList.AddTail(Style("", "", RGB(0, 0, 255), RGB(255, 255, 255)));
    CEditFrame* f = Open(Record());
    CStyleCombo* combo = Combo(f);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QString::fromUtf8("ﾃﾞﾌｫﾙﾄ"));
    EXPECT_EQ(combo->itemText(1), QString::fromUtf8("* ﾀｲﾄﾙ未設定 *"));
    // Rows follow the order of the list, and a row gives back the list's own object, not a copy.
    EXPECT_EQ(combo->StyleAt(1), g_model.styleList.GetAt(1));
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->view()->sizeHintForRow(0), CStyleCombo::kItemHeight);
    EXPECT_EQ(combo->m_curBackColor, RGB(255, 255, 160));
}

TEST_F(EditTest, StyleEntriesAreDrawnInTheirColoursWithAnInverseSelectionFrame)
{
    QImage img(40, 15, QImage::Format_RGB32);
    for (bool selected : { false, true }) {
        // Black is neither of the expected colours, so a pixel that was not painted cannot pass.
        img.fill(Qt::black);
        QPainter p(&img);
        DrawStyleEntry(p, img.rect(), RGB(10, 200, 30), RGB(0, 0, 0), QString(), selected);
        p.end();
        EXPECT_EQ(img.pixelColor(20, 7), QColor(10, 200, 30));
        // The frame takes 255 minus each channel: 10, 200, 30 becomes 245, 55, 225. The two
        // corners are the first and last pixels of the 40 x 15 image, so a frame that is one pixel
        // short is noticed.
        EXPECT_EQ(img.pixelColor(0, 0), selected ? QColor(245, 55, 225) : QColor(10, 200, 30)) << selected;
        EXPECT_EQ(img.pixelColor(39, 14), selected ? QColor(245, 55, 225) : QColor(10, 200, 30)) << selected;
    }

    // Without a selection the field shows the note's own colours.
    g_model.styleList.AddTail(Style("blue", "", RGB(0, 0, 255), RGB(255, 255, 255)));
    CMemo rec = Record();
    rec.SetBackColor(RGB(1, 2, 3));
    CEditFrame* f = Open(rec);
    QImage field(60, 15, QImage::Format_RGB32);
    {
        QPainter p(&field);
        Combo(f)->DrawItem(p, -1, field.rect(), false);
    }
    EXPECT_EQ(field.pixelColor(58, 7), QColor(1, 2, 3));
    {
        QPainter p(&field);
        // Painted over the same image, so row 0 must also cover the colour left by the drawing
        // before it.
        Combo(f)->DrawItem(p, 0, field.rect(), false);
    }
    EXPECT_EQ(field.pixelColor(58, 7), QColor(0, 0, 255));
}

TEST_F(EditTest, TemplateInsertion)
{
    const struct {
        const char* tmpl;
        const char* before; // editor text when the style is chosen
        const char* after;
        int caret;
    } cases[] = {
        { "A@B", "", "AB", 1 }, { "@x@", "", "x@", 0 }, { "abc", "", "abc", 0 }, { "", "", "", 0 },
        { "L1\r\n@L2", "", "L1\nL2", 3 },
        { "ァ@x", "", "ァx", 1 }, // the first character's second byte is an "@"
        { "A@B", "z", "z", 1 }, // existing text is never replaced
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tmpl);
        g_model.styleList.RemoveAll();
        g_model.styleList.AddTail(Style("t", c.tmpl, 0, 0));
        CEditFrame* f = Open(Record());
        Type(f, QString::fromUtf8(c.before));
        // The first "@" marks the caret and is taken out; later ones are plain text. "A@B" gives
        // "AB" with the caret at 1, and "@x@" gives "x@" with the caret at 0. Without a mark the
        // caret is at 0. In "L1\r\n@L2" the line break counts as one character, so the caret is at
        // 3.
        Combo(f)->setCurrentIndex(0);
        EXPECT_EQ(f->m_wndView->toPlainText(), QString::fromUtf8(c.after));
        EXPECT_EQ(f->m_wndView->textCursor().position(), c.caret);
        EXPECT_FALSE(f->m_wndView->textCursor().hasSelection());
        // The window goes before the next case empties the list, which owns the styles its box
        // refers to.
        delete f;
    }
}

TEST_F(EditTest, TheTemplateIsAnUndoStepAndKeepsTheEarlierOnes)
{
    g_model.styleList.AddTail(Style("t", "A@B", 0, 0));
    CEditFrame* f = Open(Record());
    f->show();
    CEditViewEX* view = f->m_wndView;
    view->setFocus();
    QTest::keyClicks(view, QStringLiteral("gone"));
    // Typing and deleting leaves an empty editor that already has an undo history. It must be
    // empty, or the template would not be inserted.
    view->selectAll();
    QTest::keyClick(view, Qt::Key_Backspace);
    Combo(f)->setCurrentIndex(0);
    ASSERT_EQ(view->toPlainText(), QStringLiteral("AB"));
    // The letter lands at the caret the template left, between A and B.
    QTest::keyClicks(view, QStringLiteral("x"));
    ASSERT_EQ(view->toPlainText(), QStringLiteral("AxB"));

    // The steps back are "AxB", "AB", "" and "gone": the template is a step of its own, and
    // inserting it must not clear the history.
    f->OnCommand(ID_EDIT_UNDO);
    EXPECT_EQ(view->toPlainText(), QStringLiteral("AB"));
    f->OnCommand(ID_EDIT_UNDO);
    EXPECT_EQ(view->toPlainText(), QString());
    f->OnCommand(ID_EDIT_UNDO);
    EXPECT_EQ(view->toPlainText(), QStringLiteral("gone"));
}

TEST_F(EditTest, TheChosenStyleIsAppliedAtSave)
{
    g_model.styleList.AddTail(Style("a", "", RGB(9, 9, 9), RGB(250, 250, 250)));
    CMemo rec = Record();
    rec.m_text = "text";
    CMemoWnd* note = MakeNote(rec);
    CEditFrame* f = Open(note->m_memo);
    Combo(f)->setCurrentIndex(0);
    EXPECT_EQ(f->m_wndView->toPlainText(), QStringLiteral("text\n")); // no template over text
    ASSERT_TRUE(f->SaveMemo());
    EXPECT_EQ(f->m_memo.m_size, (CSize { 222, 111 })); // the note may fit it to the text later
    const CMemo& m = note->m_memo;
    EXPECT_EQ(m.m_frameStyle, 3);
    EXPECT_EQ(m.m_autoSize, 1);
    EXPECT_EQ(m.m_spacing, (CPoint { 7, 8 }));
    EXPECT_EQ(m.m_textColor, RGB(250, 250, 250));
    EXPECT_EQ(m.GetBackColor(), RGB(9, 9, 9));
    EXPECT_EQ(m.GetLogFont().lfHeight, -20);
    EXPECT_STREQ(m.GetLogFont().lfFaceName, "Style Face");
}

TEST_F(EditTest, WithoutAStyleTheNoteKeepsItsLooks)
{
    g_model.styleList.AddTail(Style("a", "", RGB(9, 9, 9), RGB(250, 250, 250)));
    CMemo rec = Record();
    rec.m_text = "text";
    const CMemo original = rec;
    CMemoWnd* note = MakeNote(rec);
    // Taken from the note once its window exists, because that is the record the save writes to.
    const CSize size = note->m_memo.m_size;

    // A style chosen and then dropped by the rebuild after the style dialog is not applied.
    CEditFrame* f = Open(note->m_memo);
    Combo(f)->setCurrentIndex(0);
    // The style edit dialog opens modally; close it as a user would.
    QTimer::singleShot(0, [] {
        // Runs in the dialog's own event loop. The timer has to be started before the command,
        // which does not return until the dialog is closed.
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    f->OnCommand(ID_STYLE_EDIT);
    // The choice is gone although its style is still listed, as the count of 1 shows.
    EXPECT_EQ(Combo(f)->currentIndex(), -1);
    EXPECT_EQ(Combo(f)->count(), 1);
    ASSERT_TRUE(f->SaveMemo());
    EXPECT_EQ(note->m_memo.m_size, size);
    EXPECT_EQ(note->m_memo.m_textColor, original.m_textColor);
    EXPECT_EQ(note->m_memo.GetBackColor(), original.GetBackColor());
    EXPECT_EQ(note->m_memo.GetLogFont(), original.GetLogFont());
    EXPECT_EQ(note->m_memo.m_frameStyle, original.m_frameStyle);
    // The style file was written by the style command.
    std::vector<CMemo> none;
    // A separate list, so the count comes from the file and not from the styles in memory.
    CStyleList styles;
    EXPECT_TRUE(LoadStyles(DataFilePath(kStyleFileName), styles).ok);
    EXPECT_EQ(styles.GetCount(), 1u);
}

TEST_F(EditTest, AStyleDeletedFromAnotherEditWindowIsDroppedFromEveryBox)
{
    // The list owns both styles. The pointer is kept to name the style for DeleteStyle and must
    // not be followed afterwards.
    CMemoStl* gone = g_model.styleList.AddTail(Style("gone", "", RGB(9, 9, 9), RGB(250, 250, 250)));
    CMemoStl* kept = g_model.styleList.AddTail(Style("kept", "", RGB(1, 1, 1), RGB(2, 2, 2)));
    CMemo rec = Record();
    rec.SetBackColor(RGB(40, 50, 60));
    CEditFrame* a = Open(rec);
    CEditFrame* b = Open(rec);
    CEditFrame* c = Open(rec);
    a->show();
    b->show();
    c->show();
    Combo(a)->setCurrentIndex(0);
    Combo(c)->setCurrentIndex(1);
    Type(a, QStringLiteral("a"));

    // What the style command of window b does once its dialog has deleted a style.
    g_model.styleList.DeleteStyle(gone);
    // Only b is refilled here, yet all three boxes must lose the row.
    b->FillStyleCombo();
    for (CEditFrame* f : { a, b, c })
        ASSERT_EQ(Combo(f)->count(), 1);
    EXPECT_EQ(Combo(a)->currentIndex(), -1);
    // The row number drops from 1 to 0 because the row before it went; the choice follows the
    // style, not the number.
    EXPECT_EQ(Combo(c)->currentIndex(), 0); // its choice still exists
    EXPECT_EQ(Combo(c)->SelectedStyle(), kept);
    EXPECT_EQ(a->m_wndView->toPlainText(), QStringLiteral("a"));
    ASSERT_TRUE(a->SaveMemo());
    // With its choice gone, the window saves the record's own colour and not the 9, 9, 9 of the
    // deleted style.
    EXPECT_EQ(a->m_memo.GetBackColor(), RGB(40, 50, 60));
}
