// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class CSettingBinder;
namespace Ui {
class CPPTimeSignal;
}

// "時報・ｱﾗｰﾑ": the hourly signal, the reserve times and the three sound files, with a Test and
// a Browse button for each file. Works on copies of the settings.
class CPPTimeSignal : public QWidget {
    Q_OBJECT
public:
    explicit CPPTimeSignal(QWidget* parent = nullptr);
    ~CPPTimeSignal() override;

    bool SaveData(); // controls into the members; always succeeds
    void LoadData(); // members into the controls

    using Player = std::function<void(const std::string& fileName)>;
    static void SetPlayerForTesting(Player player); // empty = PlayWave

    int m_bTimeSignal;
    std::string m_strReserveTime; // CP932, as typed
    // File-system bytes, as typed.
    std::string m_strFileName0;
    std::string m_strFileName1;
    std::string m_strFileName2;

private:
    void OnTest(int id);
    void OnBrowse(int id);
    std::string& FileMember(int index);

    std::unique_ptr<Ui::CPPTimeSignal> m_ui;
    CSettingBinder* m_bindings;
};
