#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

int ParseCommandLine(int argc, char** argv, StartOptions& options)
{
    // The parser needs an application object for the arguments and the program name; the real
    // one cannot exist yet, because it needs the display.
    int coreArgc = argc;
    QCoreApplication core(coreArgc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sticky notes on the desktop."));
    // Qt's own single-dash options (-session from a session manager, -display) stay whole.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version and exit."));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
        QStringLiteral("Keep the notes, styles and phrases in DIR (default: $XDG_DATA_HOME/Fusenpad97)."),
        QStringLiteral("DIR"));
    const QCommandLineOption newNote(QStringLiteral("new-note"),
        QStringLiteral("Open the edit window for a new note (in the running program, if there is one)."));
    QCommandLineOption autostart(QStringLiteral("autostart"), QString());
    autostart.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption session(QStringLiteral("session"), QString(), QStringLiteral("ID"));
    session.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption display(QStringLiteral("display"), QString(), QStringLiteral("DISPLAY"));
    display.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({ help, version, dataDir, newNote, autostart, session, display });

    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        const QString why = parser.errorText().isEmpty()
            ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst())
            : parser.errorText();
        std::fprintf(stderr, "fusenpad97: %s\nTry 'fusenpad97 --help'.\n", qPrintable(why));
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("fusenpad97 %s\n", FUSENPAD_VERSION);
        return 0;
    }
    if (parser.isSet(dataDir)) {
        options.dataDir = parser.value(dataDir);
        if (options.dataDir.isEmpty()) {
            std::fputs("fusenpad97: --data-dir needs a folder.\n", stderr);
            return 2;
        }
    }
    options.display = parser.value(display).toLocal8Bit();
    options.newNote = parser.isSet(newNote);
    options.autostart = parser.isSet(autostart);
    return -1;
}
