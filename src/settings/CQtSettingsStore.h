// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <functional>

#include "model/SettingsStore.h"

// The per-user settings file (INI, UTF-8). The core's CP932 strings are converted here.
class CQtSettingsStore : public CSettingsStore {
public:
    CQtSettingsStore(); // the program's own store
    explicit CQtSettingsStore(const QString& iniPath); // tests

    bool ReadInt(const std::string& section, const std::string& key, int& value) override;
    bool ReadString(const std::string& section, const std::string& key, std::string& value) override;
    void WriteInt(const std::string& section, const std::string& key, int value) override;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override;
    bool ReadFileName(const std::string& section, const std::string& key, std::string& value) override;
    void WriteFileName(const std::string& section, const std::string& key, const std::string& value) override;

    // Syncs the file. The first failure calls the failure handler; later ones stay silent, as
    // QSettings keeps reporting its first error.
    bool Flush() override;
    void SetFailureHandler(std::function<void()> handler) { m_onFailure = std::move(handler); }

    QSettings& Settings() { return m_settings; }

private:
    QSettings m_settings;
    std::function<void()> m_onFailure;
    bool m_bFailureTold = false;
};
