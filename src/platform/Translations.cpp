// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Chooses the interface language and installs the translators for it. UiLanguage hands the
// system's list to UiLanguageOf; InstallTranslators takes a language code, looks for the program's
// file through TranslationsDirectory and loads it with Install, then loads Qt's own texts the same
// way. A file that is not found is passed over silently and its texts stay untranslated.
const char* const kSourceLanguage = "ja";
const char* const kTranslated[] = { "en" };
const char* const kFallback = "en";

QString QmName(const QString& language)
{
    return QStringLiteral("fusenpad97_%1.qm").arg(language);
}

// Needs a running application object, which becomes the parent and so deletes the translator at
// its end. A translator that loads nothing is deleted at once.
void Install(const QString& name, const QString& directory)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, directory))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QString UiLanguageOf(const QStringList& uiLanguages)
{
    for (const QString& entry : uiLanguages) {
        // Keeps the part before the first hyphen or underscore: "zh-Hant-TW" gives "zh", "en_GB"
        // gives "en".
        const QString language = entry.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String(kSourceLanguage))
            return language;
        // The user's order decides, not the order of the table: "fr", "en", "ja" gives "en".
        for (const char* translated : kTranslated) {
            if (language == QLatin1String(translated))
                return language;
        }
    }
    return QString::fromLatin1(kFallback);
}

QString UiLanguage()
{
    return UiLanguageOf(QLocale::system().uiLanguages());
}

QString TranslationsDirectory(const QString& language)
{
    QStringList candidates { QCoreApplication::applicationDirPath()
        + QStringLiteral("/../share/fusenpad97/translations") };
#ifdef FUSENPAD_BUILD_TRANSLATIONS_DIR
    candidates << QStringLiteral(FUSENPAD_BUILD_TRANSLATIONS_DIR);
#endif
    for (const QString& dir : candidates) {
        // Tests for the file of this language, since a folder may exist without it.
        if (QFileInfo(QDir(dir).filePath(QmName(language))).isFile())
            return QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    }
    return {};
}

void InstallTranslators(const QString& language)
{
    if (language != QLatin1String(kSourceLanguage)) {
        const QString dir = TranslationsDirectory(language);
        if (!dir.isEmpty())
            Install(QmName(language), dir);
    }
    // The standard buttons and dialogs speak the same language.
    Install(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
