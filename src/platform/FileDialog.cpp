// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QTranslator>
#include <optional>

namespace {
std::optional<QString> s_nextFileName;
QString s_lastDir;

// Qt 6 moved the file types ("Folder", "%1 File") to a context its Japanese translation does
// not have yet; the texts are the same as in the file dialog's own context, which it has.
class FileTypeTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        const QString text = QCoreApplication::translate("QFileDialog", source, disambiguation, n);
        return text == QLatin1String(source) ? QString() : text;
    }
};

void InstallFileTypeTexts()
{
    static FileTypeTexts* texts = nullptr;
    if (!texts && qApp) {
        texts = new FileTypeTexts(qApp);
        QCoreApplication::installTranslator(texts);
    }
}

QWidget* Owner()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("CMainFrame"))
            return w->isMinimized() ? nullptr : w;
    return nullptr;
}
} // namespace

QString FileDialog::getOpenFileName(const QString& caption, const QString& dir, const QString& filter)
{
    s_lastDir = dir;
    if (s_nextFileName) {
        QString name = *s_nextFileName;
        s_nextFileName.reset();
        return name;
    }
    InstallFileTypeTexts();
    // Qt's own dialog, which speaks the program's language through Qt's translation.
    return QFileDialog::getOpenFileName(Owner(), caption, dir, filter, nullptr, QFileDialog::DontUseNativeDialog);
}

void FileDialog::setNextFileName(const QString& name)
{
    s_nextFileName = name;
}

QString FileDialog::lastDir()
{
    return s_lastDir;
}
