// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <gtest/gtest.h>
#include <vector>

#include "doc/BusyState.h"
#include "doc/ProgramState.h"
#include "memo/CMemoWnd.h"
#include "model/CMemoList.h"
#include "model/ModelState.h"
#include "model/Settings.h"
#include "note_helpers.h"

// Notes made by a test; all of them are destroyed afterwards.
class MemoWndTest : public ::testing::Test {
protected:
    // The model, the busy flag and the clock are global and outlive a test, so each test starts by
    // resetting them. A derived fixture that sets its own clock must do so after calling this.
    void SetUp() override
    {
        ResetProgramState();
        g_model.bModified = 0;
        g_doc.bBusy = 0;
        COleDateTime::SetClockForTesting({});
    }
    void TearDown() override
    {
        DestroyAllNotes();
        COleDateTime::SetClockForTesting({});
        g_doc.bBusy = 0;
    }

    static CMemo Record(int x, int y, int w, int h) { return TestRecord(x, y, w, h); }

    // The window is created with new and its raw pointer is kept in m_windows; a test that deletes
    // a window itself also has to take the pointer out of that list.
    CMemoWnd* Make(const CMemo& m)
    {
        auto* w = new CMemoWnd(&m);
        m_windows.push_back(w);
        return w;
    }

    CMemoWnd* Make(int x, int y, int w, int h) { return Make(Record(x, y, w, h)); }

    static QRect Screen() { return QGuiApplication::primaryScreen()->virtualGeometry(); }

    // A mouse event at a screen point; local coordinates follow the window's current place.
    static void Mouse(
        QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // A note at (40, 40) hit at screen point (80, 70) gets the local point (40, 30).
        const QPointF local = QPointF(global - w->geometry().topLeft());
        QMouseEvent ev(type, local, local, QPointF(global), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &ev);
    }

    // Press, move in steps, release: a drag by the user.
    static void Drag(QWidget* w, QPoint from, QPoint to)
    {
        // Press and release name the left button as the one that changed. The moves name none but
        // report it as held, which is how Qt describes a drag.
        Mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Mouse(w, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        Mouse(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Mouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    std::vector<CMemoWnd*> m_windows;
};
