// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "CMemoApp.h"
#include "CommandLine.h"
#include "DataDirectory.h"
#include "XcbPlatform.h"
#include "doc/DataFiles.h"
#include "doc/ProgramState.h"
#include "platform/AccessibleNames.h"
#include "platform/Autostart.h"
#include "platform/LegacyWindowName.h"
#include "platform/MessageBox.h"
#include "platform/Translations.h"

int main(int argc, char** argv)
{
    const QString language = UiLanguage();
    StartOptions options;
    {
        // The command line and the display check need an application object for the arguments
        // and the translations; the real one cannot exist yet, because it needs the display.
        int coreArgc = argc;
        QCoreApplication core(coreArgc, argv);
        InstallTranslators(language);
        if (const int status = ParseCommandLine(options); status >= 0)
            return status;
        if (!SelectXcbPlatform(options.display))
            return 1;
    }
    QApplication app(argc, argv);
    // The windows belong to the desktop entry; their class, from the program's name, is the
    // entry's StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.fusenpad97.Fusenpad97"));
    InstallAccessibleNames();
    InstallLegacyWindowNames();
    InstallTranslators(language);

    // The login entry names its folder in a key of its own, which no launcher rewrites.
    if (options.autostart && options.dataDir.isEmpty())
        options.dataDir = AutostartDataDirectory();
    // A program started from a menu has no meaningful working directory: the data directory
    // is fixed here, absolute, for the whole run.
    const QString dataDir
        = QFileInfo(options.dataDir.isEmpty() ? DefaultDataDirectory() : options.dataDir).absoluteFilePath();
    // The login start makes no folder: one that is gone (an unplugged disk, a rename) would
    // otherwise come up as an empty set of notes.
    if (options.autostart && !QFileInfo(dataDir).isDir()) {
        std::fprintf(stderr, "fusenpad97: %s\n",
            qPrintable(QCoreApplication::translate("main", "ログイン時のデータフォルダがありません: %1")
                           .arg(dataDir)));
        MessageBox::Show(QCoreApplication::translate("main", "ﾛｸﾞｲﾝ時に使うﾃﾞｰﾀﾌｫﾙﾀﾞが見つかりません。\n\n%1")
                             .arg(dataDir),
            MessageBox::Stop);
        return 1;
    }
    if (const QString error = PrepareDataDirectory(dataDir); !error.isEmpty()) {
        std::fprintf(stderr, "fusenpad97: %s\n",
            qPrintable(QCoreApplication::translate("main", "データフォルダを使えません: %1").arg(error)));
        MessageBox::Show(QCoreApplication::translate("main", "ﾃﾞｰﾀﾌｫﾙﾀﾞを使えません。\n\n%1").arg(error),
            MessageBox::Stop);
        return 1;
    }
    g_doc.startDir = QFile::encodeName(dataDir).toStdString();
    if (!options.dataDir.isEmpty())
        g_doc.dataDirOption = g_doc.startDir;

    CMemoApp memoApp;
    memoApp.SetNotesEndWithProcess();
    memoApp.SetNewNote(options.newNote);
    const int code = memoApp.InitInstance() ? QApplication::exec() : 0;
    memoApp.ExitInstance();
    // Everything is saved and released; the note windows end with the connection instead of
    // being destroyed one by one, which grows with the number of notes.
    std::fflush(nullptr);
    std::_Exit(code);
}
