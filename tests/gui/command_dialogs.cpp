// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cstring>
#include <gtest/gtest.h>

#include "command_dialog_helpers.h"
#include "memo/CColorDlg.h"
#include "memo/CFrameDlg.h"
#include "memo/CFramePicker.h"
#include "memo/CSpaceDlg.h"
#include "memo/CStyleRegDlg.h"
#include "memo/CUpDownEdit.h"
#include "memo/FontDialog.h"
#include "platform/Codec.h"
#include "platform/ControlNames.h"
#include "platform/MessageBox.h"
#include "platform/SystemColors.h"

namespace {

// Drives the frame, colour, spacing, style and font dialogs through their child widgets, mostly
// found by control number, and checks the values the dialogs hand back. A modal dialog blocks the
// test until it closes, so OnNextDialog has to queue the action before the call that opens the
// dialog. Colours are checked on grabbed images, with Rgb and CentrePixel bringing both sides to
// the same 24-bit form.
template <typename T> T* Control(QWidget* dialog, int id)
{
    T* control = dialog->findChild<T*>(ControlName(&*dialog, id));
    EXPECT_NE(control, nullptr) << "control " << id;
    return control;
}

// The samples are 50 by 30, so (25, 15) is the middle, where the selection mark is drawn. The mask
// drops the alpha byte.
QRgb CentrePixel(QWidget* w)
{
    return w->grab().toImage().pixel(25, 15) & 0xFFFFFF;
}

// COLORREF has red in its low byte and QRgb has blue there, so the channels must be taken apart:
// RGB(40, 200, 90) is 0x5AC828 as a COLORREF and 0x28C85A here.
QRgb Rgb(COLORREF c)
{
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)) & 0xFFFFFF;
}

} // namespace

TEST(FrameDialog, SamplesStandInFourColumnsFilledColumnByColumn)
{
    CFrameDlg dlg(0, RGB(255, 255, 160));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("枠の設定"));
    EXPECT_EQ(Control<QPushButton>(&dlg, 2)->text(), QStringLiteral("ｷｬﾝｾﾙ"));
    for (int i = 0; i < 16; ++i) {
        ASSERT_NE(dlg.Picker(i), nullptr);
        // Four samples to a column: sample 6 is in column 1, row 2, at x 20 + 65 = 85 and y 20 +
        // 90 = 110.
        EXPECT_EQ(dlg.Picker(i)->geometry(), QRect(20 + 65 * (i / 4), 20 + 45 * (i % 4), 50, 30)) << i;
        EXPECT_EQ(dlg.Picker(i)->m_style, i);
    }
    // The samples lie on the desktop colour.
    const QImage shot = dlg.grab().toImage();
    // The first sample starts at (20, 20), so (5, 5) shows the dialog's own background.
    EXPECT_EQ(shot.pixel(5, 5) & 0xFFFFFF, Rgb(GetSysColor(COLOR_BACKGROUND)));
}

TEST(FrameDialog, MarkInvertsTheMiddleOfTheSelectedSampleOnly)
{
    const COLORREF back = RGB(40, 200, 90);
    CFrameDlg dlg(7, back);
    dlg.show();
    // Style 7 is the fourth sample of the second column.
    EXPECT_EQ(dlg.Picker(7)->geometry().topLeft(), QPoint(85, 155));
    const QImage marked = dlg.Picker(7)->grab().toImage();
    // The mark is the inverse of the background, channel by channel: 255 - 40 = 215, 255 - 200 =
    // 55, 255 - 90 = 165. The points tested here and below bound it to x 10 to 39 and y 10 to 19;
    // (40, 20) and (9, 15) lie just outside.
    EXPECT_EQ(marked.pixel(25, 15) & 0xFFFFFF, Rgb(RGB(215, 55, 165)));
    EXPECT_EQ(marked.pixel(10, 10) & 0xFFFFFF, Rgb(RGB(215, 55, 165)));
    EXPECT_EQ(marked.pixel(39, 19) & 0xFFFFFF, Rgb(RGB(215, 55, 165)));
    EXPECT_EQ(marked.pixel(40, 20) & 0xFFFFFF, Rgb(back));
    EXPECT_EQ(marked.pixel(9, 15) & 0xFFFFFF, Rgb(back));
    for (int i = 0; i < 16; ++i) {
        if (i == 7)
            continue;
        EXPECT_EQ(CentrePixel(dlg.Picker(i)), Rgb(back)) << i;
    }
}

TEST(FrameDialog, MarkAndInverseRingsStandOutWhereTheInverseWouldNot)
{
    // The inverse is dropped only when the colour as a whole is too near it. For (120, 130, 110)
    // the inverse (135, 125, 145) is at most 35 away in any channel, so white is expected. For (0,
    // 128, 255) green differs by 1 but red and blue by 255, so the inverse stays.
    const struct {
        COLORREF back;
        COLORREF mark;
    } cases[] = {
        { RGB(128, 128, 128), RGB(0, 0, 0) }, // the default grey: its inverse 127 is invisible
        { RGB(120, 130, 110), RGB(255, 255, 255) },
        { RGB(40, 200, 90), RGB(215, 55, 165) }, // far enough: the plain inverse
        { RGB(0, 128, 255), RGB(255, 127, 0) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.back);
        CFrameDlg dlg(0, c.back);
        dlg.show();
        EXPECT_EQ(CentrePixel(dlg.Picker(0)), Rgb(c.mark));
        // Style 15 draws its third ring in the inverse colour.
        EXPECT_EQ(dlg.Picker(15)->grab().toImage().pixel(2, 15) & 0xFFFFFF, Rgb(c.mark));
    }
}

TEST(FrameDialog, ClickMovesTheMarkAndDoubleClickClosesWithOk)
{
    CFrameDlg dlg(7, RGB(255, 255, 255));
    dlg.show();
    QTest::mouseClick(dlg.Picker(12), Qt::LeftButton, {}, QPoint(25, 15));
    EXPECT_EQ(dlg.m_frameStyle, 12);
    EXPECT_TRUE(dlg.isVisible());
    // On white the mark is black. The old sample has to be repainted as well, or two marks would
    // show.
    EXPECT_EQ(CentrePixel(dlg.Picker(12)), Rgb(RGB(0, 0, 0)));
    EXPECT_EQ(CentrePixel(dlg.Picker(7)), Rgb(RGB(255, 255, 255)));

    CFrameDlg modal(7, RGB(255, 255, 255));
    OnNextDialog([&](QDialog* open) {
        EXPECT_EQ(open, &modal);
        // The dialog opens with style 7, so the 3 read after exec() shows that the double click
        // also selects and does not merely close.
        QTest::mouseDClick(modal.Picker(3), Qt::LeftButton, {}, QPoint(25, 15));
    });
    EXPECT_EQ(modal.exec(), QDialog::Accepted);
    EXPECT_EQ(modal.m_frameStyle, 3);
}

TEST(ColorDialog, SlidersFollowTheChosenColourAndMoveIt)
{
    // The text colour comes first and the background second. The sliders start on the background,
    // hence red at 255.
    CColorDlg dlg(RGB(10, 20, 30), RGB(255, 0, 0));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("色の設定"));
    auto* back = Control<QPushButton>(&dlg, 1001);
    auto* text = Control<QPushButton>(&dlg, 1002);
    auto* red = Control<QSlider>(&dlg, 1003);
    auto* green = Control<QSlider>(&dlg, 1004);
    auto* blue = Control<QSlider>(&dlg, 1005);
    auto* preview = Control<QLabel>(&dlg, 1006);
    EXPECT_EQ(preview->text(), QStringLiteral("ABCDEFG\nabcdefg\n0123456789"));
    EXPECT_EQ(red->maximum(), 255);
    EXPECT_TRUE(back->isChecked());
    EXPECT_EQ(red->value(), 255);
    EXPECT_EQ(green->value(), 0);

    // Moving green on the background gives the preview the new background at once.
    green->setValue(128);
    EXPECT_EQ(dlg.m_backColor, RGB(255, 128, 0));
    EXPECT_EQ(preview->palette().color(QPalette::Window), QColor(255, 128, 0));

    // Switching the target reloads the sliders and changes neither colour.
    QTest::mouseClick(text, Qt::LeftButton);
    EXPECT_TRUE(text->isChecked());
    EXPECT_FALSE(back->isChecked());
    EXPECT_EQ(red->value(), 10);
    EXPECT_EQ(green->value(), 20);
    EXPECT_EQ(blue->value(), 30);
    // Reloading moves the sliders one after another, and each move emits valueChanged. If those
    // moves were taken as input, red going from 255 to 10 could write a half-loaded colour into
    // one of the two.
    EXPECT_EQ(dlg.m_backColor, RGB(255, 128, 0));
    EXPECT_EQ(dlg.m_textColor, RGB(10, 20, 30));

    blue->setValue(200);
    EXPECT_EQ(dlg.m_textColor, RGB(10, 20, 200));
    EXPECT_EQ(preview->palette().color(QPalette::WindowText), QColor(10, 20, 200));
    QTest::mouseClick(back, Qt::LeftButton);
    // The background's blue is still 0 although the text's was set to 200: each target keeps its
    // own three values.
    EXPECT_EQ(blue->value(), 0);
    EXPECT_EQ(dlg.m_textColor, RGB(10, 20, 200));
}

TEST(ColorDialog, MoreButtonSetsTheTargetFromTheColourChooser)
{
    CColorDlg dlg(RGB(0, 0, 0), RGB(255, 255, 255));
    dlg.show();
    // Queued before the click, because the click does not return until the chooser is closed.
    OnNextDialog([](QDialog* chooser) {
        auto* colors = qobject_cast<QColorDialog*>(chooser);
        ASSERT_NE(colors, nullptr);
        colors->setCurrentColor(QColor(1, 2, 3));
        colors->accept();
    });
    QTest::mouseClick(Control<QPushButton>(&dlg, 1011), Qt::LeftButton);
    EXPECT_EQ(dlg.m_backColor, RGB(1, 2, 3));
    // The slider shows the blue of the chosen colour, so the chooser's result also reaches the
    // sliders.
    EXPECT_EQ(Control<QSlider>(&dlg, 1005)->value(), 3);
    EXPECT_EQ(dlg.m_textColor, RGB(0, 0, 0));

    OnNextDialog([](QDialog* chooser) { chooser->reject(); });
    QTest::mouseClick(Control<QPushButton>(&dlg, 1011), Qt::LeftButton);
    EXPECT_EQ(dlg.m_backColor, RGB(1, 2, 3));
}

TEST(SpaceDialog, OkAcceptsOnlyIntegersInRange)
{
    struct Case {
        const char* x;
        const char* y;
        bool accepted;
        const char* message;
        int refused; // the field that keeps the focus
    };
    // The first field takes 0 to 10 and the second -15 to 10, limits included. Blanks around a
    // number are accepted, trailing letters and an empty field are not. With "-1" and "-99" both
    // are out of range, and the first field is the one reported.
    const Case cases[] = {
        { "10", "-15", true, "", 0 },
        { "0", "10", true, "", 0 },
        { " 3 ", "-2", true, "", 0 },
        { "11", "0", false, "0 から 10 迄の整数を入力してください。", 1008 },
        { "-1", "-99", false, "0 から 10 迄の整数を入力してください。", 1008 },
        { "5", "-16", false, "-15 から 10 迄の整数を入力してください。", 1010 },
        { "5", "11", false, "-15 から 10 迄の整数を入力してください。", 1010 },
        { "abc", "0", false, "整数を入力してください。", 1008 },
        { "5", "", false, "整数を入力してください。", 1010 },
        { "5x", "0", false, "整数を入力してください。", 1008 },
    };
    for (const Case& c : cases) {
        CSpaceDlg dlg(4, 2);
        dlg.show();
        auto* x = Control<CUpDownEdit>(&dlg, 1008);
        auto* y = Control<CUpDownEdit>(&dlg, 1010);
        EXPECT_EQ(x->text(), QStringLiteral("4"));
        x->setText(QString::fromUtf8(c.x));
        y->setText(QString::fromUtf8(c.y));
        // Set before accept(), since a refused entry brings up a message box inside that call.
        MessageBox::setNextAnswer(MessageBox::AnswerOk);
        const QString before = MessageBox::lastText();
        dlg.accept();
        if (c.accepted) {
            EXPECT_EQ(dlg.result(), QDialog::Accepted) << c.x << "," << c.y;
            EXPECT_EQ(dlg.m_spacing, (CPoint { QString(c.x).trimmed().toInt(), QString(c.y).toInt() }));
            // An accepted entry shows no message, so the answer would still be waiting for a later
            // box.
            MessageBox::Show(QString(), MessageBox::Information); // use up the prepared answer
        } else {
            EXPECT_TRUE(dlg.isVisible()) << c.x << "," << c.y;
            auto* field = Control<CUpDownEdit>(&dlg, c.refused);
            EXPECT_EQ(dlg.focusWidget(), field) << c.x << "," << c.y;
            // The refused text is selected whole, so that typing replaces it.
            EXPECT_EQ(field->findChild<QLineEdit*>()->selectedText(), field->text()) << c.x << "," << c.y;
            EXPECT_EQ(MessageBox::lastText(), QString::fromUtf8(c.message)) << c.x << "," << c.y;
            // Nothing is stored unless both fields pass: with "5" and "-16" the valid 5 is not
            // taken over either.
            EXPECT_EQ(dlg.m_spacing, (CPoint { 4, 2 }));
        }
    }
}

TEST(SpaceDialog, NoteNeverWrapsInsideTheLetterGroup)
{
    CSpaceDlg dlg(0, 0);
    dlg.show();
    QLabel* note = nullptr;
    // The label is found by its wording.
    for (QLabel* l : dlg.findChildren<QLabel*>())
        if (l->text().contains(QStringLiteral("ﾏｲﾅｽ値")))
            note = l;
    ASSERT_NE(note, nullptr);
    // Laid out as the label lays it out, at its width and at narrower ones.
    for (int width : { note->contentsRect().width(), 160, 120 }) {
        QTextDocument doc;
        doc.setDefaultFont(note->font());
        doc.setDocumentMargin(0);
        doc.setHtml(note->text());
        doc.setTextWidth(width);
        ASSERT_GT(doc.size().height(), 0); // lays the text out
        const QString plain = doc.toPlainText();
        EXPECT_TRUE(plain.startsWith(QStringLiteral("［注意］\n　ﾏｲﾅｽ値は、"))) << plain.toStdString();
        EXPECT_TRUE(plain.contains(QStringLiteral("小文字 ( g j p q y ) 未使用"))) << plain.toStdString();
        int lines = 0;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            for (int i = 0; i < b.layout()->lineCount(); ++i, ++lines) {
                const QTextLine line = b.layout()->lineAt(i);
                const QString text = b.text().mid(line.textStart(), line.textLength());
                // A break inside "( g j p q y )" would leave one line with an opening bracket and
                // no closing one, so equal counts on each line show that the group stayed
                // together.
                EXPECT_EQ(text.count(QLatin1Char('(')), text.count(QLatin1Char(')')))
                    << width << ": " << text.toStdString();
            }
        }
        // The text has a line break of its own after its heading, so fewer than two lines would
        // mean that the loop above had checked too little.
        EXPECT_GE(lines, 2) << width;
    }
}

TEST(SpaceDialog, FieldsShowTwoDigitsAndASignWhole)
{
    CSpaceDlg dlg(1, -15);
    dlg.show();
    // Lets pending layout and resize events run, so that the widths measured below are final.
    QCoreApplication::processEvents();
    const int need = dlg.fontMetrics().horizontalAdvance(QStringLiteral("-99"));
    for (int id : { 1008, 1010 }) {
        auto* field = Control<CUpDownEdit>(&dlg, id);
        field->setText(QStringLiteral("-99"));
        const QLineEdit* edit = field->findChild<QLineEdit*>();
        // The line edit draws its text 2 pixels in from each side.
        EXPECT_GE(edit->width() - 2 * 2, need) << id;
        // The edit's geometry is in the field's coordinates, so this fails if the edit sticks out
        // of the field and is cut off.
        EXPECT_TRUE(field->rect().contains(edit->geometry())) << id;
    }
}

TEST(SpaceDialog, ArrowsStepWithinTheRange)
{
    CSpaceDlg dlg(9, -14);
    auto* x = Control<CUpDownEdit>(&dlg, 1008);
    auto* y = Control<CUpDownEdit>(&dlg, 1010);
    EXPECT_NE(dlg.findChild<QLineEdit*>(ControlName(&dlg, 1007)), nullptr);
    x->stepBy(1);
    // The second step would leave the range: 9 goes to 10 and stays there, as -14 goes to -15
    // below.
    x->stepBy(1);
    y->stepBy(-1);
    y->stepBy(-1);
    EXPECT_EQ(x->text(), QStringLiteral("10"));
    EXPECT_EQ(y->text(), QStringLiteral("-15"));
    dlg.accept();
    EXPECT_EQ(dlg.m_spacing, (CPoint { 10, -15 }));
}

TEST(StyleRegDialog, ShowsTheCallersChoiceAndReturnsTheEntries)
{
    // The argument sets the auto-size box; the default box starts unchecked whatever the caller
    // passes here.
    CStyleRegDlg dlg(1);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("ｽﾀｲﾙ登録"));
    auto* title = Control<QLineEdit>(&dlg, 1023);
    auto* autoSize = Control<QCheckBox>(&dlg, 1024);
    auto* makeDefault = Control<QCheckBox>(&dlg, 1025);
    EXPECT_EQ(title->maxLength(), 20);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    EXPECT_EQ(dlg.focusWidget(), title);
    EXPECT_TRUE(autoSize->isChecked());
    EXPECT_FALSE(makeDefault->isChecked());
    title->setText(QStringLiteral("黄色"));
    // Both boxes are turned from their starting state, so the results cannot be the opening values
    // handed back.
    autoSize->setChecked(false);
    makeDefault->setChecked(true);
    dlg.accept();
    // The title comes back as CP932 bytes, so the expected text is converted too.
    EXPECT_EQ(dlg.m_title, ToCp932(QStringLiteral("黄色")));
    EXPECT_EQ(dlg.m_autoSize, 0);
    EXPECT_EQ(dlg.m_makeDefault, 1);
}

TEST(FontDialogTest, ReturnsTheChosenFontAsADescription)
{
    struct Case {
        const char* family;
        bool bold;
        std::int32_t weight;
        std::uint8_t charSet;
    };
    // The weight follows the bold setting, and the character set follows the family chosen in the
    // dialog.
    const Case cases[] = { { "DejaVu Sans", true, 700, 1 }, { "IPAGothic", false, 400, SHIFTJIS_CHARSET } };
    for (const Case& c : cases) {
        LOGFONT font;
        font.lfHeight = -15;
        OnNextDialog([&c](QDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ﾌｫﾝﾄの設定"));
            auto* fonts = qobject_cast<QFontDialog*>(dialog);
            ASSERT_NE(fonts, nullptr);
            QFont chosen(QString::fromUtf8(c.family));
            chosen.setPixelSize(21);
            chosen.setBold(c.bold);
            chosen.setUnderline(true);
            fonts->setCurrentFont(chosen);
            fonts->accept();
        });
        ASSERT_TRUE(ChooseMemoFont(font, nullptr)) << c.family;
        // A negative lfHeight holds the letter height in pixels, so 21 pixels are stored as -21.
        EXPECT_EQ(font.lfHeight, -21) << c.family;
        EXPECT_EQ(font.lfWeight, c.weight) << c.family;
        EXPECT_EQ(font.lfUnderline, 1) << c.family;
        EXPECT_EQ(font.lfStrikeOut, 0) << c.family;
        EXPECT_EQ(font.lfCharSet, c.charSet) << c.family;
        EXPECT_STREQ(font.lfFaceName, c.family);
    }

    LOGFONT font;
    const LOGFONT before = font;
    OnNextDialog([](QDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(ChooseMemoFont(font, nullptr));
    // Cancelling leaves the whole description as it was.
    EXPECT_EQ(font, before);
}

TEST(FontDialogTest, OpensOnTheNotesFontAndKeepsWhatWasNotChanged)
{
    // Makes the stored face name resolve to IPAPGothic, so the dialog works with a family other
    // than the stored one. The substitution applies to the whole process and is therefore removed
    // at the end.
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    LOGFONT stored;
    const std::string face = ToCp932(QStringLiteral("ＭＳ Ｐゴシック"));
    // Copies the 15 bytes of the CP932 name without a terminator, so the rest of lfFaceName has to
    // be zero already.
    std::memcpy(stored.lfFaceName, face.data(), face.size());
    stored.lfHeight = -15;
    stored.lfWeight = 400;
    stored.lfCharSet = SHIFTJIS_CHARSET;

    // OK on the dialog as it opened changes nothing.
    LOGFONT font = stored;
    OnNextDialog([](QDialog* dialog) {
        auto* fonts = qobject_cast<QFontDialog*>(dialog);
        ASSERT_NE(fonts, nullptr);
        // QFontInfo gives the font really in use, while QFont would only repeat the family that
        // was asked for.
        EXPECT_EQ(QFontInfo(fonts->currentFont()).family(), QStringLiteral("IPAPGothic"));
        EXPECT_EQ(QFontInfo(fonts->currentFont()).pixelSize(), 15);
        fonts->accept();
    });
    ASSERT_TRUE(ChooseMemoFont(font, nullptr));
    // The resolved family must not be written over the stored name when nothing was changed.
    EXPECT_EQ(font, stored);

    // Only the size changed: the stored face name stays.
    QFont expected(QStringLiteral("IPAPGothic"));
    // 24 points come to a different number of pixels at each screen resolution, so the expected
    // height is taken from a font of that size.
    expected.setPointSize(24);
    OnNextDialog([](QDialog* dialog) {
        auto* fonts = qobject_cast<QFontDialog*>(dialog);
        ASSERT_NE(fonts, nullptr);
        // Starts from the dialog's own font, so that the size is the one thing that differs.
        QFont bigger = fonts->currentFont();
        bigger.setPointSize(24);
        fonts->setCurrentFont(bigger);
        fonts->accept();
    });
    ASSERT_TRUE(ChooseMemoFont(font, nullptr));
    EXPECT_STREQ(font.lfFaceName, stored.lfFaceName);
    EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(font.lfHeight, -QFontInfo(expected).pixelSize());
    QFont::removeSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"));
}
