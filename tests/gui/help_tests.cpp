// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

#include "doc/ProgramState.h"
#include "edit/CEditFrame.h"
#include "edit/CEditViewEX.h"
#include "main/CAboutDlg.h"
#include "main/CMainFrame.h"
#include "main/COptionsSheet.h"
#include "memo/CMemoWnd.h"
#include "model/CStyleList.h"
#include "model/ModelState.h"
#include "note_helpers.h"
#include "platform/HelpFiles.h"
#include "resource.h"

// Takes the place of the desktop's browser: keeps the file URLs the program opens.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> m_urls;
public slots:
    // The handler is registered by the name of this slot, so the name and the single QUrl argument
    // must stay as they are.
    void open(const QUrl& url) { m_urls << url; }
};

namespace {

// Runs the help commands of the main window, notes, edit windows and dialogs against the real
// manual. A command opens a file URL, which the recorder catches; TakeOpened follows a forwarding
// page and reduces the result to a page name with its anchor. Problems come back as a text in
// place of the page, so a failed comparison tells what went wrong.
class HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ResetProgramState(m_dir.path());
        g_model.styleList.RemoveAll();
        // Has to be set before the first help command, or the page would go to the desktop's
        // browser.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_recorder, "open");
        m_frame = std::make_unique<CMainFrame>();
    }

    void TearDown() override
    {
        // The handler is set for the whole process but the recorder lives for one test only, so it
        // is taken out here.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        CloseAllWindows();
        // No event loop is running to carry out deferred deletions, so they are sent by hand while
        // the main window still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_frame.reset();
        g_doc.bBusy = 0;
        ResetSettings();
    }

    // The one URL opened since the last call, as "page#anchor", after checking that the page
    // is a file of the manual and that the anchor is one of its ids.
    QString TakeOpened()
    {
        QCoreApplication::processEvents();
        // Too few or too many URLs give a text such as "2 URLs opened". Surplus URLs stay in the
        // list, so later calls in the same test report them too.
        if (m_recorder.m_urls.size() != 1)
            return QStringLiteral("%1 URLs opened").arg(m_recorder.m_urls.size());
        // Taking the URL out empties the list for the next command.
        return Checked(Followed(m_recorder.m_urls.takeFirst()));
    }

    // Where a browser goes from the page it was given: a forwarding page's refresh target.
    static QUrl Followed(const QUrl& url)
    {
        QFile file(url.toLocalFile());
        // A page that cannot be read is handed back unchanged, which leaves it to Checked to
        // report the missing file.
        if (!file.open(QIODevice::ReadOnly))
            return url;
        const QString html = QString::fromUtf8(file.readAll());
        const QRegularExpressionMatch m
            = QRegularExpression(QStringLiteral("http-equiv=\"refresh\" content=\"0; url=([^\"]*)\""))
                  .match(html);
        if (!m.hasMatch())
            return url;
        // The address stands in an HTML attribute, where "&" is written as "&amp;"; it must be
        // turned back before it is parsed as a URL.
        return QUrl(m.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&")));
    }

    static QString Checked(const QUrl& url)
    {
        QFile file(url.toLocalFile());
        if (!url.isLocalFile() || !file.open(QIODevice::ReadOnly))
            return QStringLiteral("no file: ") + url.toString();
        // Only the file name is kept, so the expected texts do not depend on where the manual
        // lies.
        const QString page = url.fileName();
        if (!url.hasFragment())
            return page;
        // The closing quote is part of the search, so "alarm" is not found in a longer id that
        // merely begins with it.
        const QByteArray id = "id=\"" + url.fragment().toUtf8() + "\"";
        if (!file.readAll().contains(id))
            return QStringLiteral("no anchor: ") + url.toString();
        return page + QLatin1Char('#') + url.fragment();
    }

    QTemporaryDir m_dir;
    UrlRecorder m_recorder;
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(HelpTest, ManualIsFoundFromTheBuildFolder)
{
    const QString dir = ManualDirectory();
    ASSERT_FALSE(dir.isEmpty());
    EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/index.html")));
}

TEST_F(HelpTest, ContentsCommandsOpenTheStartPage)
{
    for (int id : { ID_HELP_INDEX, ID_DEFAULT_HELP }) {
        m_frame->OnCommand(id);
        EXPECT_EQ(TakeOpened(), QStringLiteral("index.html")) << id;
    }
    // The note menu's and the edit menu's contents items go through the main window.
    const CMemo record = TestRecord(40, 40, 120, 60);
    auto* note = new CMemoWnd(&record);
    note->OnCommand(ID_HELP_CONTENTS);
    EXPECT_EQ(TakeOpened(), QStringLiteral("index.html"));
    auto* edit = new CEditFrame(&record);
    edit->OnCommand(ID_HELP_CONTENTS);
    EXPECT_EQ(TakeOpened(), QStringLiteral("index.html"));
    delete edit;
}

TEST_F(HelpTest, HelpCommandOpensThePageOfItsWindow)
{
    const CMemo record = TestRecord(40, 40, 120, 60);
    auto* edit = new CEditFrame(&record);
    for (int id : { ID_HELP_EDIT, ID_HELP }) {
        edit->OnCommand(id);
        EXPECT_EQ(TakeOpened(), QStringLiteral("edit.html")) << id;
    }
    delete edit;

    auto* note = new CMemoWnd(&record);
    note->OnCommand(ID_HELP);
    EXPECT_EQ(TakeOpened(), QStringLiteral("notes.html"));

    COptionsSheet sheet;
    auto* tabs = sheet.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    // In the order of the tabs: entry i is the section expected while tab i is in front.
    const QString anchors[] = { QStringLiteral("common"), QStringLiteral("formats"), QStringLiteral("hotkey"),
        QStringLiteral("signal") };
    for (int i = 0; i < 4; ++i) {
        tabs->setCurrentIndex(i);
        // QTabWidget ignores an index it does not have; without this check the tab shown before
        // would be tested again.
        ASSERT_EQ(tabs->currentIndex(), i);
        ASSERT_TRUE(OpenHelpPage(HelpPageOfWindow(&sheet)));
        EXPECT_EQ(TakeOpened(), QStringLiteral("options.html#") + anchors[i]);
    }

    CAboutDlg about;
    ASSERT_TRUE(OpenHelpPage(HelpPageOfWindow(&about)));
    EXPECT_EQ(TakeOpened(), QStringLiteral("index.html"));
}

// Context help follows the keyboard focus inside the edit window.
TEST_F(HelpTest, ContextHelpOpensThePageOfTheFocus)
{
    const CMemo record = TestRecord(40, 40, 120, 60);
    auto* edit = new CEditFrame(&record);
    edit->show();
    edit->activateWindow();
    // Qt reports a focus widget only for the active window, so the cases cannot start before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(edit));
    const struct {
        QWidget* focus;
        const char* page;
    } cases[] = {
        { edit->m_wndView, "edit.html" },
        { edit->findChild<QLineEdit*>(QStringLiteral("ctl%1").arg(IDC_SCHEDULE)), "edit.html#alarm" },
        { edit->findChild<QListWidget*>(QStringLiteral("ctl%1").arg(IDC_PHRASE_LABELS)), "edit.html#input" },
        { edit->findChild<QPushButton*>(QStringLiteral("ctl%1").arg(IDC_CAL_PREV)), "calendar.html" },
    };
    for (const auto& c : cases) {
        // The controls are looked up by object name, and findChild gives null for an unknown one.
        ASSERT_NE(c.focus, nullptr) << c.page;
        c.focus->setFocus();
        // A widget that is hidden or disabled does not get the focus, and the command would then
        // answer for the control of the previous case.
        ASSERT_EQ(QApplication::focusWidget(), c.focus) << c.page;
        edit->OnCommand(ID_CONTEXT_HELP);
        EXPECT_EQ(TakeOpened(), QString::fromLatin1(c.page));
        // The main window must look at the focus of the whole program: the control belongs to the
        // edit window, yet the page has to be the same.
        m_frame->OnCommand(ID_CONTEXT_HELP);
        EXPECT_EQ(TakeOpened(), QString::fromLatin1(c.page)) << "from the main window";
    }
    delete edit;
}

// A browser may read a forwarding page after the next F1 has been pressed, and two instances
// share the runtime folder: an earlier page must still lead to its own section.
TEST_F(HelpTest, ForwardingPagesOfTwoSectionsStayApart)
{
    // Both pages are made before either is followed. If they shared one file, the second would
    // overwrite the first and the alarm link would lead to the hotkey section.
    const QUrl alarm = HelpRedirectUrl(HelpPageUrl(QStringLiteral("edit.html#alarm")));
    const QUrl hotkey = HelpRedirectUrl(HelpPageUrl(QStringLiteral("options.html#hotkey")));
    EXPECT_NE(alarm, hotkey);
    EXPECT_EQ(Checked(Followed(alarm)), QStringLiteral("edit.html#alarm"));
    EXPECT_EQ(Checked(Followed(hotkey)), QStringLiteral("options.html#hotkey"));
}

TEST_F(HelpTest, UnknownPageFallsBackToTheStartPage)
{
    // A missing file, a path out of the manual's folder, an empty name and an anchor without a
    // page all end at the start page, and the anchor of "#common" is dropped.
    for (const char* page : { "nosuch.html", "../README.md", "", "#common" })
        EXPECT_EQ(Checked(HelpPageUrl(QString::fromLatin1(page))), QStringLiteral("index.html")) << page;
    EXPECT_EQ(
        Checked(HelpPageUrl(QStringLiteral("options.html#hotkey"))), QStringLiteral("options.html#hotkey"));
}

} // namespace

#include "help_tests.moc"
