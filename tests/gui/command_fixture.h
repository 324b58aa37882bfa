// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

#include "doc/BusyState.h"
#include "doc/DataFiles.h"
#include "doc/ProgramState.h"
#include "memo/CMemoWnd.h"
#include "model/CMemoList.h"
#include "model/ModelState.h"
#include "model/Settings.h"
#include "note_helpers.h"

// Notes made by a test in a private data directory at a fixed time; destroyed afterwards.
class CommandTest : public ::testing::Test {
protected:
    // Runs before each test. The globals are put into a known state first, and the start directory
    // is replaced only once the temporary directory is known to be valid.
    void SetUp() override
    {
        ResetProgramState();
        g_model.bModified = 0;
        g_doc.bBusy = 0;
        ASSERT_TRUE(m_dir.isValid());
        m_savedStartDir = g_doc.startDir;
        g_doc.startDir = QFile::encodeName(m_dir.path()).toStdString();
        // Each call returns the same moment, a Tuesday, so update times, log headings and day
        // counts can be compared exactly.
        COleDateTime::SetClockForTesting([] { return COleDateTime(2024, 3, 5, 14, 7, 0); });
    }
    void TearDown() override
    {
        // Notes go first, while the test's clock and directory are still in place.
        DestroyAllNotes();
        COleDateTime::SetClockForTesting({});
        g_doc.startDir = m_savedStartDir;
        g_doc.bBusy = 0;
        g_model.bModified = 0;
    }

    static CMemo Record(int x, int y, int w, int h) { return TestRecord(x, y, w, h); }
    // The caller keeps no ownership; a note still open at the end falls to DestroyAllNotes in
    // TearDown.
    static CMemoWnd* Make(const CMemo& m) { return new CMemoWnd(&m); }
    static CMemoWnd* Make(int x, int y, int w, int h) { return Make(Record(x, y, w, h)); }
    QString DataPath(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    QTemporaryDir m_dir;
    std::string m_savedStartDir;
};
