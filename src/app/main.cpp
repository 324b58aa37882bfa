#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "CMemoApp.h"

int main(int argc, char** argv)
{
    // Notes must come back at their places and layers, which only X11 lets a client do.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    // The standard buttons and dialogs speak the program's language.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    CMemoApp memoApp;
    if (!memoApp.InitInstance())
        return 0;
    const int code = QApplication::exec();
    memoApp.ExitInstance();
    return code;
}
