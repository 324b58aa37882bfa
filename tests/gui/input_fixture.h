// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "doc/DataFiles.h"
#include "doc/ProgramState.h"
#include "edit/CCalendar.h"
#include "edit/CDayCell.h"
#include "edit/CInputBar.h"
#include "model/Settings.h"
#include "text/COleDateTime.h"

// An input-support bar on a fixed clock (15 March 1997, 9:05:03) with a private data folder.
class InputBarTest : public ::testing::Test {
protected:
    // The order matters: the folder and the clock must be set before the bar is built, since the
    // calendar opens at the clock's month. The spies come last because they need the bar.
    void SetUp() override
    {
        ResetProgramState();
        ASSERT_TRUE(m_dir.isValid());
        g_doc.startDir = m_dir.path().toStdString();
        COleDateTime::SetClockForTesting([] { return COleDateTime(1997, 3, 15, 9, 5, 3); });
        m_bar = std::make_unique<CInputBar>();
        m_inserted = std::make_unique<QSignalSpy>(m_bar.get(), &CInputBar::insertText);
        m_focused = std::make_unique<QSignalSpy>(m_bar.get(), &CInputBar::focusEditor);
    }

    // The spies go before the bar they watch. The clock and the settings are shared by the whole
    // process, so they are put back here or they would leak into the next test.
    void TearDown() override
    {
        m_inserted.reset();
        m_focused.reset();
        m_bar.reset();
        COleDateTime::SetClockForTesting({});
        ResetSettings();
    }

    CCalendar* Cal() const { return m_bar->m_calendar; }

    // The cell showing day d of the shown month.
    CDayCell* DayCell(int d) const
    {
        // Empty cells and weekday names both hold day 0. A day beyond the month, such as 31 in
        // April, gives null.
        for (CDayCell* cell : Cal()->m_dayCells)
            if (!cell->IsHeader() && cell->m_day == d)
                return cell;
        return nullptr;
    }

    // Returns the texts of all insertText signals since the start or the last clear, oldest first.
    QStringList Inserted() const
    {
        QStringList texts;
        for (const QList<QVariant>& call : *m_inserted)
            texts << call.at(0).toString();
        return texts;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CInputBar> m_bar;
    std::unique_ptr<QSignalSpy> m_inserted;
    std::unique_ptr<QSignalSpy> m_focused;
};
