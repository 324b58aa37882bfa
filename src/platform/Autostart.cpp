// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Turns starting at login on and off by writing, reading and deleting one desktop entry, with no
// copy of its state in memory. Enabling builds the whole text and swaps it in with a single
// commit; the queries parse the file again on each call through EntryKeys, which hands out raw
// values. A command passes two layers on its way out: quoting of each argument, then string
// escaping over the joined line, in that order. The data folder passes only the second, which
// UnescapeStringValue undoes.
constexpr auto kApplicationId = "io.github.fusenpad97.Fusenpad97";
constexpr auto kDataDirKey = "X-Fusenpad97-DataDir";

bool NeedsQuoting(const QString& arg)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // Left bare, an empty argument would vanish between the joining spaces.
    if (arg.isEmpty())
        return true;
    for (QChar c : arg)
        if (reserved.contains(c))
            return true;
    return false;
}

QString QuoteArgument(const QString& arg)
{
    QString out;
    const bool quote = NeedsQuoting(arg);
    if (quote)
        out += u'"';
    // Percent signs are doubled with or without quotes, while backslashes are added only inside
    // them: 5%$x becomes "5%%\$x" here, and "5%%\\$x" once EscapeStringValue has run over it.
    for (QChar c : arg) {
        if (c == u'%')
            out += u'%'; // a lone % would start a field code
        else if (quote && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            out += u'\\';
        out += c;
    }
    if (quote)
        out += u'"';
    return out;
}

// The string-value escapes of desktop entries, applied over the quoting.
QString EscapeStringValue(const QString& value)
{
    QString out;
    for (QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString UnescapeStringValue(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        switch (value.at(++i).unicode()) {
        case u's':
            out += u' ';
            break;
        case u'n':
            out += u'\n';
            break;
        case u't':
            out += u'\t';
            break;
        case u'r':
            out += u'\r';
            break;
        default:
            out += value.at(i);
        }
    }
    return out;
}

// The keys of the entry's main group, values as they stand in the file.
QList<std::pair<QString, QString>> EntryKeys()
{
    QList<std::pair<QString, QString>> keys;
    QFile file(AutostartFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            inEntry = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        // The first = separates key from value, so a value may contain more of them; lines without
        // one are skipped.
        const qsizetype eq = line.indexOf(u'=');
        if (inEntry && eq >= 0)
            keys.append({ line.left(eq).trimmed(), line.mid(eq + 1).trimmed() });
    }
    return keys;
}

} // namespace

QString AutostartFilePath()
{
    // GenericConfigLocation honours XDG_CONFIG_HOME and falls back to ~/.config.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/") + QLatin1String(kApplicationId) + QStringLiteral(".desktop");
}

bool IsAutostartEnabled()
{
    // Has to come before the loop: a missing file gives an empty key list, which would otherwise
    // count as enabled.
    if (!QFileInfo::exists(AutostartFilePath()))
        return false;
    for (const auto& [key, value] : EntryKeys()) {
        if (key == QStringLiteral("Hidden") && value == QStringLiteral("true"))
            return false;
        if (key == QStringLiteral("X-GNOME-Autostart-enabled") && value == QStringLiteral("false"))
            return false;
    }
    return true;
}

QString AutostartDataDirectory()
{
    for (const auto& [key, value] : EntryKeys())
        if (key == QLatin1String(kDataDirKey))
            return UnescapeStringValue(value);
    return {};
}

bool EnableAutostart(const QStringList& command, const QString& dataDir)
{
    const QString path = AutostartFilePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    // No fallback to writing in place: the old entry has to survive until commit() replaces it.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // All three values go in through one arg() call, so a %1 inside a path is not taken for a
    // placeholder by a later substitution. value(0) gives an empty string when the command is
    // empty.
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Fusenpad97\n"
                                  "Name[ja]=Fusenpad97\n"
                                  "Comment=Keep sticky notes on the desktop\n"
                                  "Comment[ja]=デスクトップに付箋メモを貼る\n"
                                  "TryExec=%1\n"
                                  "Exec=%2\n"
                                  "Icon=%3\n"
                                  "Terminal=false\n"
                                  "X-GNOME-Autostart-enabled=true\n")
                       .arg(EscapeStringValue(command.value(0)), DesktopExecLine(command),
                           QLatin1String(kApplicationId));
    if (!dataDir.isEmpty()) {
        // A leading space would be lost to the reader's trimming.
        QString value = EscapeStringValue(dataDir);
        // The folder " notes" is stored as \snotes and gets its space back from
        // UnescapeStringValue.
        if (value.startsWith(u' '))
            value.replace(0, 1, QStringLiteral("\\s"));
        text += QLatin1String(kDataDirKey) + u'=' + value + u'\n';
    }
    // QSaveFile remembers a failed write and makes commit() return false, so the result is not
    // tested here.
    file.write(text.toUtf8());
    return file.commit();
}

bool DisableAutostart()
{
    const QString path = AutostartFilePath();
    // remove() also fails when there was no file, which still counts as success.
    return QFile::remove(path) || !QFileInfo::exists(path);
}

QString DesktopExecLine(const QStringList& command)
{
    QStringList args;
    for (const QString& arg : command)
        args << QuoteArgument(arg);
    return EscapeStringValue(args.join(u' '));
}
