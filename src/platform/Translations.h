// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The interface language: "ja" (the source texts) or "en", the first of the user's languages
// (most preferred first, "ja-JP" or "en_GB" forms) that has a translation, English otherwise.
QString UiLanguageOf(const QStringList& uiLanguages);
// The language of this run, from QLocale::system().uiLanguages().
QString UiLanguage();

// The folder holding fusenpad97_<lang>.qm: the installed one, else the build folder's when the
// program runs from there. Empty when neither holds the file.
QString TranslationsDirectory(const QString& language);

// Installs the program's and Qt's own translators for the language on the running application
// object; they live as long as it does. Japanese needs no program translator.
void InstallTranslators(const QString& language);
