// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"
// Holds settings in a map under section and key, each value marked as integer or string. A read
// succeeds only for the type last written; otherwise it returns false and leaves the caller's
// variable untouched.
bool CMemorySettingsStore::ReadInt(const std::string& s, const std::string& k, int& v)
{
    auto it = m_values.find({ s, k });
    if (it == m_values.end() || !it->second.isInt)
        return false;
    v = it->second.number;
    return true;
}
bool CMemorySettingsStore::ReadString(const std::string& s, const std::string& k, std::string& v)
{
    auto it = m_values.find({ s, k });
    if (it == m_values.end() || it->second.isInt)
        return false;
    v = it->second.text;
    return true;
}
void CMemorySettingsStore::WriteInt(const std::string& s, const std::string& k, int v)
{
    // Replaces the whole entry, including its type.
    m_values[{ s, k }] = { true, v, {} };
}
void CMemorySettingsStore::WriteString(const std::string& s, const std::string& k, const std::string& v)
{
    m_values[{ s, k }] = { false, 0, v };
}
