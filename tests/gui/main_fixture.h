// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "main/CMainFrame.h"
#include "note_helpers.h"

// A fresh program in a scratch data folder, with its main frame; every window closed after.
class MainFrameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ResetProgramState(m_dir.path());
        m_frame = std::make_unique<CMainFrame>();
    }

    void TearDown() override
    {
        CloseAllWindows();
        m_frame.reset();
        ResetSettings();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CMainFrame> m_frame;
};
