// SPDX-License-Identifier: GPL-3.0-or-later
#include "CPPTimeSignal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "CSettingBinder.h"
#include "model/Settings.h"
#include "platform/FileDialog.h"
#include "platform/Sound.h"
#include "ui_options_signal.h"

namespace {
// Edits the alarm settings, among them three sound files, each with a test and a browse button. A
// button's id less the first id of its group is the index that FileMember turns into a member.
// Both handlers first take the controls into the members, so they work on what is typed now. This
// player is shared by all instances of the page and, when set, is called in place of PlayWave.
CPPTimeSignal::Player s_player;

constexpr int kFirstTest = 1045; // 1045..1047
constexpr int kFirstBrowse = 1048; // 1048..1050

// Sound files are file-system names, whatever characters they hold.
QString FromFileName(const std::string& name)
{
    return QFile::decodeName(QByteArray::fromStdString(name));
}
std::string ToFileName(const QString& name)
{
    return QFile::encodeName(name).toStdString();
}
} // namespace

CPPTimeSignal::CPPTimeSignal(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CPPTimeSignal>())
    , m_bindings(new CSettingBinder(this))
{
    m_ui->setupUi(this);
    m_bindings->Bind(m_ui->checkBoxTimeSignal, "Alarm", "TimeSignal", m_bTimeSignal);
    m_bindings->Bind(m_ui->editFileName0, "Alarm", "FileName0", m_strFileName0);
    m_bindings->Bind(m_ui->editReserveTime, "Alarm", "ReserveTime", m_strReserveTime);
    m_bindings->Bind(m_ui->editFileName1, "Alarm", "FileName1", m_strFileName1);
    m_bindings->Bind(m_ui->editFileName2, "Alarm", "FileName2", m_strFileName2);
    m_bindings->BindForm();
    const QPushButton* tests[] = { m_ui->buttonTest0, m_ui->buttonTest1, m_ui->buttonTest2 };
    const QPushButton* browses[] = { m_ui->buttonBrowse0, m_ui->buttonBrowse1, m_ui->buttonBrowse2 };
    // The lambdas copy i because they run long after the loop ends. The second test button sends
    // 1046, which OnTest turns back into index 1.
    for (int i = 0; i < 3; ++i) {
        connect(tests[i], &QPushButton::clicked, this, [this, i] { OnTest(kFirstTest + i); });
        connect(browses[i], &QPushButton::clicked, this, [this, i] { OnBrowse(kFirstBrowse + i); });
    }
    LoadData();
}

CPPTimeSignal::~CPPTimeSignal() = default;

void CPPTimeSignal::SetPlayerForTesting(Player player)
{
    // An empty function brings PlayWave back.
    s_player = std::move(player);
}

void CPPTimeSignal::LoadData()
{
    m_bindings->Load();
}

bool CPPTimeSignal::SaveData()
{
    // No field is refused, the reserve time included, so this page never holds the user back.
    m_bindings->Take();
    return true;
}

std::string& CPPTimeSignal::FileMember(int index)
{
    // Returns a reference so that OnBrowse can assign through it; every index other than 0 and 1
    // means the third file.
    return index == 0 ? m_strFileName0 : index == 1 ? m_strFileName1 : m_strFileName2;
}

void CPPTimeSignal::OnTest(int id)
{
    // The page's current text is played, not the stored setting.
    SaveData();
    const std::string& file = FileMember(id - kFirstTest);
    if (s_player)
        s_player(file);
    else
        PlayWave(file);
}

void CPPTimeSignal::OnBrowse(int id)
{
    // LoadData at the end rewrites all the bound controls from the members, so text typed in the
    // other fields would be lost without this.
    SaveData();
    // Where the field's sound is, else the sound theme's folder: the working directory of a
    // program started from a menu means nothing.
    const QFileInfo current(FromFileName(FileMember(id - kFirstBrowse)));
    const QString themes = QStringLiteral("/usr/share/sounds");
    // Only the folder has to exist: /music/bell.wav opens /music even when the file is gone. An
    // empty name is ruled out first, and with neither folder present the dialog gets an empty
    // start folder.
    const QString dir = !current.filePath().isEmpty() && current.absoluteDir().exists() ? current.absolutePath()
        : QDir(themes).exists()                                                          ? themes
                                                                                         : QString();
    const QString chosen = FileDialog::getOpenFileName(
        QString(), dir, tr("WAVEﾌｧｲﾙ (*.WAV);;ｻｳﾝﾄﾞﾌｧｲﾙ (*.wav *.oga *.ogg)"));
    // A cancelled dialog returns an empty name, and the field keeps its text.
    if (chosen.isEmpty())
        return;
    FileMember(id - kFirstBrowse) = ToFileName(chosen);
    LoadData();
}
