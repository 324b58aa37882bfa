// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "doc/DataFiles.h"
#include "doc/ProgramState.h"
#include "main/COptionsSheet.h"
#include "main/CPPCommon.h"
#include "options_fixture.h"
#include "platform/Autostart.h"

namespace {

// The autostart entry lives under a scratch XDG_CONFIG_HOME.
class AutostartTest : public OptionsTest {
protected:
    // The entry's place depends on an environment variable of the whole process, so its old value
    // is kept here and put back in TearDown; otherwise later tests would look in this test's
    // folder.
    void SetUp() override
    {
        OptionsTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test writes an entry
        // when the scratch folder could not be made.
        ASSERT_TRUE(m_config.isValid());
        m_savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }
    void TearDown() override
    {
        // qgetenv gives an empty array for an unset variable, so one that was unset comes back set
        // but empty, which the XDG rules treat the same way.
        qputenv("XDG_CONFIG_HOME", m_savedConfig);
        OptionsTest::TearDown();
    }
    QString EntryPath() const
    {
        return m_config.path() + QStringLiteral("/autostart/io.github.fusenpad97.Fusenpad97.desktop");
    }
    QString Entry() const
    {
        QFile file(EntryPath());
        // A missing entry reads as an empty text, so a later contains() check on it fails instead
        // of stopping the test.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    void WriteEntry(const QByteArray& text) const
    {
        // The scratch folder starts out empty, so the autostart folder has to be made before a
        // file can be opened in it.
        QDir().mkpath(m_config.path() + QStringLiteral("/autostart"));
        QFile file(EntryPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Looks the box up by object name rather than by control number. The result is null when the
    // page has no such box, so callers assert on it before use.
    QCheckBox* Box(QWidget* page) const { return page->findChild<QCheckBox*>(QStringLiteral("autostart")); }
    // Sets the box on the sheet's first page and confirms the sheet.
    void Confirm(bool on)
    {
        COptionsSheet sheet;
        sheet.show();
        QCheckBox* box = Box(sheet.m_common);
        ASSERT_NE(box, nullptr);
        // A click toggles, so it is sent just when the state differs. Confirming without a change
        // is a case of its own: the sheet is accepted with the box as it was.
        if (box->isChecked() != on)
            box->click();
        Click(&sheet, 1);
        ASSERT_EQ(sheet.result(), QDialog::Accepted);
        // Accepting the sheet and applying it are separate steps; the tests look at the entry
        // after this call.
        sheet.ApplyOptions();
    }

    // Made anew for each test, so no entry carries over. As a member it outlives TearDown, which
    // restores the variable before the folder is deleted.
    QTemporaryDir m_config;
    QByteArray m_savedConfig;
};

// Goes the whole way round: no entry and no tick, an entry and a tick, then neither again. A new
// page is built for each look, so the tick has to be read back from the disk.
TEST_F(AutostartTest, TheBoxWritesAndRemovesTheEntry)
{
    {
        CPPCommon page;
        ASSERT_NE(Box(&page), nullptr);
        EXPECT_EQ(Box(&page)->text(), "ログイン時に起動する");
        EXPECT_FALSE(Box(&page)->isChecked());
    }
    Confirm(true);
    const QString entry = Entry();
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n"))) << entry.toStdString();
    // The entry is split so that whole lines are compared; a longer line that merely begins with
    // the wanted text does not count.
    for (const QString& line : { QStringLiteral("Type=Application"), QStringLiteral("Name=Fusenpad97"),
             QStringLiteral("Icon=io.github.fusenpad97.Fusenpad97"), QStringLiteral("Terminal=false"),
             QStringLiteral("X-GNOME-Autostart-enabled=true"),
             QStringLiteral("Comment[ja]=デスクトップに付箋メモを貼る"),
             QStringLiteral("TryExec=") + QCoreApplication::applicationFilePath(),
             QStringLiteral("Exec=")
                 + DesktopExecLine(
                     { QCoreApplication::applicationFilePath(), QStringLiteral("--autostart") }) })
        EXPECT_TRUE(entry.split(u'\n').contains(line)) << line.toStdString() << "\n" << entry.toStdString();
    // The state comes from the entry, not from the settings.
    EXPECT_TRUE(m_store.m_writes.end()
        == std::find_if(m_store.m_writes.begin(), m_store.m_writes.end(),
            [](const std::string& key) { return key.find("utostart") != std::string::npos; }));
    {
        CPPCommon page;
        EXPECT_TRUE(Box(&page)->isChecked());
    }

    Confirm(false);
    EXPECT_FALSE(QFile::exists(EntryPath()));
    CPPCommon page;
    EXPECT_FALSE(Box(&page)->isChecked());
}

TEST_F(AutostartTest, TheEntryKeepsTheDataFolderGivenAtStart)
{
    // Names that launchers' quoting and field codes would bend; the entry's key holds them all.
    for (const char* name :
        { "/tmp/my notes", "/tmp/a\"b'c", "/tmp/$HOME%f`x`", "/tmp/メモ\\n", " /lead\ttab" }) {
        SCOPED_TRACE(name);
        g_doc.dataDirOption = name;
        // Unticking first makes the next call a real change, since Confirm leaves a box alone that
        // already has the wanted state. Each name is then written into a new entry.
        Confirm(false);
        Confirm(true);
        // Cleared before reading, so the name can come from nowhere but the entry.
        g_doc.dataDirOption.clear();
        EXPECT_EQ(AutostartDataDirectory(), QString::fromUtf8(name));
        // The command carries just --autostart, without the folder. The line breaks on both sides
        // make the match a whole line.
        EXPECT_TRUE(Entry().contains(QStringLiteral("\nExec=")
            + DesktopExecLine({ QCoreApplication::applicationFilePath(), QStringLiteral("--autostart") })
            + u'\n'));
    }
    // The entry still names the last folder of the loop, so it is removed and written again with
    // no folder given.
    Confirm(false);
    Confirm(true);
    EXPECT_EQ(AutostartDataDirectory(), QString()) << "the default folder is named by no key";
}

TEST_F(AutostartTest, AnEntrySwitchedOffShowsUnticked)
{
    for (const QByteArray& off :
        { QByteArray("Hidden=true\n"), QByteArray("X-GNOME-Autostart-enabled=false\n") }) {
        SCOPED_TRACE(off.toStdString());
        // Opening for writing truncates the file, so the second text replaces the first and each
        // key is tested alone.
        WriteEntry("[Desktop Entry]\nType=Application\nExec=/old/path\n" + off);
        CPPCommon page;
        EXPECT_FALSE(Box(&page)->isChecked());
        EXPECT_FALSE(IsAutostartEnabled());
    }
    // Ticking it replaces the switched-off entry by a working one.
    Confirm(true);
    EXPECT_TRUE(IsAutostartEnabled());
    // The old command must be gone too: turning the switch in the existing file would not be
    // enough.
    EXPECT_FALSE(Entry().contains(QStringLiteral("/old/path")));
}

TEST_F(AutostartTest, AnUnwritableFolderLeavesNoEntryAndNoCrash)
{
    QFile blocker(m_config.path() + QStringLiteral("/autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    // Called directly first, because the sheet gives no result to check for the failed write;
    // Confirm then shows that the sheet is still accepted.
    EXPECT_FALSE(EnableAutostart({ QStringLiteral("/usr/bin/fusenpad97") }));
    Confirm(true);
    CPPCommon page;
    EXPECT_FALSE(Box(&page)->isChecked());
}

TEST(DesktopExecLine, QuotesAndEscapesAsDesktopEntriesWant)
{
    // In the fourth case the quote in a"b first becomes \" and then \\", while the single
    // backslash before e becomes two and then four. A percent sign is doubled without calling for
    // quotes, and an empty argument becomes "" so that it is not lost.
    const struct {
        QStringList command;
        QString line;
    } cases[] = {
        { { QStringLiteral("/usr/bin/fusenpad97") }, QStringLiteral("/usr/bin/fusenpad97") },
        { { QStringLiteral("/opt/my apps/fusenpad97") }, QStringLiteral("\"/opt/my apps/fusenpad97\"") },
        { { QStringLiteral("/home/u/100%/fusenpad97") }, QStringLiteral("/home/u/100%%/fusenpad97") },
        // Inside quotes " ` $ \ take a backslash; then every backslash is doubled as in any
        // string value.
        { { QStringLiteral("/a\"b$c`d\\e") }, QStringLiteral("\"/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e\"") },
        { { QStringLiteral("/p"), QStringLiteral("--data-dir"), QStringLiteral("/home/u/my notes") },
            QStringLiteral("/p --data-dir \"/home/u/my notes\"") },
        { { QStringLiteral("/a\nb") }, QStringLiteral("\"/a\\nb\"") },
        { { QStringLiteral("/p"), QString() }, QStringLiteral("/p \"\"") },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopExecLine(c.command), c.line) << c.command.join(u'|').toStdString();
}

} // namespace
