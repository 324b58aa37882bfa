// SPDX-License-Identifier: GPL-3.0-or-later
// Another Qt program holding the keyboard focus: a window "holder" with one line edit that
// takes the focus at start; every change of its text is printed on a line of its own.
#include <QApplication>
#include <QLineEdit>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("holder"));
    edit.resize(300, 40);
    QObject::connect(&edit, &QLineEdit::textChanged, [](const QString& text) {
        std::printf("%s\n", text.toUtf8().constData());
        std::fflush(stdout);
    });
    edit.show();
    edit.activateWindow();
    return QApplication::exec();
}
