// fusenpad-tool: inspect and convert the memo and style files, try date formats and macros.
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <QFile>
#include <QSettings>
#include <QStringDecoder>

#include "Json.h"
#include "RecordJson.h"
#include "model/MemoFile.h"
#include "model/Settings.h"
#include "settings/CQtSettingsStore.h"
#include "text/CharRef.h"
#include "text/Cp932.h"
#include "text/DateFormat.h"
#include "text/DateMacros.h"
#include "text/JapaneseHolidays.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

const char kToolHelp[] = R"(Usage: fusenpad-tool COMMAND [ARGS]

Inspect and convert the Fusenpad97 memo and style files, and try date formats.
Text on the command line and in the output is UTF-8.

Commands:
  dump FILE                 print a memo or style file as JSON
  load JSON OUT             write a memo or style file from such JSON
  format FORMAT [--at T]    format a date with the time stamp's codes
  expand TEXT [--at T]      expand the date macros of a note text
  holidays YEAR             list the national holidays of a year

Run 'fusenpad-tool COMMAND --help' for the details of a command.
Exit status: 0 success, 1 failure, 2 usage error.
)";

struct Command {
    const char* name;
    const char* synopsis;
    const char* help;
    std::size_t positionals;
    bool takesAt;
};

const Command kCommands[] = {
    { "dump", "dump FILE",
        R"(Prints the memo file (Fusenpad.dat) or the style file (MemoStyl.dat) FILE as JSON:
{"class": "CMemo" | "CMemoStl", "objects": [...]}, one object per record with its
fields by name. Dates are {"status": n, "days": x}. Bytes that UTF-8 cannot carry
(invalid CP932, face-name bytes after the terminator) are repeated in hex under
the same key with the suffix "Hex". A file holding no records has no class name;
it is shown as a style file when it is named MemoStyl.dat, else as a memo file.
A damaged file: the records read whole are printed, the reason and the byte offset
go to stderr, and the exit status is 1.
)",
        1, false },
    { "load", "load JSON OUT",
        R"(Writes the binary file OUT from JSON in the form 'dump' prints (JSON may be '-' for
stdin). "...Hex" keys take precedence over the text beside them. OUT is replaced
atomically, and only when the whole JSON is valid; otherwise the problem is named,
OUT stays untouched and the exit status is 1.
)",
        2, false },
    { "format", "format FORMAT [--at \"yyyy/mm/dd hh:mm:ss\"]",
        R"(Prints FORMAT expanded at the given time (default: now), with the program's own
codes %v (weekday kanji), %e (year counted from 1989), %E, %K and %J (name, year and
initial of the Japanese era in force) and the strftime-like codes with the '#' flag.
It formats only: the time stamp button also puts FORMAT in braces and expands it as
a note's macro, so there a FORMAT that reads as a date becomes a day count and braces
inside it end the macro early. For that result use 'fusenpad-tool expand "{FORMAT}"'.
)",
        1, true },
    { "expand", "expand TEXT [--at \"yyyy/mm/dd hh:mm:ss\"]",
        R"(Prints TEXT with its brace macros expanded at the given time (default: now), as a
note shows it: {yyyy/mm/dd} becomes a day count worded by the Rest, Today and Pass
settings of $XDG_CONFIG_HOME/Orven/Fusenpad97.ini (default ~/.config; defaults when
the file is missing), any other {...} becomes the time in that format.
)",
        1, true },
    { "holidays", "holidays YEAR",
        R"(Prints one line "yyyy/mm/dd name" per Japanese national holiday of YEAR
(100 to 9999), substitute and citizens' holidays included.
)",
        1, false },
};

// Well-formed UTF-8 only: the arguments become CP932 texts.
bool IsValidUtf8(const std::string& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    static_cast<void>(
        QString(decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())))));
    return !decoder.hasError();
}

void Print(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}
void PrintError(const std::string& text)
{
    const std::string line = "fusenpad-tool: " + text + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

int UsageError(const Command* command, const std::string& message)
{
    PrintError(message);
    if (command) {
        std::fprintf(stderr, "Usage: fusenpad-tool %s\nTry 'fusenpad-tool %s --help'.\n", command->synopsis,
            command->name);
    } else {
        std::fprintf(stderr, "Try 'fusenpad-tool --help'.\n");
    }
    return kExitUsage;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error)
{
    std::ostringstream content;
    if (path == "-") {
        content << std::cin.rdbuf();
    } else {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot open " + path + ": " + std::strerror(errno);
            return false;
        }
        content << in.rdbuf();
        if (in.bad()) {
            error = "cannot read " + path;
            return false;
        }
    }
    bytes = content.str();
    return true;
}

bool ParseNumber(
    const std::string& s, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits, int& value)
{
    const std::size_t start = pos;
    while (pos < s.size() && pos - start < maxDigits && std::isdigit(static_cast<unsigned char>(s[pos])))
        ++pos;
    if (pos - start < minDigits)
        return false;
    std::from_chars(s.data() + start, s.data() + pos, value);
    return true;
}

bool Expect(const std::string& s, std::size_t& pos, char c)
{
    if (pos < s.size() && s[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// "yyyy/mm/dd", "yyyy/mm/dd hh:mm" or "yyyy/mm/dd hh:mm:ss".
bool ParseAt(const std::string& s, COleDateTime& value)
{
    std::size_t pos = 0;
    int y, mo, d, h = 0, mi = 0, sec = 0;
    if (!ParseNumber(s, pos, 3, 4, y) || !Expect(s, pos, '/') || !ParseNumber(s, pos, 1, 2, mo)
        || !Expect(s, pos, '/') || !ParseNumber(s, pos, 1, 2, d))
        return false;
    if (pos < s.size()) {
        if (!Expect(s, pos, ' ') || !ParseNumber(s, pos, 1, 2, h) || !Expect(s, pos, ':')
            || !ParseNumber(s, pos, 2, 2, mi))
            return false;
        if (pos < s.size() && (!Expect(s, pos, ':') || !ParseNumber(s, pos, 2, 2, sec)))
            return false;
    }
    if (pos != s.size())
        return false;
    value = COleDateTime(y, mo, d, h, mi, sec);
    return value.IsValid();
}

// Note texts end their lines in CR LF; the terminal uses LF.
std::string ToNoteLines(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

std::string ToTerminalLines(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i];
    }
    return out;
}

bool EndsWithNoCase(const std::string& path, const std::string& name)
{
    if (path.size() < name.size())
        return false;
    const std::size_t start = path.size() - name.size();
    if (start > 0 && path[start - 1] != '/')
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(path[start + i]))
            != std::tolower(static_cast<unsigned char>(name[i])))
            return false;
    }
    return true;
}

int Dump(const std::string& path)
{
    std::string bytes, error;
    if (!ReadWholeFile(path, bytes, error)) {
        PrintError(error);
        return kExitFailure;
    }
    std::string className = PeekStreamClass(bytes);
    if (className.empty())
        className = EndsWithNoCase(path, kStyleFileName) ? kStyleClass : kMemoClass;
    FileResult result;
    if (className == kStyleClass) {
        std::vector<CMemoStl> styles;
        result = ReadStyleStream(bytes, styles);
        Print(WriteJson(StyleDocument(styles)));
    } else {
        std::vector<CMemo> memos;
        result = ReadMemoStream(bytes, memos);
        Print(WriteJson(MemoDocument(memos)));
    }
    if (!result.ok) {
        PrintError(path + ": " + result.error + " (at byte offset " + std::to_string(result.offset) + ")");
        return kExitFailure;
    }
    return kExitOk;
}

int Load(const std::string& jsonPath, const std::string& outPath)
{
    std::string text, error;
    if (!ReadWholeFile(jsonPath, text, error)) {
        PrintError(error);
        return kExitFailure;
    }
    Json root;
    RecordDocument document;
    if (!ParseJson(text, root, error) || !DocumentFromJson(root, document, error)) {
        PrintError(jsonPath + ": " + error + "; " + outPath + " was not written");
        return kExitFailure;
    }
    std::string bytes;
    if (document.className == kStyleClass) {
        std::vector<const CMemoStl*> styles;
        for (const CMemoStl& style : document.styles)
            styles.push_back(&style);
        bytes = WriteStyleStream(styles);
    } else {
        std::vector<const CMemo*> memos;
        for (const CMemo& memo : document.memos)
            memos.push_back(&memo);
        bytes = WriteMemoStream(memos);
    }
    const FileResult result = WriteFileAtomically(outPath, bytes);
    if (!result.ok) {
        PrintError(outPath + ": " + result.error);
        return kExitFailure;
    }
    return kExitOk;
}

int Format(const std::string& format, const COleDateTime& at)
{
    Print(cp932::ToUtf8Unescaped(FormatWithCodes(at, cp932::FromUtf8Escaped(format))) + "\n");
    return kExitOk;
}

int Expand(const std::string& text, const COleDateTime& at)
{
    // The program's own store, so that both read every value alike.
    CQtSettingsStore store;
    if (store.Settings().status() == QSettings::AccessError) {
        PrintError("cannot read " + QFile::encodeName(store.Settings().fileName()).toStdString());
        return kExitFailure;
    }
    LoadSettings(store);
    const std::string input = ToNoteLines(cp932::FromUtf8Escaped(text));
    std::string out;
    if (!ExpandMacros(input, &out, at, CurrentMacroTexts()))
        out = input;
    Print(ToTerminalLines(cp932::ToUtf8Unescaped(out)) + "\n");
    return kExitOk;
}

int Holidays(int year)
{
    for (const Holiday& holiday : HolidaysOfYear(year)) {
        char date[16];
        std::snprintf(date, sizeof date, "%04d/%02d/%02d ", year, holiday.month, holiday.day);
        Print(date + cp932::ToUtf8Lossy(holiday.name) + "\n");
    }
    return kExitOk;
}

int Run(const Command& command, const std::vector<std::string>& args)
{
    std::vector<std::string> positionals;
    std::string at;
    bool haveAt = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.rfind("--", 0) != 0) {
            positionals.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            Print(std::string("Usage: fusenpad-tool ") + command.synopsis + "\n\n" + command.help);
            return kExitOk;
        } else if (command.takesAt && (arg == "--at" || arg.rfind("--at=", 0) == 0)) {
            if (haveAt)
                return UsageError(&command, "--at given twice");
            if (arg == "--at") {
                if (i + 1 >= args.size())
                    return UsageError(&command, "--at needs a time");
                at = args[++i];
            } else {
                at = arg.substr(5);
            }
            haveAt = true;
        } else {
            return UsageError(&command, "unknown option " + arg);
        }
    }
    if (positionals.size() != command.positionals)
        return UsageError(
            &command, positionals.size() < command.positionals ? "missing argument" : "too many arguments");
    for (const std::string& p : positionals) {
        if (!IsValidUtf8(p))
            return UsageError(&command, "argument is not UTF-8 text");
    }

    COleDateTime now;
    if (command.takesAt) {
        if (haveAt) {
            if (!ParseAt(at, now))
                return UsageError(&command, "--at: \"" + at + "\" is not a valid \"yyyy/mm/dd hh:mm:ss\"");
        } else {
            now = COleDateTime::GetCurrentTime();
        }
    }

    const std::string name = command.name;
    if (name == "dump")
        return Dump(positionals[0]);
    if (name == "load")
        return Load(positionals[0], positionals[1]);
    if (name == "format")
        return Format(positionals[0], now);
    if (name == "expand")
        return Expand(positionals[0], now);
    int year = 0;
    const std::string& y = positionals[0];
    const auto [end, ec] = std::from_chars(y.data(), y.data() + y.size(), year);
    if (y.empty() || ec != std::errc() || end != y.data() + y.size() || year < 100 || year > 9999)
        return UsageError(&command, "YEAR must be a number from 100 to 9999");
    return Holidays(year);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return UsageError(nullptr, "missing command");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        Print(kToolHelp);
        return kExitOk;
    }
    for (const Command& command : kCommands) {
        if (args[0] == command.name)
            return Run(command, std::vector<std::string>(args.begin() + 1, args.end()));
    }
    return UsageError(nullptr, "unknown command " + args[0]);
}
