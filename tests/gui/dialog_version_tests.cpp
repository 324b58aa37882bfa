// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGlyphRun>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTest>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "command_dialog_helpers.h"
#include "doc/ProgramState.h"
#include "main/CAboutDlg.h"
#include "platform/ControlNames.h"
#include "memo_fixture.h"

namespace {

// Checks the CAboutDlg dialog: its caption, icon and OK button, the five rows of its list, and the
// busy state around it. Most tests build the dialog directly on top of the notes made so far, find
// its children by control number through ControlName, and read the list as plain strings through
// Rows. The last test goes through RunVersionDialog instead, with a hook set beforehand that
// inspects the open dialog and closes it. Notes must exist before the dialog is constructed if
// they are to be counted.
class VersionDialogTest : public MemoWndTest {
protected:
    // Returns the row texts from top to bottom. A missing list is recorded as a non-fatal failure
    // and gives an empty vector, because ASSERT_NE cannot be used in a function that returns a
    // value. Callers therefore assert the row count before they index.
    static std::vector<QString> Rows(const CAboutDlg& dlg)
    {
        auto* list = dlg.findChild<QListWidget*>(ControlName(&dlg, 1013));
        EXPECT_NE(list, nullptr);
        std::vector<QString> rows;
        for (int i = 0; list && i < list->count(); ++i)
            rows.push_back(list->item(i)->text());
        return rows;
    }
};

TEST_F(VersionDialogTest, ShowsTheProgramAndTheSystemWithNoNotes)
{
    CAboutDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    bool hasVersion = false;
    for (QLabel* l : dlg.findChildren<QLabel*>())
        hasVersion = hasVersion || l->text() == QStringLiteral("Fusenpad97　Ver4.1");
    EXPECT_TRUE(hasVersion);
    auto* icon = dlg.findChild<QLabel*>(ControlName(&dlg, 1028));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
    auto* ok = dlg.findChild<QPushButton*>(ControlName(&dlg, 1));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());

    const std::vector<QString> rows = Rows(dlg);
    // Fatal on purpose: the checks below index rows 0 to 4.
    ASSERT_EQ(rows.size(), 5u);
    // The system's name, then the kernel's release as major.minor.
    const QString head
        = QStringLiteral("OparatingSystem：") + QSysInfo::prettyProductName() + QLatin1Char(' ');
    ASSERT_TRUE(rows[0].startsWith(head)) << rows[0].toStdString();
    // What remains after the fixed head is the release alone, for example "6.8".
    const QString release = rows[0].mid(head.size());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+$")).match(release).hasMatch())
        << release.toStdString();
    // The separator is part of the comparison, so "6.1" does not pass for a kernel "6.10.3". A
    // dash is accepted too, for releases such as "6.8-rc1".
    EXPECT_TRUE(QSysInfo::kernelVersion().startsWith(release + QLatin1Char('.'))
        || QSysInfo::kernelVersion().startsWith(release + QLatin1Char('-')));
    EXPECT_EQ(rows[1], QStringLiteral("総数：0"));
    EXPECT_EQ(rows[2], QStringLiteral("通常：0\t\tｼｰｸﾚｯﾄ：0"));
    EXPECT_EQ(rows[3], QStringLiteral("表示：0\t\t非表示：0"));
    EXPECT_EQ(rows[4], QStringLiteral("固定：0\t\t非固定：0"));
}

TEST_F(VersionDialogTest, TheSystemRowIsShownInFull)
{
    CAboutDlg dlg;
    dlg.show();
    // Lets the pending layout run, so that the item rectangle and the viewport width read below
    // are final.
    QCoreApplication::processEvents();
    auto* list = dlg.findChild<QListWidget*>(ControlName(&dlg, 1013));
    ASSERT_NE(list, nullptr);
    const int textWidth = list->fontMetrics().horizontalAdvance(list->item(0)->text());
    // The text starts at the item's left edge, so edge plus text width must not pass the
    // viewport's right side.
    EXPECT_LE(list->visualItemRect(list->item(0)).x() + textWidth, list->viewport()->width());
}

TEST_F(VersionDialogTest, EveryRowIsDrawnInOneFace)
{
    CAboutDlg dlg;
    auto* list = dlg.findChild<QListWidget*>(ControlName(&dlg, 1013));
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->count(); ++i) {
        // Shapes the row's text with the list's own font. A glyph run has a single raw font, so
        // characters taken from a fallback font turn up as runs with another family name.
        QTextLayout layout(list->item(i)->text(), list->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList faces;
        for (const QGlyphRun& run : layout.glyphRuns())
            if (!faces.contains(run.rawFont().familyName()))
                faces << run.rawFont().familyName();
        // Zero faces fails as well, so a row that produced no glyphs does not pass unnoticed.
        EXPECT_EQ(faces.size(), 1) << list->item(i)->text().toStdString() << ": "
                                   << faces.join(u',').toStdString();
    }
}

TEST_F(VersionDialogTest, CountsNotesByKindWhenOpened)
{
    CMemo secret = Record(10, 10, 100, 80);
    secret.m_secret = 1;
    CMemo locked = Record(120, 10, 100, 80);
    locked.m_locked = 1;
    CMemoWnd* hidden = Make(secret);
    Make(locked);
    Make(Record(230, 10, 100, 80));
    // The secret note must really be hidden, since the shown and hidden counts below depend on it.
    ASSERT_FALSE(hidden->isVisible());

    CAboutDlg dlg;
    Make(Record(340, 10, 100, 80)); // later notes do not change an open dialog
    const std::vector<QString> rows = Rows(dlg);
    ASSERT_EQ(rows.size(), 5u);
    // Three notes existed at construction: one secret, one locked, one plain. Each following row
    // splits the same total: 2 + 1 by kind, 2 + 1 by visibility, 1 + 2 by lock.
    EXPECT_EQ(rows[1], QStringLiteral("総数：3"));
    EXPECT_EQ(rows[2], QStringLiteral("通常：2\t\tｼｰｸﾚｯﾄ：1"));
    EXPECT_EQ(rows[3], QStringLiteral("表示：2\t\t非表示：1"));
    EXPECT_EQ(rows[4], QStringLiteral("固定：1\t\t非固定：2"));
}

// Runs once with no busy holder and once with one, and expects 1 inside the dialog both times and
// the earlier value afterwards.
TEST_F(VersionDialogTest, HoldsBusyWhileOpenAndRestoresItAfter)
{
    QWidget parent;
    for (int before : { 0, 1 }) {
        g_doc.bBusy = 0;
        // An edit window that asks for the dialog holds the busy state of its own.
        std::optional<CBusyGuard> editWindow;
        if (before)
            editWindow.emplace();
        // Values the dialog cannot produce: if the hook never runs, both checks after the call
        // fail.
        int busyInside = -1;
        QWidget* seenParent = nullptr;
        // Has to be set before RunVersionDialog, as it reads the state while the dialog is open
        // and then sends Escape to end it.
        OnNextDialog([&](QDialog* dlg) {
            busyInside = g_doc.bBusy;
            seenParent = dlg->parentWidget();
            QTest::keyClick(dlg, Qt::Key_Escape);
        });
        RunVersionDialog(&parent);
        EXPECT_EQ(busyInside, 1);
        EXPECT_EQ(seenParent, &parent);
        EXPECT_EQ(g_doc.bBusy, before); // an edit window that asked stays busy
    }
}

} // namespace
