#include "FileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <optional>

namespace {
std::optional<QString> s_nextFileName;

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
    if (s_nextFileName) {
        QString name = *s_nextFileName;
        s_nextFileName.reset();
        return name;
    }
    return QFileDialog::getOpenFileName(Owner(), caption, dir, filter);
}

void FileDialog::setNextFileName(const QString& name)
{
    s_nextFileName = name;
}
