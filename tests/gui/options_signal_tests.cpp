// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTemporaryDir>

#include "main/COptionsSheet.h"
#include "main/CPPTimeSignal.h"
#include "options_fixture.h"
#include "platform/FileDialog.h"
#include "settings/CQtSettingsStore.h"

namespace {

// Checks the page for the hourly signal and alarm sounds, from showing the settings to saving file
// names. The fields 1042 to 1044 hold the three names; buttons 1045 to 1047 play them and 1048 to
// 1050 browse for them, in the same order. A recording player fills m_played instead of making a
// sound, and the file dialog gets its answer before the click that opens it. Edits stay on the
// page until the sheet's ApplyOptions.
class SignalPageTest : public OptionsTest {
protected:
    void SetUp() override
    {
        OptionsTest::SetUp();
        // The lambda holds this, so TearDown clears it before the fixture goes away.
        CPPTimeSignal::SetPlayerForTesting([this](const std::string& file) { m_played.push_back(file); });
    }
    void TearDown() override
    {
        CPPTimeSignal::SetPlayerForTesting({});
        OptionsTest::TearDown();
    }
    static QString Text(QWidget* page, int id) { return Ctl<QLineEdit>(page, id)->text(); }

    std::vector<std::string> m_played;
};

TEST_F(SignalPageTest, ShowsTheCurrentSettings)
{
    Settings::TimeSignal = 1;
    Settings::ReserveTime = "0900,1230";
    Settings::FileName0 = "/snd/hour.wav";
    // Settings keep file names as encoded bytes; the page has to decode them to show the same
    // characters.
    Settings::FileName1 = QFile::encodeName(QStringLiteral("/snd/予約.wav")).toStdString();
    Settings::FileName2 = "/snd/alarm.wav";
    CPPTimeSignal page;
    page.show();
    EXPECT_TRUE(Ctl<QCheckBox>(&page, 1051)->isChecked());
    EXPECT_EQ(Text(&page, 1039), "0900,1230");
    EXPECT_EQ(Text(&page, 1042), "/snd/hour.wav");
    EXPECT_EQ(Text(&page, 1043), QStringLiteral("/snd/予約.wav"));
    EXPECT_EQ(Text(&page, 1044), "/snd/alarm.wav");
    for (int id : { 1042, 1043, 1044 })
        EXPECT_EQ(Ctl<QLineEdit>(&page, id)->maxLength(), 255) << id;
}

TEST_F(SignalPageTest, TestPlaysTheTextOnThePageNotTheSetting)
{
    // Stored and typed names differ, so the record tells which one was played. Field 1042 is left
    // alone and therefore plays its stored name.
    Settings::FileName0 = "stored0.wav";
    Settings::FileName1 = "stored1.wav";
    CPPTimeSignal page;
    page.show();
    Type(&page, 1043, QStringLiteral("typed1.wav"));
    Type(&page, 1044, QString());
    Click(&page, 1045);
    Click(&page, 1046);
    Click(&page, 1047); // an empty name is still played: the player falls back to the default sound
    EXPECT_EQ(m_played, (std::vector<std::string> { "stored0.wav", "typed1.wav", "" }));
    EXPECT_EQ(Settings::FileName1, "stored1.wav");
}

TEST_F(SignalPageTest, BrowsePutsTheChosenPathIntoItsFieldOnly)
{
    CPPTimeSignal page;
    page.show();
    // These unsaved edits would be lost if browsing refilled the page from the settings.
    Type(&page, 1039, QStringLiteral("1200"));
    Type(&page, 1042, QStringLiteral("typed.wav"));
    const QString chosen = QStringLiteral("/home/user/音/ベル.WAV");
    FileDialog::setNextFileName(chosen);
    Click(&page, 1049);
    EXPECT_EQ(Text(&page, 1043), chosen);
    // The page's member follows the field at once, in the file system's encoding.
    EXPECT_EQ(page.m_strFileName1, QFile::encodeName(chosen).toStdString());
    EXPECT_EQ(Text(&page, 1042), "typed.wav"); // other edits survive the round trip
    EXPECT_EQ(Text(&page, 1039), "1200");

    // An empty answer stands for a cancelled dialog, and the field must keep its text.
    FileDialog::setNextFileName(QString()); // cancelled
    Click(&page, 1050);
    EXPECT_EQ(Text(&page, 1044), "");
    FileDialog::setNextFileName(QStringLiteral("/a.wav"));
    Click(&page, 1048);
    EXPECT_EQ(Text(&page, 1042), "/a.wav");
    EXPECT_EQ(Settings::FileName0, ""); // the setting waits for OK
    EXPECT_TRUE(m_played.empty());
}

TEST_F(SignalPageTest, BrowseOpensWhereTheFieldsSoundIs)
{
    QTemporaryDir dir;
    // Only the path is made up here; no such file is created, while its folder exists.
    const QString bell = dir.filePath(QStringLiteral("ベル.wav"));
    CPPTimeSignal page;
    page.show();
    const struct {
        QString typed;
        QString opened;
    } cases[] = {
        { bell, dir.path() }, // the file need not exist, its folder must
        { dir.filePath(QStringLiteral("gone/x.wav")), QStringLiteral("/usr/share/sounds") },
        { QString(), QStringLiteral("/usr/share/sounds") },
    };
    for (const auto& c : cases) {
        Type(&page, 1042, c.typed);
        // Cancelling keeps the typed text in place; only the folder the dialog opened in matters.
        FileDialog::setNextFileName(QString());
        Click(&page, 1048);
        EXPECT_EQ(FileDialog::lastDir(), c.opened) << c.typed.toStdString();
    }
}

// é and ☃ have no CP932 form: a file name must keep them all the way to the player.
TEST_F(SignalPageTest, SoundFileNamesKeepEveryCharacterThroughTheSettingsFile)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Fusenpad97.ini"));
    {
        // The block closes the file, so its text is on disk before the store reads it.
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Alarm]\nFileName0=/snd/café.wav\n").toUtf8());
    }
    const QString typed = QStringLiteral("/snd/☃ 予約 café.wav");
    {
        CQtSettingsStore store(ini);
        // ApplyOptions writes to the current store instance, so it has to be this one and not the
        // fixture's.
        SetSettingsStoreInstance(&store);
        LoadSettings(store);
        // é arrives as its two UTF-8 bytes, C3 A9.
        EXPECT_EQ(Settings::FileName0, "/snd/caf\xc3\xa9.wav");

        COptionsSheet sheet;
        sheet.show();
        EXPECT_EQ(Text(sheet.m_timeSignal, 1042), QStringLiteral("/snd/café.wav"));
        Click(sheet.m_timeSignal, 1045);
        EXPECT_EQ(m_played, (std::vector<std::string> { "/snd/caf\xc3\xa9.wav" }));
        sheet.m_tabs->setCurrentIndex(3);
        Type(sheet.m_timeSignal, 1043, typed);
        Click(&sheet, 1);
        ASSERT_EQ(sheet.result(), QDialog::Accepted);
        sheet.ApplyOptions();
        // Put back before the local store is destroyed, or the instance would point at a dead
        // object.
        SetSettingsStoreInstance(&m_store);
    }
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.contains(QStringLiteral("/snd/café.wav"))) << written.toStdString();
    EXPECT_TRUE(written.contains(typed)) << written.toStdString();

    ResetSettings();
    // A new store with reset settings proves that the names come from the file and not from
    // memory.
    CQtSettingsStore store(ini);
    LoadSettings(store);
    EXPECT_EQ(Settings::FileName0, "/snd/caf\xc3\xa9.wav");
    EXPECT_EQ(Settings::FileName1, QFile::encodeName(typed).toStdString());
}

} // namespace
