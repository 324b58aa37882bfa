#pragma once

#include <map>
#include <string>
#include <utility>

#include "model/SettingsStore.h"

// The program's settings file read without Qt: "[Section]" groups of "Key=value" lines with
// UTF-8 values, in the escaped form the program's INI writer uses. Read-only: writes stay in
// memory.
class CIniSettingsStore : public CSettingsStore {
public:
    // $XDG_CONFIG_HOME/Orven/Fusenpad97.ini, with ~/.config when the variable is unset or empty.
    static std::string DefaultPath();

    // A missing file is not an error: the store is then empty. False when it cannot be read.
    bool Load(const std::string& path);
    void Parse(const std::string& text);

    bool ReadInt(const std::string& section, const std::string& key, int& value) override;
    // The value converted to CP932.
    bool ReadString(const std::string& section, const std::string& key, std::string& value) override;
    void WriteInt(const std::string& section, const std::string& key, int value) override;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override;

    // The value as UTF-8 text after unescaping; false when missing or not a plain string.
    bool ReadRaw(const std::string& section, const std::string& key, std::string& utf8) const;

private:
    std::map<std::pair<std::string, std::string>, std::string> m_values; // raw, still escaped
};
