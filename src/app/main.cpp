#include <QApplication>
#include "CMemoApp.h"
int main(int argc, char** argv) { QApplication app(argc, argv); CMemoApp a; if (!a.InitInstance()) return 0; return a.ExitInstance(); }
