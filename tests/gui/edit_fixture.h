// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

#include "doc/BusyState.h"
#include "doc/DataFiles.h"
#include "doc/ProgramState.h"
#include "edit/CEditFrame.h"
#include "edit/CEditViewEX.h"
#include "edit/CStyleToolBar.h"
#include "memo/CMemoWnd.h"
#include "model/CMemoList.h"
#include "model/CStyleList.h"
#include "model/MemoFile.h"
#include "model/ModelState.h"
#include "model/Settings.h"
#include "note_helpers.h"
#include "platform/Codec.h"

// Edit windows and notes made by a test, a private data folder, a settings store in memory
// and a fixed clock.
class EditTest : public ::testing::Test {
protected:
    // Busy starts at 1, so a test that reads 0 after closing a window knows the close cleared it.
    // A fatal failure here makes GoogleTest skip the test body.
    void SetUp() override
    {
        ResetProgramState();
        SetSettingsStoreInstance(&m_store);
        ASSERT_TRUE(m_dir.isValid());
        g_doc.startDir = m_dir.path().toStdString();
        g_doc.bBusy = 1;
        g_model.bModified = 0;
        g_model.styleList.RemoveAll();
        COleDateTime::SetClockForTesting([] { return COleDateTime(1997, 6, 1, 9, 5, 3); });
    }

    // Edit windows go before the notes they may point to. A window that has already deleted itself
    // left a null QPointer, and deleting null does nothing. The store is detached because m_store
    // dies with the fixture.
    void TearDown() override
    {
        for (const QPointer<CEditFrame>& f : m_frames)
            delete f.data();
        m_frames.clear();
        DestroyAllNotes();
        g_model.styleList.RemoveAll();
        SetSettingsStoreInstance(nullptr);
        COleDateTime::SetClockForTesting({});
        g_doc.bBusy = 0;
    }

    static CMemo Record(int x = 80, int y = 80) { return TestRecord(x, y, 120, 60); }

    // Keeps a QPointer, so a test may close or delete the window itself.
    CEditFrame* Open(const CMemo& memo)
    {
        auto* f = new CEditFrame(&memo);
        m_frames.emplace_back(f);
        return f;
    }

    // Inserts at the cursor without key events.
    static void Type(CEditFrame* f, const QString& text) { f->m_wndView->insertPlainText(text); }

    // Lets a closed window go away.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::vector<CMemo> FileRecords() const
    {
        std::vector<CMemo> records;
        LoadMemos(DataFilePath(kMemoFileName), records);
        return records;
    }

    // The fixture keeps no pointer; notes still left are destroyed in TearDown.
    CMemoWnd* MakeNote(const CMemo& m) { return new CMemoWnd(&m); }

    // Outlives the windows of a test, so a second window can read what the first stored.
    CMemorySettingsStore m_store;
    QTemporaryDir m_dir;
    std::vector<QPointer<CEditFrame>> m_frames;
};
