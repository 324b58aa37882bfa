// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class CPPCommon;
class CPPFmt;
class CPPHotKey;
class CPPTimeSignal;
class QTabWidget;

// "ｵﾌﾟｼｮﾝ": the four option pages in tabs, OK and Cancel. A page is checked when it is left
// and when OK is pressed; a refused page stays in front.
class COptionsSheet : public QDialog {
    Q_OBJECT
public:
    explicit COptionsSheet(QWidget* parent = nullptr);
    ~COptionsSheet() override;

    void accept() override;

    // After OK: stores every page's values into the settings, writes them to the settings
    // store and re-applies the taskbar button, the hotkeys and the time-signal timer.
    void ApplyOptions();

    CPPCommon* m_common;
    CPPFmt* m_fmt;
    CPPHotKey* m_hotKey;
    CPPTimeSignal* m_timeSignal;
    QTabWidget* m_tabs;

private:
    bool SavePage(int index);
    void OnTabChanged(int index);

    int m_nActive = 0;
    bool m_bSwitching = false;
};

// Runs the sheet modally with g_doc.bBusy held; true when it ended with OK and was applied.
bool RunOptionsSheet(QWidget* parent);
