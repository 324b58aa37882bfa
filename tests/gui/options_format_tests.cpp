// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/CPPFmt.h"
#include "options_fixture.h"
#include "text/DateFormat.h"

namespace {

// Checks the format page: its two lists of formats, 1060 and 1061, and the labels 1062 and 1063
// that preview them. The fixture's clock stands at 14:07 on Tuesday, 5 March 2024, so most
// previews can be compared with fixed texts. A preview must follow both a chosen item and typed
// text at once, while the setting keeps its old value; SaveData moves the text to the page's
// member in CP932.
class FormatPageTest : public OptionsTest {
protected:
    static QString Preview(CPPFmt& page, int label) { return Ctl<QLabel>(&page, label)->text(); }
};

TEST_F(FormatPageTest, ShowsTheStoredFormatsWithTheirPreviews)
{
    Settings::TimeStump = "%y/%m/%d %a %H:%M";
    Settings::Calendar = "%#m"; // a list item begins with it
    Settings::Rest = ToCp932(QStringLiteral("残@日"));
    Settings::Today = "";
    Settings::Pass = ToCp932(QStringLiteral("@日前"));
    CPPFmt page;
    page.show();

    QComboBox* stamp = Ctl<QComboBox>(&page, 1060);
    QComboBox* calendar = Ctl<QComboBox>(&page, 1061);
    EXPECT_EQ(stamp->currentText(), "%y/%m/%d %a %H:%M");
    // The stored text is the first item itself, so the list must also have that item selected.
    EXPECT_EQ(stamp->currentIndex(), 0);
    EXPECT_EQ(calendar->currentText(), "%#m");
    EXPECT_EQ(Preview(page, 1062), "24/03/05 Tue 14:07");
    // The # drops the leading zero: March is 3 here, where %m in the format above gives 03.
    EXPECT_EQ(Preview(page, 1063), "3");
    EXPECT_EQ(Ctl<QLineEdit>(&page, 1029)->text(), QStringLiteral("残@日"));
    EXPECT_EQ(Ctl<QLineEdit>(&page, 1030)->text(), "");
    EXPECT_EQ(Ctl<QLineEdit>(&page, 1031)->text(), QStringLiteral("@日前"));
    EXPECT_EQ(stamp->count(), 8);
    EXPECT_EQ(stamp->itemText(3), QStringLiteral("平成%e年%#m月%#d日（%v） %#H時%#M分"));
    EXPECT_EQ(stamp->itemText(7), QStringLiteral("%E%K年%#m月%#d日（%v） %#H時%#M分"));
    EXPECT_EQ(calendar->count(), 9);
    EXPECT_EQ(calendar->itemText(4), QStringLiteral("%#m月%#d日（%v）"));
    EXPECT_EQ(calendar->itemText(8), QStringLiteral("%J%K.%#m.%#d"));
}

TEST_F(FormatPageTest, AChosenListItemIsPreviewedAtOnce)
{
    CPPFmt page;
    page.show();
    QComboBox* stamp = Ctl<QComboBox>(&page, 1060);
    stamp->setFocus();
    // Starts at the first item, which is the default format, so six steps lead to index 6.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(stamp, Qt::Key_Down);
    ASSERT_EQ(stamp->currentText(), "%c");
    // The expected text comes from the same formatter, so this shows that label and formatter
    // agree; the check after it rules out that both are empty.
    EXPECT_EQ(Preview(page, 1062), FromCp932(FormatWithCodes(COleDateTime::GetCurrentTime(), "%c")));
    EXPECT_FALSE(Preview(page, 1062).isEmpty());

    QComboBox* calendar = Ctl<QComboBox>(&page, 1061);
    calendar->setFocus();
    QTest::keyClick(calendar, Qt::Key_Down);
    QTest::keyClick(calendar, Qt::Key_Down);
    EXPECT_EQ(Preview(page, 1063), "3/5 Tue");
}

TEST_F(FormatPageTest, EverySuggestionsPreviewFitsOnOneLine)
{
    CPPFmt page;
    page.show();
    for (const auto& [comboId, labelId] : { std::pair { 1060, 1062 }, std::pair { 1061, 1063 } }) {
        QComboBox* combo = Ctl<QComboBox>(&page, comboId);
        QLabel* label = Ctl<QLabel>(&page, labelId);
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            // An index set by code does not emit activated, which Qt keeps for the user's choice,
            // so the signal is sent by hand to have the preview renewed.
            emit combo->activated(i);
            const QString shown = label->text();
            // An empty text would fit any label and hide a missing preview.
            ASSERT_FALSE(shown.isEmpty()) << i;
            EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(shown))
                << shown.toStdString();
        }
    }
}

TEST_F(FormatPageTest, TypingPreviewsTheTextAndAnEmptyFormatShowsNothing)
{
    CPPFmt page;
    page.show();
    QLineEdit* edit = Ctl<QComboBox>(&page, 1060)->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(Preview(page, 1062), "");
    TypeInto(edit, "%H");
    EXPECT_EQ(edit->text(), "%H"); // not completed to a list item
    EXPECT_EQ(Preview(page, 1062), "14");
    // Added after the %H already there, making "%H時 %v". The Japanese letter arrives as
    // input-method text, so previews must follow that as well as keys.
    TypeInto(edit, QStringLiteral("時 %v"));
    EXPECT_EQ(Preview(page, 1062), QStringLiteral("14時 火"));
    EXPECT_EQ(Settings::TimeStump, "%y/%m/%d %a %H:%M"); // the setting waits for OK

    ASSERT_TRUE(page.SaveData());
    EXPECT_EQ(page.m_strTimeStump, ToCp932(QStringLiteral("%H時 %v")));
}

TEST_F(FormatPageTest, AnEmptyStoredFormatHasNoPreview)
{
    Settings::TimeStump = "";
    Settings::Calendar = "%d";
    CPPFmt page;
    // The page is not shown here, so building it must be enough to fill both previews.
    EXPECT_EQ(page.m_strStampPreview, "");
    EXPECT_EQ(page.m_strCalendarPreview, "05");
    EXPECT_EQ(CPPFmt::Preview(""), "");
}

} // namespace
