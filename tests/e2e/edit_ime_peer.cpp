// SPDX-License-Identifier: GPL-3.0-or-later
// Another program with a text field that has the focus: its own fcitx input context.
#include <QApplication>
#include <QLineEdit>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLineEdit field;
    field.setWindowTitle(QStringLiteral("ime peer"));
    field.resize(200, 30);
    field.show();
    field.activateWindow();
    return QApplication::exec();
}
