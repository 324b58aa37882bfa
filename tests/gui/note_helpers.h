// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QString>
#include <vector>

#include "doc/BusyState.h"
#include "doc/DataFiles.h"
#include "doc/ProgramState.h"
#include "edit/CEditFrame.h"
#include "memo/CMemoWnd.h"
#include "memo/MemoWindows.h"
#include "model/CMemoList.h"
#include "model/ModelState.h"
#include "model/Settings.h"

// A plain yellow note record without a schedule.
inline CMemo TestRecord(int x, int y, int w, int h)
{
    CMemo m;
    m.m_pos = { x, y };
    m.m_size = { w, h };
    m.m_scheduled = g_neverDate;
    m.m_textColor = RGB(0, 0, 0);
    m.SetBackColor(RGB(255, 255, 160));
    return m;
}

// Destroys every note still alive, those already scheduled for deletion first.
inline void DestroyAllNotes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<CMemoWnd*> left;
    for (CMemo* memo : g_model.memoList)
        if (WindowOf(memo))
            left.push_back(WindowOf(memo));
    for (CMemoWnd* w : left)
        delete w;
    g_model.memoList.RemoveAll();
}

// Program-wide state as at a fresh start, with the data directory in dataDir.
inline void ResetProgramState(const QString& dataDir)
{
    ResetProgramState();
    g_doc.startDir = QFile::encodeName(dataDir).toStdString();
    QApplication::clipboard()->clear();
}

// Closes every edit window, then destroys every note.
inline void CloseAllWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<CEditFrame*>(w))
            w->close();
    DestroyAllNotes();
}
