// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <utility>

// Sections of named integer and string values. Strings are CP932 bytes here; a store
// that keeps another encoding converts at its edge.
class CSettingsStore {
public:
    virtual ~CSettingsStore() = default;
    // False when the value is missing or has the wrong type.
    virtual bool ReadInt(const std::string& section, const std::string& key, int& value) = 0;
    virtual bool ReadString(const std::string& section, const std::string& key, std::string& value) = 0;
    virtual void WriteInt(const std::string& section, const std::string& key, int value) = 0;
    virtual void WriteString(const std::string& section, const std::string& key, const std::string& value)
        = 0;
    // File and folder names: file-system bytes, not CP932. A store without an encoding of
    // its own keeps the bytes as they are.
    virtual bool ReadFileName(const std::string& section, const std::string& key, std::string& value)
    {
        return ReadString(section, key, value);
    }
    virtual void WriteFileName(const std::string& section, const std::string& key, const std::string& value)
    {
        WriteString(section, key, value);
    }
    // Writes what is pending to the file; false when that failed. A store in memory cannot fail.
    virtual bool Flush() { return true; }
};

// A store in memory, for tests and the command-line tool.
class CMemorySettingsStore : public CSettingsStore {
public:
    struct Value {
        bool isInt = false;
        int number = 0;
        std::string text;
    };
    bool ReadInt(const std::string& section, const std::string& key, int& value) override;
    bool ReadString(const std::string& section, const std::string& key, std::string& value) override;
    void WriteInt(const std::string& section, const std::string& key, int value) override;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override;

    std::map<std::pair<std::string, std::string>, Value> m_values;
};
