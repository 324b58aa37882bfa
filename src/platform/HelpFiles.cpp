// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpFiles.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTabWidget>
#include <QWidget>

#include "Translations.h"

namespace {

constexpr const char* kHelpPageProperty = "fusenpadHelpPage";
// The manual's own pages are Japanese; a translation is a folder named after its language.
constexpr const char* kManualLanguage = "ja";

bool HasStartPage(const QString& dir)
{
    return QFileInfo(QDir(dir).filePath(QLatin1String(HelpPage::kContents))).isFile();
}

} // namespace

QString ManualDirectory()
{
    QStringList candidates { QCoreApplication::applicationDirPath()
        + QStringLiteral("/../share/doc/fusenpad97/manual") };
#ifdef FUSENPAD_SOURCE_MANUAL_DIR
    candidates << QStringLiteral(FUSENPAD_SOURCE_MANUAL_DIR);
#endif
    for (const QString& dir : candidates) {
        if (HasStartPage(dir))
            return QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    }
    return {};
}

QUrl HelpPageUrl(const QString& page)
{
    return ManualPageUrl(ManualDirectory(), page, UiLanguage());
}

QUrl ManualPageUrl(const QString& dir, const QString& page, const QString& language)
{
    if (dir.isEmpty())
        return {};
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    const QString file = hash < 0 ? page : page.left(hash);
    const QString anchor = hash < 0 ? QString() : page.mid(hash + 1);
    // Only a bare file name of the manual's own folder is looked up, never a path.
    const bool known = !file.isEmpty() && !file.contains(QLatin1Char('/'))
        && QFileInfo(QDir(dir).filePath(file)).isFile();
    // An interface in another language shows that language's page where it is written.
    const bool translated = language != QLatin1String(kManualLanguage) && !language.isEmpty()
        && !language.contains(QLatin1Char('/')) && !language.contains(QLatin1Char('.'));
    const auto pathOf = [&](const QString& name) {
        const QString own = QDir(dir).filePath(language + QLatin1Char('/') + name);
        return translated && QFileInfo(own).isFile() ? own : QDir(dir).filePath(name);
    };
    QUrl url = QUrl::fromLocalFile(pathOf(known ? file : QLatin1String(HelpPage::kContents)));
    if (known && !anchor.isEmpty())
        url.setFragment(anchor);
    return url;
}

QUrl HelpRedirectUrl(const QUrl& url)
{
    // Openers that hand a file URL on as a path drop its fragment; a page of our own that
    // forwards to the full URL keeps the section.
    if (!url.hasFragment())
        return url;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        return url;
    // One page per target: a browser that reads it later, or another instance pressing F1 at
    // the same time, must not find it forwarding to another section.
    const QByteArray encoded = url.toString(QUrl::FullyEncoded).toUtf8();
    const QString path = dir + QStringLiteral("/fusenpad97-help-%1.html")
                                   .arg(QString::fromLatin1(
                                       QCryptographicHash::hash(encoded, QCryptographicHash::Sha256)
                                           .toHex()
                                           .left(16)));
    const QString target = QString::fromUtf8(encoded).toHtmlEscaped();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return url;
    file.write(QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
                              "<meta http-equiv=\"refresh\" content=\"0; url=%1\">\n"
                              "<title>Fusenpad97</title></head>\n"
                              "<body><p><a href=\"%1\">%1</a></p></body></html>\n")
                   .arg(target)
                   .toUtf8());
    return file.commit() ? QUrl::fromLocalFile(path) : url;
}

bool OpenHelpPage(const QString& page)
{
    const QUrl url = HelpPageUrl(page);
    return !url.isEmpty() && QDesktopServices::openUrl(HelpRedirectUrl(url));
}

void SetHelpPage(QWidget* widget, const QString& page)
{
    if (widget)
        widget->setProperty(kHelpPageProperty, page);
}

QString HelpPageOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        // From the tab bar or the frame of a sheet, the page shown is what the user looks at.
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            const QString tab = tabs->currentWidget()
                ? tabs->currentWidget()->property(kHelpPageProperty).toString()
                : QString();
            if (!tab.isEmpty())
                return tab;
        }
        const QString page = w->property(kHelpPageProperty).toString();
        if (!page.isEmpty())
            return page;
    }
    return QString::fromLatin1(HelpPage::kContents);
}

bool OpenContextHelp()
{
    const QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    return OpenHelpPage(HelpPageOf(target));
}

QString HelpPageOfWindow(const QWidget* window)
{
    if (!window)
        return QString::fromLatin1(HelpPage::kContents);
    if (const auto* tabs = window->findChild<const QTabWidget*>())
        return HelpPageOf(tabs);
    return HelpPageOf(window);
}

void InstallHelpKeys(QWidget* window, std::function<void()> help, std::function<void()> contextHelp)
{
    if (!help)
        help = [window] { OpenHelpPage(HelpPageOfWindow(window)); };
    if (!contextHelp)
        contextHelp = [] { OpenContextHelp(); };
    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        { QKeySequence(Qt::Key_F1), help },
        { QKeySequence(Qt::SHIFT | Qt::Key_F1), contextHelp },
    };
    for (const auto& [key, run] : keys) {
        auto* action = new QAction(window);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        QObject::connect(action, &QAction::triggered, window, run);
    }
}
