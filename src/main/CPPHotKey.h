// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

namespace Ui {
class CPPHotKey;
}

// "ﾎｯﾄｷｰ": the modifiers (1 Alt, 2 Ctrl, 4 Shift, 8 Win) and the virtual key of each of the four
// hotkey slots, chosen from a fixed table of nameable keys. Works on copies of the hotkey state.
class CPPHotKey : public QWidget {
    Q_OBJECT
public:
    struct KeyName {
        const char* name; // UTF-8
        int code; // virtual-key code, 0 = not set
    };
    // The key list in its order: the list index is the table index.
    static const std::vector<KeyName>& KeyTable();

    explicit CPPHotKey(QWidget* parent = nullptr);
    ~CPPHotKey() override;

    bool SaveData() { return true; } // every choice is taken when it is made

    int m_nFlags[4];
    int m_nKeys[4];
    int m_nKeyCount = 0;

private:
    void OnSelChangeAction(int slot);
    void OnSelChangeKey(int row);
    void OnModifierClicked();
    void EnableEditing(bool on);

    std::unique_ptr<Ui::CPPHotKey> m_ui;
};
