#include "CQtSettingsStore.h"

#include "platform/Codec.h"

namespace {
QString KeyOf(const std::string& section, const std::string& key)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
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
    const int number = v.toInt(&ok);
    if (!ok)
        return false;
    value = number;
    return true;
}

bool CQtSettingsStore::ReadString(const std::string& section, const std::string& key, std::string& value)
{
    const QVariant v = m_settings.value(KeyOf(section, key));
    if (!v.isValid() || !v.canConvert<QString>())
        return false;
    value = ToCp932(v.toString());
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
