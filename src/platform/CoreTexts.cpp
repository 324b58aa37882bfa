// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoreTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

#include "text/CoreText.h"

namespace {

const char* const kContext = "CoreText";
const QRegularExpression kPlaceholder(QStringLiteral("%([1-9])"));

// "...%1...%2..." as an anchored pattern; the arguments are taken as short as they can be, so
// that a nested core text stays whole in the last one.
QRegularExpression PatternOf(const QString& templ)
{
    QString pattern = QStringLiteral("^");
    qsizetype at = 0;
    for (auto it = kPlaceholder.globalMatch(templ); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pattern += QRegularExpression::escape(templ.mid(at, m.capturedStart() - at));
        pattern += QStringLiteral("(.*?)");
        at = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(templ.mid(at)) + QStringLiteral("$");
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
}

QString Fill(const QString& templ, const QStringList& args)
{
    QString out;
    qsizetype at = 0;
    for (auto it = kPlaceholder.globalMatch(templ); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype index = m.captured(1).toInt() - 1;
        out += templ.mid(at, m.capturedStart() - at);
        out += index < args.size() ? args[index] : m.captured(0);
        at = m.capturedEnd();
    }
    return out + templ.mid(at);
}

qsizetype LiteralLength(const QString& templ)
{
    return QString(templ).remove(kPlaceholder).size();
}

} // namespace

QString TranslateCoreText(const std::string& text)
{
    const QString source = QString::fromStdString(text);
    const QString whole = QCoreApplication::translate(kContext, text.c_str());
    if (whole != source)
        return whole;
    std::vector<QString> candidates;
    for (const std::string& templ : FilledCoreTemplates())
        candidates.push_back(QString::fromStdString(templ));
    // The template with the most fixed text is the most specific.
    std::stable_sort(candidates.begin(), candidates.end(),
        [](const QString& a, const QString& b) { return LiteralLength(a) > LiteralLength(b); });
    for (const QString& templ : candidates) {
        const QRegularExpressionMatch m = PatternOf(templ).match(source);
        if (!m.hasMatch())
            continue;
        // Each capture fills the placeholder it stood for, whatever order a translation puts them in.
        QStringList args(9);
        int capture = 0;
        for (auto it = kPlaceholder.globalMatch(templ); it.hasNext();) {
            const QString arg = m.captured(++capture);
            args[it.next().captured(1).toInt() - 1]
                = arg.size() < source.size() ? TranslateCoreText(arg.toStdString()) : arg;
        }
        return Fill(QCoreApplication::translate(kContext, templ.toUtf8().constData()), args);
    }
    return source;
}
