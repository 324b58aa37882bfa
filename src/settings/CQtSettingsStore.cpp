// SPDX-License-Identifier: GPL-3.0-or-later
#include "CQtSettingsStore.h"

#include <QFile>

#include "platform/Codec.h"

namespace {
// Reads and writes settings through QSettings under "section/key" names, converting between
// QString and the byte strings the callers use. Plain strings pass through CP932 and file names
// through QFile's own encoding, so a value has to be read with the counterpart of the method that
// wrote it. The readers return false and leave the caller's variable untouched when a value is
// missing or does not convert. Writes go into m_settings, and Flush syncs them and reports the
// outcome.
QString KeyOf(const std::string& section, const std::string& key)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

// The INI format reads a hand-written unquoted "0900,1200" as a list: it was meant as one text.
bool TextOf(const QVariant& v, QString& text)
{
    if (!v.isValid())
        return false;
    if (v.typeId() == QMetaType::QStringList) {
        text = v.toStringList().join(QLatin1Char(','));
        return true;
    }
    // An item starting with "@" ("経過,@日") makes the list one of variants.
    if (v.typeId() == QMetaType::QVariantList) {
        QStringList items;
        for (const QVariant& item : v.toList())
            items << item.toString();
        text = items.join(QLatin1Char(','));
        return true;
    }
    // An int set by WriteInt may still be held as a number; it converts here to its decimal text.
    if (!v.canConvert<QString>())
        return false;
    text = v.toString();
    return true;
}
} // namespace

CQtSettingsStore::CQtSettingsStore()
    : m_settings(
        QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orven"), QStringLiteral("Fusenpad97"))
{
}

CQtSettingsStore::CQtSettingsStore(const QString& iniPath)
    : m_settings(iniPath, QSettings::IniFormat)
{
}

bool CQtSettingsStore::ReadInt(const std::string& section, const std::string& key, int& value)
{
    const QVariant v = m_settings.value(KeyOf(section, key));
    if (!v.isValid())
        return false;
    bool ok = false;
    // toInt gives 0 for text that is no number, so only ok tells a stored 0 from a failure.
    const int number = v.toInt(&ok);
    if (!ok)
        return false;
    value = number;
    return true;
}

bool CQtSettingsStore::ReadString(const std::string& section, const std::string& key, std::string& value)
{
    QString text;
    if (!TextOf(m_settings.value(KeyOf(section, key)), text))
        return false;
    value = ToCp932(text);
    return true;
}

bool CQtSettingsStore::ReadFileName(const std::string& section, const std::string& key, std::string& value)
{
    QString text;
    if (!TextOf(m_settings.value(KeyOf(section, key)), text))
        return false;
    // File names bypass CP932, so a path keeps characters that code page cannot hold.
    value = QFile::encodeName(text).toStdString();
    return true;
}

void CQtSettingsStore::WriteInt(const std::string& section, const std::string& key, int value)
{
    m_settings.setValue(KeyOf(section, key), value);
}

void CQtSettingsStore::WriteString(
    const std::string& section, const std::string& key, const std::string& value)
{
    m_settings.setValue(KeyOf(section, key), FromCp932(value));
}

void CQtSettingsStore::WriteFileName(
    const std::string& section, const std::string& key, const std::string& value)
{
    m_settings.setValue(KeyOf(section, key), QFile::decodeName(QByteArray::fromStdString(value)));
}

bool CQtSettingsStore::Flush()
{
    m_settings.sync();
    if (m_settings.status() == QSettings::NoError)
        return true;
    // A failure before a handler is set leaves the flag clear, so the next failing Flush can still
    // report it.
    if (!m_bFailureTold && m_onFailure) {
        // Set before the call, so a handler that flushes again does not call itself.
        m_bFailureTold = true;
        m_onFailure();
    }
    return false;
}
