// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "doc/BusyState.h"
#include "doc/ProgramState.h"
#include "model/Settings.h"
#include "model/SettingsStore.h"
#include "platform/Codec.h"
#include "platform/ControlNames.h"
#include "platform/MessageBox.h"
#include "text/COleDateTime.h"

// A memory store that also records the order of the writes as "Section/Key".
class CRecordingStore : public CMemorySettingsStore {
public:
    void WriteInt(const std::string& section, const std::string& key, int value) override
    {
        m_writes.push_back(section + "/" + key);
        CMemorySettingsStore::WriteInt(section, key, value);
    }
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override
    {
        m_writes.push_back(section + "/" + key);
        CMemorySettingsStore::WriteString(section, key, value);
    }
    int Int(const std::string& section, const std::string& key)
    {
        int v = -12345;
        ReadInt(section, key, v);
        return v;
    }
    std::string String(const std::string& section, const std::string& key)
    {
        std::string v = "<absent>";
        ReadString(section, key, v);
        return v;
    }
    std::vector<std::string> m_writes;
};

// Fresh settings, a recording store and a fixed clock (2024-03-05 14:07:00, a Tuesday).
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        g_doc.bBusy = 0;
        m_savedStore = SettingsStoreInstance();
        SetSettingsStoreInstance(&m_store);
        COleDateTime::SetClockForTesting([] { return COleDateTime(2024, 3, 5, 14, 7, 0); });
    }
    void TearDown() override
    {
        COleDateTime::SetClockForTesting({});
        SetSettingsStoreInstance(m_savedStore);
        ResetSettings();
        g_doc.bBusy = 0;
    }

    template <typename T> static T* Ctl(QWidget* parent, int id)
    {
        T* w = parent->findChild<T*>(ControlName(&*parent, id));
        EXPECT_NE(w, nullptr) << "control " << id;
        return w;
    }
    // A click as the user makes it (signals included), wherever the button's text ends.
    static void Click(QWidget* parent, int id) { Ctl<QAbstractButton>(parent, id)->click(); }
    // Types text into an edit: keys for ASCII, committed input-method text for the rest.
    static void TypeInto(QLineEdit* edit, const QString& text)
    {
        for (QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(edit, c.toLatin1());
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QApplication::sendEvent(edit, &commit);
            }
        }
    }
    // Replaces a field's text as the user would.
    static void Type(QWidget* parent, int id, const QString& text)
    {
        QLineEdit* edit = Ctl<QLineEdit>(parent, id);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        TypeInto(edit, text);
    }

    // Runs action with the next message box answered by OK; returns that box's text, empty
    // when action showed none.
    static QString BoxShownBy(const std::function<void()>& action)
    {
        const QString none = QStringLiteral("(no box)");
        MessageBox::setNextAnswer(MessageBox::AnswerOk);
        MessageBox::Show(none, MessageBox::Information);
        MessageBox::setNextAnswer(MessageBox::AnswerOk);
        action();
        if (MessageBox::lastText() != none)
            return MessageBox::lastText();
        MessageBox::Show(none, MessageBox::Information); // takes the unused answer
        return {};
    }

    CRecordingStore m_store;
    CSettingsStore* m_savedStore = nullptr;
};
