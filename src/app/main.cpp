#include <QApplication>

#include "CMemoApp.h"

int main(int argc, char** argv)
{
    // Notes must come back at their places and layers, which only X11 lets a client do.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    CMemoApp memoApp;
    if (!memoApp.InitInstance())
        return 0;
    const int code = QApplication::exec();
    memoApp.ExitInstance();
    return code;
}
