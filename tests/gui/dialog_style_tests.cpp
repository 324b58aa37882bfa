// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "command_dialog_helpers.h"
#include "doc/BusyState.h"
#include "doc/ProgramState.h"
#include "edit/CStyleEditDlg.h"
#include "model/CStyleList.h"
#include "model/ModelState.h"
#include "platform/Codec.h"
#include "platform/ControlNames.h"

namespace {

// Checks the style editing dialog against the style list it changes. A test fills
// g_model.styleList with Add, opens the dialog, works it with mouse, keys and focus changes, and
// then compares the list with what the controls show. The dialog writes to the list while it is
// open: buttons and the check box act at once, while title and template are stored when their edit
// loses the focus. List and busy flag are global, so they are reset around the tests.
class StyleEditTest : public ::testing::Test {
protected:
    void SetUp() override { g_model.styleList.RemoveAll(); }
    void TearDown() override
    {
        // The dialog goes first because its m_current points to a style that the list owns.
        m_dlg.reset();
        g_model.styleList.RemoveAll();
        g_doc.bBusy = 0;
    }

    // Appends a style based on the built-in default, with the automatic size off so that a test
    // switches it on only where it matters. The list owns the style; the pointer returned is good
    // until that style is deleted.
    static CMemoStl* Add(
        const QString& title, COLORREF back = RGB(255, 255, 160), COLORREF text = RGB(0, 0, 0))
    {
        auto style = std::make_unique<CMemoStl>(CMemoStl::BuiltInDefault());
        style->m_title = ToCp932(title);
        style->m_autoSize = 0;
        style->m_backColor = back;
        style->m_textColor = text;
        return g_model.styleList.AddTail(std::move(style));
    }

    // Shows a new dialog in place of an earlier one and waits until its window is active. Without
    // an active window the edits would not gain and lose the focus properly, and the tests of
    // title and template depend on that.
    CStyleEditDlg* Open()
    {
        m_dlg = std::make_unique<CStyleEditDlg>();
        m_dlg->show();
        m_dlg->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_dlg.get()));
        return m_dlg.get();
    }

    // Finds a control by the object name made from its id. A control of another type is not found
    // either. The failure is only recorded and null is still returned.
    template <class T> T* Ctl(int id) const
    {
        T* w = m_dlg->findChild<T*>(ControlName(&*m_dlg, id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }

    QListWidget* List() const { return Ctl<QListWidget>(1052); }
    QLineEdit* Title() const { return Ctl<QLineEdit>(1056); }
    QPlainTextEdit* Template() const { return Ctl<QPlainTextEdit>(1057); }
    QPushButton* Button(int id) const { return Ctl<QPushButton>(id); }

    // The titles as the list stores them, in code page 932. Rows gives the texts on display, which
    // differ for an empty title.
    static std::vector<std::string> Titles()
    {
        std::vector<std::string> out;
        for (const auto& s : g_model.styleList)
            out.push_back(s->m_title);
        return out;
    }

    std::vector<QString> Rows() const
    {
        std::vector<QString> out;
        for (int i = 0; i < List()->count(); ++i)
            out.push_back(List()->item(i)->text());
        return out;
    }

    // Asks for the selection and not for the current item, since a list can have a current item
    // with nothing selected. Gives -1 if no row is selected.
    int SelectedRow() const
    {
        const auto rows = List()->selectionModel()->selectedIndexes();
        return rows.isEmpty() ? -1 : rows.first().row();
    }

    // A click on a row as the user makes it.
    void ClickRow(int row)
    {
        // The rectangle is in viewport coordinates, so the click has to go to the viewport and not
        // to the list widget.
        const QRect r = List()->visualItemRect(List()->item(row));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, r.center());
    }

    // Typing as the keyboard does it, also for characters QTest cannot map to keys.
    static void Type(QWidget* w, const QString& text)
    {
        for (QChar c : text) {
            // The key code stays unknown and the character travels as the text of the event, which
            // is what the edits insert. The event goes straight to the widget, whether it has the
            // focus or not.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &release);
        }
    }

    // The buttons' enabling: delete, up, down.
    std::vector<bool> Buttons() const
    {
        return { Button(1053)->isEnabled(), Button(1054)->isEnabled(), Button(1055)->isEnabled() };
    }

    // Empty until Open is called, so the helpers that look up controls need an open dialog.
    std::unique_ptr<CStyleEditDlg> m_dlg;
};

TEST_F(StyleEditTest, OpensOnTheFirstStyleWithItsTextsAndRows)
{
    CMemoStl* first = Add(QStringLiteral("ﾃﾞﾌｫﾙﾄ"));
    first->m_template = ToCp932(QStringLiteral("件名：@\r\n以上"));
    first->m_autoSize = 1;
    const std::string face = ToCp932(QStringLiteral("ＭＳ ゴシック"));
    // The field is cleared first because the copy below brings no terminating zero of its own.
    std::memset(first->m_logFont.lfFaceName, 0, sizeof first->m_logFont.lfFaceName);
    std::memcpy(first->m_logFont.lfFaceName, face.data(), face.size());
    // A style without a title, to see the placeholder in its row.
    Add("");
    Add(QStringLiteral("青"));
    Open();

    EXPECT_EQ(m_dlg->windowTitle(), QStringLiteral("ｽﾀｲﾙ編集"));
    const std::vector<std::pair<int, QString>> texts
        = { { 1053, QStringLiteral("削除(&D)") }, { 1054, QStringLiteral("↑上移動") },
              { 1055, QStringLiteral("↓下移動") }, { 2, QStringLiteral("閉じる") } };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(Button(id)->text(), text) << id;
    EXPECT_EQ(Ctl<QCheckBox>(1058)->text(), QStringLiteral("ｻｲｽﾞ自動調整"));
    std::vector<QString> labels;
    for (QLabel* l : m_dlg->findChildren<QLabel*>())
        labels.push_back(l->text());
    EXPECT_NE(std::find(labels.begin(), labels.end(), QStringLiteral("ﾀｲﾄﾙ")), labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), QStringLiteral("ﾃﾝﾌﾟﾚｰﾄ (@：ｶｰｿﾙ位置)")), labels.end());
    EXPECT_EQ(Title()->maxLength(), 20);

    EXPECT_EQ(Rows(),
        (std::vector<QString> {
            QStringLiteral("ﾃﾞﾌｫﾙﾄ"), QStringLiteral("* ﾀｲﾄﾙ未設定 *"), QStringLiteral("青") }));
    EXPECT_EQ(List()->visualItemRect(List()->item(1)).height(), 15);
    EXPECT_EQ(SelectedRow(), 0);
    EXPECT_EQ(m_dlg->m_current, first);
    EXPECT_EQ(Title()->text(), QStringLiteral("ﾃﾞﾌｫﾙﾄ"));
    // The style keeps CR LF, while the edit hands out its text with a bare LF.
    EXPECT_EQ(Template()->toPlainText(), QStringLiteral("件名：@\n以上"));
    EXPECT_TRUE(Ctl<QCheckBox>(1058)->isChecked());
    EXPECT_EQ(Ctl<QLabel>(1059)->text(), QStringLiteral("ＭＳ ゴシック"));
    // The first row cannot move up. The middle row below has all three buttons, and the last one
    // cannot move down.
    EXPECT_EQ(Buttons(), (std::vector<bool> { true, false, true }));

    ClickRow(1);
    EXPECT_EQ(m_dlg->m_curIndex, 1);
    EXPECT_EQ(Title()->text(), QString());
    EXPECT_FALSE(Ctl<QCheckBox>(1058)->isChecked());
    EXPECT_EQ(Buttons(), (std::vector<bool> { true, true, true }));
    ClickRow(2);
    EXPECT_EQ(Buttons(), (std::vector<bool> { true, true, false }));
}

TEST_F(StyleEditTest, MovesTheCurrentStyleAndStopsAtBothEnds)
{
    struct Case {
        int row;
        int button;
        std::vector<std::string> order;
        int selected;
        std::vector<bool> buttons;
    };
    // Each case starts again from a, b, c. Row 2 moved up gives a, c, b with row 1 selected, so
    // the selection follows the style and the buttons suit its new place.
    const std::vector<Case> cases = {
        { 2, 1054, { "a", "c", "b" }, 1, { true, true, true } },
        { 1, 1054, { "b", "a", "c" }, 0, { true, false, true } }, // becomes the default style
        { 0, 1055, { "b", "a", "c" }, 1, { true, true, true } },
        { 1, 1055, { "a", "c", "b" }, 2, { true, true, false } },
    };
    for (const Case& c : cases) {
        g_model.styleList.RemoveAll();
        Add("a");
        Add("b");
        Add("c");
        Open();
        ClickRow(c.row);
        // Taken before the click, so the comparisons below show that the same object moved and
        // that its contents were not copied into another one.
        CMemoStl* moved = g_model.styleList.GetAt(c.row);
        QTest::mouseClick(Button(c.button), Qt::LeftButton);
        EXPECT_EQ(Titles(), c.order) << c.row << " " << c.button;
        EXPECT_EQ(SelectedRow(), c.selected) << c.row;
        EXPECT_EQ(m_dlg->m_curIndex, c.selected);
        EXPECT_EQ(m_dlg->m_current, moved);
        EXPECT_EQ(g_model.styleList.GetAt(c.selected), moved);
        EXPECT_EQ(Buttons(), c.buttons) << c.row << " " << c.button;
    }

    // A disabled end button does nothing even when clicked.
    g_model.styleList.RemoveAll();
    Add("a");
    Add("b");
    Open();
    // The dialog opens on row 0, where moving up is disabled.
    QTest::mouseClick(Button(1054), Qt::LeftButton);
    ClickRow(1);
    QTest::mouseClick(Button(1055), Qt::LeftButton);
    EXPECT_EQ(Titles(), (std::vector<std::string> { "a", "b" }));
}

TEST_F(StyleEditTest, DeleteSelectsTheSameRowOrTheNewLastRow)
{
    Add("a");
    Add("b");
    Add("c");
    Add("d");
    Open();
    // Row 1 of a, b, c, d is b. Once it is gone, c has moved into row 1 and is selected there.
    ClickRow(1);
    QTest::mouseClick(Button(1053), Qt::LeftButton);
    EXPECT_EQ(Titles(), (std::vector<std::string> { "a", "c", "d" }));
    EXPECT_EQ(SelectedRow(), 1);
    EXPECT_EQ(Title()->text(), QStringLiteral("c"));

    // Row 2 is now the last one. Deleting it leaves two rows, so the selection falls back to row
    // 1.
    ClickRow(2);
    QTest::mouseClick(Button(1053), Qt::LeftButton);
    EXPECT_EQ(Titles(), (std::vector<std::string> { "a", "c" }));
    EXPECT_EQ(SelectedRow(), 1);
    EXPECT_EQ(Title()->text(), QStringLiteral("c"));
    EXPECT_EQ(Buttons(), (std::vector<bool> { true, true, false }));

    // Deleting row 0 makes the next style the default style.
    ClickRow(0);
    QTest::mouseClick(Button(1053), Qt::LeftButton);
    EXPECT_EQ(Titles(), (std::vector<std::string> { "c" }));
    EXPECT_EQ(g_model.styleList.GetHead()->m_title, "c");
    // A single style is first and last at once, so it can be deleted but not moved.
    EXPECT_EQ(Buttons(), (std::vector<bool> { true, false, false }));
}

TEST_F(StyleEditTest, DeletingTheLastStyleDisablesEverythingButClose)
{
    CMemoStl* only = Add("only");
    only->m_template = "tmpl";
    only->m_autoSize = 1;
    Open();
    QTest::mouseClick(Button(1053), Qt::LeftButton);

    EXPECT_TRUE(g_model.styleList.IsEmpty());
    EXPECT_EQ(List()->count(), 0);
    // With no style left there must be no pointer to the deleted one.
    EXPECT_EQ(m_dlg->m_current, nullptr);
    EXPECT_EQ(Buttons(), (std::vector<bool> { false, false, false }));
    EXPECT_FALSE(Title()->isEnabled());
    EXPECT_TRUE(Title()->text().isEmpty());
    EXPECT_FALSE(Template()->isEnabled());
    EXPECT_TRUE(Template()->toPlainText().isEmpty());
    EXPECT_FALSE(Ctl<QCheckBox>(1058)->isEnabled());
    EXPECT_FALSE(Ctl<QCheckBox>(1058)->isChecked());
    // The font label has no disabled state to check here; it only has to lose the old face name.
    EXPECT_TRUE(Ctl<QLabel>(1059)->text().isEmpty());
    EXPECT_TRUE(Button(2)->isEnabled());

    QTest::mouseClick(Button(2), Qt::LeftButton);
    EXPECT_FALSE(m_dlg->isVisible());
    // Closing counts as rejected, but that undoes nothing: the deletion is already in the list.
    EXPECT_EQ(m_dlg->result(), QDialog::Rejected);

    // New notes then fall back to the built-in default style.
    const CMemoStl builtIn = CMemoStl::BuiltInDefault();
    EXPECT_EQ(g_model.styleList.PrepareNewMemo()->GetBackColor(), builtIn.m_backColor);
}

TEST_F(StyleEditTest, EmptyListOpensWithEveryEditingControlDisabled)
{
    Open();
    EXPECT_EQ(List()->count(), 0);
    EXPECT_EQ(Buttons(), (std::vector<bool> { false, false, false }));
    EXPECT_FALSE(Title()->isEnabled());
    EXPECT_FALSE(Template()->isEnabled());
    EXPECT_FALSE(Ctl<QCheckBox>(1058)->isEnabled());
    // With no current style there is nothing to act on, so clicks on the disabled controls must
    // leave the list empty.
    QTest::mouseClick(Button(1053), Qt::LeftButton);
    QTest::mouseClick(Ctl<QCheckBox>(1058), Qt::LeftButton);
    EXPECT_TRUE(g_model.styleList.IsEmpty());
}

TEST_F(StyleEditTest, TitleIsStoredWhenTheEditLosesTheFocus)
{
    Add("a");
    CMemoStl* b = Add("b");
    Add("c");
    Open();
    ClickRow(1);
    Title()->setFocus();
    // The selected text is replaced by the first character typed, so the old title does not remain
    // in front.
    Title()->selectAll();
    Type(Title(), QStringLiteral("ﾒﾓ帳"));
    EXPECT_EQ(b->m_title, "b"); // nothing before the focus leaves
    // Taking the focus away from the title is what stores it and renews the row.
    Template()->setFocus();
    EXPECT_EQ(b->m_title, ToCp932(QStringLiteral("ﾒﾓ帳")));
    EXPECT_EQ(List()->item(1)->text(), QStringLiteral("ﾒﾓ帳"));
    // The list lost its selection, but the buttons still act on the renamed style.
    EXPECT_EQ(SelectedRow(), -1);
    EXPECT_EQ(m_dlg->m_curIndex, 1);
    // The button works from m_curIndex, not from the selection: b moves from row 1 to row 0 and is
    // selected again.
    QTest::mouseClick(Button(1054), Qt::LeftButton);
    EXPECT_EQ(g_model.styleList.GetHead(), b);
    EXPECT_EQ(SelectedRow(), 0);

    // A cleared title shows as not set.
    Title()->setFocus();
    Title()->clear();
    Template()->setFocus();
    EXPECT_EQ(b->m_title, "");
    EXPECT_EQ(List()->item(0)->text(), QStringLiteral("* ﾀｲﾄﾙ未設定 *"));

    // Clicking another row first stores the title, then selects the row clicked.
    Title()->setFocus();
    Type(Title(), QStringLiteral("x"));
    // The click takes the focus from the title before the row changes. In the other order "x"
    // would end up in c, the style clicked, instead of in b.
    ClickRow(2);
    EXPECT_EQ(b->m_title, "x");
    EXPECT_EQ(SelectedRow(), 2);
    EXPECT_EQ(Title()->text(), QStringLiteral("c"));
    // Back to b, which has been in row 0 since it was moved up.
    ClickRow(0);

    // No more than 20 characters can be typed.
    Title()->setFocus();
    Title()->clear();
    // Of the 25 characters typed, the edit takes 20 and drops the rest.
    Type(Title(), QString(25, QChar(u'ｱ')));
    Template()->setFocus();
    EXPECT_EQ(FromCp932(b->m_title), QString(20, QChar(u'ｱ')));
}

TEST_F(StyleEditTest, TemplateIsStoredWithWindowsLineEnds)
{
    CMemoStl* a = Add("a");
    a->m_template = "x\ny"; // a bare LF from an old file stays as it is until edited
    CMemoStl* b = Add("b");
    Open();
    // The focus comes and goes without any typing. Storing the text anyway would turn the bare LF
    // into CR LF.
    Template()->setFocus();
    Title()->setFocus();
    EXPECT_EQ(a->m_template, "x\ny");

    ClickRow(1);
    Template()->setFocus();
    Type(Template(), QStringLiteral("日付："));
    // Sent as a real Return key, because Type passes only text and would not show what Enter does
    // in the dialog.
    QTest::keyClick(Template(), Qt::Key_Return);
    QTest::keyClicks(Template(), QStringLiteral("@"));
    EXPECT_TRUE(m_dlg->isVisible()); // Enter makes a new line, it does not close
    // Leaving the template stores it, and the line break made by Return becomes CR LF in the
    // style.
    List()->setFocus();
    EXPECT_EQ(b->m_template, ToCp932(QStringLiteral("日付：")) + "\r\n@");
    EXPECT_EQ(a->m_template, "x\ny");
}

TEST_F(StyleEditTest, AutoSizeCheckFlipsTheFlag)
{
    CMemoStl* a = Add("a");
    a->m_autoSize = 5; // any nonzero value counts as set
    Open();
    QCheckBox* check = Ctl<QCheckBox>(1058);
    EXPECT_TRUE(check->isChecked());
    // The flag goes from 5 to 0 and then to 1: switching it on again writes 1 and does not bring
    // back the old value.
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(a->m_autoSize, 0);
    EXPECT_FALSE(check->isChecked());
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(a->m_autoSize, 1);
    EXPECT_TRUE(check->isChecked());
}

TEST_F(StyleEditTest, RowsAreDrawnInTheStyleColoursWithAnInverseFrame)
{
    Add("white", RGB(255, 255, 255), RGB(255, 0, 0));
    Add("black", RGB(0, 0, 0), RGB(0, 0, 255));
    Open();
    struct Case {
        int row;
        QColor back;
        QColor text;
    };
    // Pure colours at opposite ends, so that an inverse frame stands out clearly against its row.
    const std::vector<Case> cases = { { 0, Qt::white, Qt::red }, { 1, Qt::black, Qt::blue } };
    for (const Case& c : cases) {
        // Each row is selected in turn, so both are seen with and without the frame.
        ClickRow(c.row);
        // The viewport is grabbed, not the whole list, because the row rectangles below are
        // relative to it.
        const QImage image = List()->viewport()->grab().toImage();
        for (const Case& r : cases) {
            const QRect rect = List()->visualItemRect(List()->item(r.row));
            const bool selected = r.row == c.row;
            // The frame of a selected row is 255 minus each part of the background: white gives 0,
            // 0, 0 and black gives 255, 255, 255. Other rows have no frame, so their corners show
            // the background.
            const QColor frame
                = selected ? QColor(255 - r.back.red(), 255 - r.back.green(), 255 - r.back.blue()) : r.back;
            EXPECT_EQ(image.pixelColor(rect.topLeft()), frame) << c.row << " " << r.row;
            EXPECT_EQ(image.pixelColor(rect.bottomRight()), frame) << c.row << " " << r.row;
            // One pixel further in the background begins, so the frame is one pixel thick.
            EXPECT_EQ(image.pixelColor(rect.topLeft() + QPoint(1, 1)), r.back) << c.row << " " << r.row;
            bool hasText = false;
            // Looks for a single pixel in exactly the text colour near the left end of the row,
            // starting inside the frame. Both loops stop at the first hit.
            for (int x = rect.left() + 2; x < rect.left() + 40 && !hasText; ++x)
                for (int y = rect.top() + 2; y < rect.bottom() && !hasText; ++y)
                    hasText = image.pixelColor(x, y) == r.text;
            EXPECT_TRUE(hasText) << r.row;
        }
    }
}

TEST_F(StyleEditTest, ClosingWithEscKeepsTheTypedTitleAndLeavesBusyAlone)
{
    CMemoStl* a = Add("a");
    QWidget parent;
    g_doc.bBusy = 1; // held by the edit window that opens the dialog
    QWidget* seenParent = nullptr;
    // Has to be set before the dialog runs, as it sends the Esc that ends it.
    OnNextDialog([&](QDialog* dlg) {
        seenParent = dlg->parentWidget();
        auto* title = dlg->findChild<QLineEdit*>(ControlName(&*dlg, 1056));
        ASSERT_NE(title, nullptr);
        title->setFocus();
        title->selectAll();
        QTest::keyClicks(title, QStringLiteral("new"));
        // The title still has the focus when Esc arrives, so the typed text must be stored on
        // closing as well.
        QTest::keyClick(title, Qt::Key_Escape);
    });
    RunStyleEditDialog(&parent);
    EXPECT_EQ(seenParent, &parent);
    EXPECT_EQ(a->m_title, "new");
    // The flag was set before the dialog opened and must still be set afterwards; clearing it is
    // left to whoever holds it.
    EXPECT_EQ(g_doc.bBusy, 1);
}

} // namespace
