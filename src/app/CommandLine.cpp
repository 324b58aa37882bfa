// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {
// Turns the program's arguments into StartOptions, or into an exit status when the start ends
// here. Texts are marked with QT_TRANSLATE_NOOP under the same context that this helper looks them
// up in, so the two must stay equal. Errors are handled first, then help, then version, and the
// options are filled in last.
QString Text(const char* source)
{
    return QCoreApplication::translate("CommandLine", source);
}
} // namespace

int ParseCommandLine(StartOptions& options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Text(QT_TRANSLATE_NOOP("CommandLine", "デスクトップに貼る付箋メモ。")));
    // Qt's own single-dash options (-session from a session manager, -display) stay whole.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help") }, Text(QT_TRANSLATE_NOOP("CommandLine", "この説明を表示して終了します。")));
    const QCommandLineOption version(
        QStringLiteral("version"), Text(QT_TRANSLATE_NOOP("CommandLine", "バージョンを表示して終了します。")));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
        Text(QT_TRANSLATE_NOOP(
            "CommandLine", "メモ、スタイル、語句を DIR に置きます (既定: $XDG_DATA_HOME/Fusenpad97)。")),
        QStringLiteral("DIR"));
    const QCommandLineOption newNote(QStringLiteral("new-note"),
        Text(QT_TRANSLATE_NOOP("CommandLine", "新しいメモの編集ウィンドウを開きます (動いているプログラムがあればそこで)。")));
    // These three are declared so that the parser accepts them, but they stay out of the help
    // text. The value of session is not read.
    QCommandLineOption autostart(QStringLiteral("autostart"), QString());
    autostart.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption session(QStringLiteral("session"), QString(), QStringLiteral("ID"));
    session.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption display(QStringLiteral("display"), QString(), QStringLiteral("DISPLAY"));
    display.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({ help, version, dataDir, newNote, autostart, session, display });

    // parse() only reports failure, unlike process(), which would end the program itself.
    // Positional arguments parse without error, so they are refused separately.
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        // An empty error text means that parsing went well and a positional argument is the cause,
        // so constFirst() has an element to return.
        const QString why = parser.errorText().isEmpty()
            ? Text(QT_TRANSLATE_NOOP("CommandLine", "余分な引数 '%1' があります。"))
                  .arg(parser.positionalArguments().constFirst())
            : parser.errorText();
        std::fprintf(stderr, "fusenpad97: %s\n%s\n", qPrintable(why),
            qPrintable(Text(QT_TRANSLATE_NOOP("CommandLine", "詳しくは 'fusenpad97 --help' を実行してください。"))));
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
        // An empty value, as in "--data-dir=", is refused because an empty dataDir stands for the
        // default folder.
        if (options.dataDir.isEmpty()) {
            std::fprintf(stderr, "fusenpad97: %s\n",
                qPrintable(Text(QT_TRANSLATE_NOOP("CommandLine", "--data-dir にはフォルダを指定してください。"))));
            return 2;
        }
    }
    // Empty when the option is absent, which makes the X server check fall back to DISPLAY.
    options.display = parser.value(display).toLocal8Bit();
    options.newNote = parser.isSet(newNote);
    options.autostart = parser.isSet(autostart);
    return -1;
}
