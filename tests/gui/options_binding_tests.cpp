// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "main/COptionsSheet.h"
#include "main/CPPCommon.h"
#include "main/CPPFmt.h"
#include "main/CPPTimeSignal.h"
#include "main/CSettingBinder.h"
#include "options_fixture.h"
#include "settings/CQtSettingsStore.h"

namespace {

// Checks that settings survive the way between the Settings variables, the settings file and the
// controls of the options. The table tests walk SettingsTable() and use a CQtSettingsStore on a
// scratch file, not the fixture's recording store. The binding test puts bare controls with a
// "setting" property on a page and runs a CSettingBinder over them in the order BindForm, Load,
// Take, ApplyAll; the variables keep their old values until the last step. The final test goes the
// same way through the real sheet, from clicks and typed text to the values in m_store.
class SettingsTableTest : public OptionsTest {
protected:
    QTemporaryDir m_dir;
    QString Ini() const { return m_dir.filePath(QStringLiteral("Fusenpad97.ini")); }
};

// A value unlike the default, as the options would set it (LogPath already in its stored form).
std::string OtherText(const SettingDef& def)
{
    // The key becomes part of the text, so entries with different keys get different values and a
    // mix-up between them shows.
    const QString name = QString::fromLatin1(def.key);
    // File names are kept in the file system's encoding, other texts in CP932, so the two kinds
    // need different conversions.
    if (def.isFileName)
        return QFile::encodeName(QStringLiteral("/tmp/ユーザ %1/").arg(name)).toStdString();
    return ToCp932(QStringLiteral("値 %1, @日").arg(name));
}

int OtherNumber(const SettingDef& def)
{
    // Stays within the range and differs from the default wherever the range has more than one
    // value: in 0 to 1, a default of 1 gives 0 and a default of 0 gives 1.
    return def.intDefault == def.maxValue ? def.minValue : def.maxValue;
}

// Every entry of the table, through the settings file the program and the tool both read.
TEST_F(SettingsTableTest, EveryEntryLoadsItsDefaultAndReadsBackWhatWasSaved)
{
    {
        // Nothing has been saved yet, so the file does not exist and the values must come from the
        // table.
        CQtSettingsStore empty(Ini());
        LoadSettings(empty);
    }
    for (const SettingDef& def : SettingsTable()) {
        if (def.isString) {
            // An entry whose default is empty but which has a fallback loads the fallback; in the
            // other cases the default itself is expected, even an empty one.
            const std::string expected
                = *def.stringDefault || !def.emptyFallback ? def.stringDefault : def.emptyFallback;
            EXPECT_EQ(*def.stringVar, expected) << def.key;
        } else {
            EXPECT_EQ(*def.intVar, def.intDefault) << def.key;
            // This tests the table rather than the loading: a default must lie within its own
            // limits.
            EXPECT_GE(def.intDefault, def.minValue) << def.key;
            EXPECT_LE(def.intDefault, def.maxValue) << def.key;
        }
    }

    for (const SettingDef& def : SettingsTable()) {
        if (def.isString)
            *def.stringVar = OtherText(def);
        else
            *def.intVar = OtherNumber(def);
    }
    {
        // The block ends this store before another opens the same file, so the values are read
        // back through the file and not from this object.
        CQtSettingsStore store(Ini());
        SaveSettings(store);
    }
    // Without this the variables would still hold the saved values, and the second load would
    // prove nothing.
    ResetSettings();
    CQtSettingsStore reread(Ini());
    LoadSettings(reread);
    for (const SettingDef& def : SettingsTable()) {
        if (def.isString)
            EXPECT_EQ(*def.stringVar, OtherText(def)) << def.key;
        else
            EXPECT_EQ(*def.intVar, OtherNumber(def)) << def.key;
    }
}

TEST_F(SettingsTableTest, AFailedWriteIsToldOnce)
{
    // A file where the settings folder should be: nothing can be written below it.
    QFile blocker(m_dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    int told = 0;
    CQtSettingsStore store(m_dir.filePath(QStringLiteral("blocked/Fusenpad97.ini")));
    store.SetFailureHandler([&told] { ++told; });
    SaveSettings(store);
    EXPECT_FALSE(store.Flush());
    SaveHotKeys(store);
    // Two saves and a flush have failed by now, yet the handler has run once.
    EXPECT_EQ(told, 1);

    // The counterpart on a usable path: a handler that also ran on success would pass the count
    // above.
    int toldGood = 0;
    CQtSettingsStore good(Ini());
    good.SetFailureHandler([&toldGood] { ++toldGood; });
    SaveSettings(good);
    EXPECT_TRUE(good.Flush());
    EXPECT_EQ(toldGood, 0);
    EXPECT_TRUE(QFile::exists(Ini()));
}

// A control bound by its form alone: shown, taken, and stored only on OK.
class BindingTest : public OptionsTest {
protected:
    void SetUp() override
    {
        OptionsTest::SetUp();
        m_page = new QWidget(&m_sheet);
        auto* layout = new QVBoxLayout(m_page);
        // The controls are created without a parent. Adding them to the page's layout makes them
        // children of the page, and so m_sheet frees them.
        for (QWidget* control : std::initializer_list<QWidget*> { m_box, m_text, m_file, m_list })
            layout->addWidget(control);
        // The property names the entry as Section/Key. It is set before the test calls BindForm,
        // which has nothing else to tell it the variable.
        m_box->setProperty("setting", QStringLiteral("Common/SortPos"));
        m_text->setProperty("setting", QStringLiteral("Format/Rest"));
        m_file->setProperty("setting", QStringLiteral("Common/LogPath"));
        m_list->setEditable(true);
        // The first item begins with the second, so %H is both an item and the start of another
        // one.
        m_list->addItems({ QStringLiteral("%H:%M:%S"), QStringLiteral("%H") });
        m_list->setProperty("setting", QStringLiteral("Format/TimeStump"));
    }

    QWidget m_sheet;
    QWidget* m_page = nullptr;
    QCheckBox* m_box = new QCheckBox;
    QLineEdit* m_text = new QLineEdit;
    QLineEdit* m_file = new QLineEdit;
    QComboBox* m_list = new QComboBox;
};

TEST_F(BindingTest, FormBoundControlsShowTakeAndApplyWithoutPageCode)
{
    Settings::SortPos = 5; // any non-zero value is on, written as 1
    Settings::Rest = ToCp932(QStringLiteral("あと@日"));
    Settings::LogPath = QFile::encodeName(QStringLiteral("/log/café/")).toStdString();
    Settings::TimeStump = "%H"; // a prefix of an item: shown as it is
    auto* binder = new CSettingBinder(m_page);
    binder->BindForm();
    binder->Load();
    EXPECT_TRUE(m_box->isChecked());
    EXPECT_EQ(m_text->text(), QStringLiteral("あと@日"));
    EXPECT_EQ(m_file->text(), QStringLiteral("/log/café/"));
    EXPECT_EQ(m_list->currentText(), QStringLiteral("%H"));
    // A search by prefix would have stopped at index 0.
    EXPECT_EQ(m_list->currentIndex(), 1);

    m_box->setChecked(false);
    m_text->setText(QStringLiteral("残り@"));
    // Three things are put right in a path: the spaces at the end go, the backslash becomes a
    // slash, and a closing slash is added, giving /その他/log/.
    m_file->setText(QStringLiteral("/その他\\log  "));
    m_list->setEditText(QStringLiteral("%M分"));
    binder->Take();
    // Cancel: the settings wait for Apply.
    EXPECT_EQ(Settings::SortPos, 5);
    EXPECT_EQ(Settings::Rest, ToCp932(QStringLiteral("あと@日")));

    // Gets the sheet and no binder, so it has to find the binder of the page below it.
    CSettingBinder::ApplyAll(&m_sheet);
    EXPECT_EQ(Settings::SortPos, 0);
    EXPECT_EQ(Settings::Rest, ToCp932(QStringLiteral("残り@")));
    EXPECT_EQ(Settings::LogPath, QFile::encodeName(QStringLiteral("/その他/log/")).toStdString());
    EXPECT_EQ(Settings::TimeStump, ToCp932(QStringLiteral("%M分")));
}

TEST_F(BindingTest, TheSheetAppliesEveryPageThroughItsBinders)
{
    COptionsSheet sheet;
    sheet.show();
    Click(sheet.m_common, 1090); // all workspaces: on by default
    Type(sheet.m_fmt, 1029, QStringLiteral("r@"));
    // The edits made so far must survive the change of pages.
    sheet.m_tabs->setCurrentIndex(1);
    sheet.m_tabs->setCurrentIndex(3);
    Click(sheet.m_timeSignal, 1051);
    Click(&sheet, 1);
    ASSERT_EQ(sheet.result(), QDialog::Accepted);
    sheet.ApplyOptions();
    EXPECT_EQ(Settings::AllDesktops, 0);
    EXPECT_EQ(Settings::Rest, "r@");
    EXPECT_EQ(Settings::TimeSignal, 1);
    // The store must have received the values too, not just the variables. Int gives -12345 for a
    // key that is absent, so this 0 was really written.
    EXPECT_EQ(m_store.Int("Common", "AllDesktops"), 0);
    EXPECT_EQ(m_store.String("Format", "Rest"), "r@");
}

} // namespace
