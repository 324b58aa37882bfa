// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStringDecoder>

#include "Json.h"
#include "RecordJson.h"
#include "ToolText.h"
#include "model/MemoFile.h"
#include "model/Settings.h"
#include "platform/CoreTexts.h"
#include "platform/Translations.h"
#include "settings/CQtSettingsStore.h"
#include "text/CharRef.h"
#include "text/Cp932.h"
#include "text/DateFormat.h"
#include "text/DateMacros.h"
#include "text/JapaneseHolidays.h"

namespace {

// kToolHelp states these three values to the user, so a change here needs one there as well.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// The macro only marks the text for extraction; the lookup happens when ToolText gets it, after
// main has installed the translators.
const char kToolHelp[] = QT_TRANSLATE_NOOP("Tool", R"(使い方: fusenpad-tool COMMAND [ARGS]

Fusenpad97 のメモファイルとスタイルファイルを調べて変換し、日付の書式を試します。
コマンドラインと出力の文字は UTF-8 です。

コマンド:
  dump FILE                 メモまたはスタイルのファイルを JSON で表示する
  load JSON OUT             その JSON からメモまたはスタイルのファイルを書く
  format FORMAT [--at T]    タイムスタンプのコードで日付を書式化する
  expand TEXT [--at T]      メモの文字の日付マクロを展開する
  holidays YEAR             その年の国民の祝日を一覧する

コマンドの詳細は 'fusenpad-tool COMMAND --help' で表示します。
終了ステータス: 成功は 0、失敗は 1、使い方の誤りは 2。
)");

// Run takes the argument count and the --at permission from this row but picks the handler by
// comparing name, so a new row also needs a branch in Run.
struct Command {
    const char* name;
    const char* synopsis;
    const char* help;
    // The exact number of arguments that are not options; Run rejects fewer as well as more.
    std::size_t positionals;
    bool takesAt;
};

const Command kCommands[] = {
    { "dump", "dump FILE",
        QT_TRANSLATE_NOOP("Tool", R"(メモファイル (Fusenpad.dat) またはスタイルファイル (MemoStyl.dat) FILE を JSON
{"class": "CMemo" | "CMemoStl", "objects": [...]} で表示します。レコード一つに
オブジェクト一つ、フィールドは名前付きです。日付は {"status": n, "days": x} です。
UTF-8 で表せないバイト (不正な CP932、フェイス名の終端の後のバイト) は同じキーに
"Hex" を付けたキーで 16 進でも出します。レコードのないファイルにはクラス名が
ありません。MemoStyl.dat という名前ならスタイルファイル、それ以外はメモファイルと
して表示します。
壊れたファイル: 全体を読めたレコードを表示し、理由とバイト位置を標準エラーに出して
終了ステータス 1 で終わります。
)"),
        1, false },
    { "load", "load JSON OUT",
        QT_TRANSLATE_NOOP("Tool", R"('dump' が表示する形の JSON からバイナリファイル OUT を書きます (JSON に '-' を
指定すると標準入力)。"...Hex" のキーは隣の文字より優先します。OUT は JSON 全体が
正しいときだけ一度に置き換えます。それ以外は問題を示し、OUT には触れず、終了
ステータス 1 で終わります。
)"),
        2, false },
    { "format", "format FORMAT [--at \"yyyy/mm/dd hh:mm:ss\"]",
        QT_TRANSLATE_NOOP("Tool", R"(FORMAT を指定の時刻 (既定は現在) で展開して表示します。プログラム独自のコード
%v (曜日の漢字)、%e (1989 年から数えた年)、%E、%K、%J (その時の元号の名前、年、
頭文字) と、'#' フラグ付きも含む strftime と同様のコードが使えます。
書式化だけを行います。タイムスタンプのボタンは FORMAT を波括弧で囲んでメモの
マクロとして展開するので、日付と読める FORMAT は日数になり、中の波括弧はそこで
マクロを終えます。その結果は 'fusenpad-tool expand "{FORMAT}"' で表示します。
)"),
        1, true },
    { "expand", "expand TEXT [--at \"yyyy/mm/dd hh:mm:ss\"]",
        QT_TRANSLATE_NOOP("Tool", R"(TEXT の波括弧のマクロを指定の時刻 (既定は現在) でメモと同じように展開して表示
します。{yyyy/mm/dd} は $XDG_CONFIG_HOME/Orven/Fusenpad97.ini (既定は ~/.config、
ファイルがなければ既定値) の Rest、Today、Pass の設定に従った日数の表現に、
それ以外の {...} はその書式の時刻になります。
)"),
        1, true },
    { "holidays", "holidays YEAR",
        QT_TRANSLATE_NOOP("Tool", R"(YEAR (100 から 9999) の日本の国民の祝日を 1 行に一つ "yyyy/mm/dd 名前" で表示
します。振替休日と国民の休日も含みます。
)"),
        1, false },
};

// A text from the core in the user's language.
std::string CoreText(const std::string& text)
{
    return TranslateCoreText(text).toStdString();
}

// Well-formed UTF-8 only: the arguments become CP932 texts.
bool IsValidUtf8(const std::string& text)
{
    // Stateless makes a sequence cut off at the end of the text an error; otherwise the decoder
    // would hold it back and wait for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() returns a lazy result, and the conversion to QString is what runs it. Without that,
    // hasError() would be asked before any byte had been looked at.
    static_cast<void>(
        QString(decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())))));
    return !decoder.hasError();
}

void Print(const std::string& text)
{
    // Written by length, so a NUL byte inside the text does not cut the output short.
    std::fwrite(text.data(), 1, text.size(), stdout);
}
void PrintError(const std::string& text)
{
    const std::string line = "fusenpad-tool: " + text + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// Returns the usage exit status so that callers can report and leave in one statement. A null
// command means that none was recognised, and the hint then points to the general help.
int UsageError(const Command* command, const std::string& message)
{
    PrintError(message);
    if (command) {
        const std::string usage = ToolText(QT_TRANSLATE_NOOP("Tool", "使い方: fusenpad-tool %1\n"), { command->synopsis })
            + ToolText(QT_TRANSLATE_NOOP("Tool", "詳しくは 'fusenpad-tool %1 --help' を実行してください。\n"),
                { command->name });
        std::fputs(usage.c_str(), stderr);
    } else {
        std::fputs(ToolText(QT_TRANSLATE_NOOP("Tool", "詳しくは 'fusenpad-tool --help' を実行してください。\n")).c_str(), stderr);
    }
    return kExitUsage;
}

// A path of "-" reads standard input, for Dump as well as Load. bytes is set only on success and
// error only on failure.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error)
{
    std::ostringstream content;
    if (path == "-") {
        content << std::cin.rdbuf();
    } else {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = ToolText(QT_TRANSLATE_NOOP("Tool", "%1 を開けません: %2"), { path, std::strerror(errno) });
            return false;
        }
        content << in.rdbuf();
        if (in.bad()) {
            error = ToolText(QT_TRANSLATE_NOOP("Tool", "%1 を読めません"), { path });
            return false;
        }
    }
    bytes = content.str();
    return true;
}

// Takes at most maxDigits digits from pos on and leaves pos behind them; a surplus digit stays for
// the caller's next step to reject. On failure value is untouched, but pos may have moved.
bool ParseNumber(
    const std::string& s, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits, int& value)
{
    const std::size_t start = pos;
    // The cast matters: isdigit is undefined for the negative values that bytes above 0x7F have
    // where char is signed.
    while (pos < s.size() && pos - start < maxDigits && std::isdigit(static_cast<unsigned char>(s[pos])))
        ++pos;
    if (pos - start < minDigits)
        return false;
    // The conversion result needs no check, since the span holds only digits and the callers allow
    // at most four, which fits an int.
    std::from_chars(s.data() + start, s.data() + pos, value);
    return true;
}

// Steps over c only when it is there; on a mismatch pos stays put.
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
    // "2024/1/5 9:05" gives y 2024, mo 1, d 5, h 9, mi 5 and leaves sec at 0. "9:5" fails, because
    // minutes and seconds need two digits while month, day and hour may have one.
    std::size_t pos = 0;
    int y, mo, d, h = 0, mi = 0, sec = 0;
    if (!ParseNumber(s, pos, 3, 4, y) || !Expect(s, pos, '/') || !ParseNumber(s, pos, 1, 2, mo)
        || !Expect(s, pos, '/') || !ParseNumber(s, pos, 1, 2, d))
        return false;
    // The time is optional as a whole: once anything follows the day, a space, hour and minute
    // must all be there, and only the seconds may be missing.
    if (pos < s.size()) {
        if (!Expect(s, pos, ' ') || !ParseNumber(s, pos, 1, 2, h) || !Expect(s, pos, ':')
            || !ParseNumber(s, pos, 2, 2, mi))
            return false;
        if (pos < s.size() && (!Expect(s, pos, ':') || !ParseNumber(s, pos, 2, 2, sec)))
            return false;
    }
    // Catches leftovers such as the last digit of "9:05:001", where the seconds stop after "00".
    if (pos != s.size())
        return false;
    // The parsing above checks digit counts, not ranges; a month of 13 gets this far and is left
    // to IsValid. value is overwritten even when the answer is false.
    value = COleDateTime(y, mo, d, h, mi, sec);
    return value.IsValid();
}

// Note texts end their lines in CR LF; the terminal uses LF.
std::string ToNoteLines(const std::string& text)
{
    // Only a bare LF gets a CR, so text that already has CR LF is not doubled: "a\nb\r\nc" becomes
    // "a\r\nb\r\nc".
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
    // Drops a CR only directly before an LF; a lone CR is kept, so "a\r\nb\rc" becomes "a\nb\rc".
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i];
    }
    return out;
}

// Matches name as the whole last path component: for "a.dat", "dir/A.DAT" fits, but "ba.dat" does
// not, as the character before the match is not a slash.
bool EndsWithNoCase(const std::string& path, const std::string& name)
{
    // Must come before the subtraction below, which would wrap around for a path shorter than
    // name.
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
    // The class named in the data wins over the file name, which decides only when the stream
    // names no class, as with a file that has no records.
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
    // Tested only after printing, so the records that the reader did deliver reach standard output
    // even when it failed; the reason and offset go to standard error.
    if (!result.ok) {
        PrintError(ToolText(QT_TRANSLATE_NOOP("Tool", "%1: %2 (%3 バイト目)"),
            { path, CoreText(result.error), std::to_string(result.offset) }));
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
    // The order counts: DocumentFromJson needs the root that ParseJson fills. Either one leaves
    // its message in error, and returning here means that outPath has not been touched yet.
    if (!ParseJson(text, root, error) || !DocumentFromJson(root, document, error)) {
        PrintError(ToolText(QT_TRANSLATE_NOOP("Tool", "%1: %2; %3 は書きませんでした"), { jsonPath, error, outPath }));
        return kExitFailure;
    }
    std::string bytes;
    if (document.className == kStyleClass) {
        // The pointers refer to elements of document, which must stay alive and unresized until
        // the stream is written.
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
    // The complete stream is built in memory before the output file comes into play.
    const FileResult result = WriteFileAtomically(outPath, bytes);
    if (!result.ok) {
        PrintError(outPath + ": " + CoreText(result.error));
        return kExitFailure;
    }
    return kExitOk;
}

// Formatting works on CP932 text, so the argument is converted on the way in and the result on the
// way out. Unlike Expand, this reads no settings.
int Format(const std::string& format, const COleDateTime& at)
{
    Print(cp932::ToUtf8Unescaped(FormatWithCodes(at, cp932::FromUtf8Escaped(format))) + "\n");
    return kExitOk;
}

int Expand(const std::string& text, const COleDateTime& at)
{
    // The program's own store, so that both read every value alike.
    CQtSettingsStore store;
    // Checked before loading, so that a settings file that cannot be accessed ends the run instead
    // of passing for one with default values. Other statuses go on.
    if (store.Settings().status() == QSettings::AccessError) {
        PrintError(ToolText(QT_TRANSLATE_NOOP("Tool", "%1 を読めません"),
            { QFile::encodeName(store.Settings().fileName()).toStdString() }));
        return kExitFailure;
    }
    // Has to run before CurrentMacroTexts, whose day-count wording follows the settings.
    LoadSettings(store);
    // Scanning for line ends byte by byte works on CP932 too, since the second byte of a
    // double-byte character is never CR or LF.
    const std::string input = ToNoteLines(cp932::FromUtf8Escaped(text));
    std::string out;
    // When ExpandMacros returns false, whatever is in out is replaced by the input, so the text is
    // printed unexpanded.
    if (!ExpandMacros(input, &out, at, CurrentMacroTexts()))
        out = input;
    Print(ToTerminalLines(cp932::ToUtf8Unescaped(out)) + "\n");
    return kExitOk;
}

int Holidays(int year)
{
    for (const Holiday& holiday : HolidaysOfYear(year)) {
        // "2024/01/01 " takes 11 characters and the terminating NUL; Run admits only years up to
        // 9999, so 16 bytes are enough.
        char date[16];
        std::snprintf(date, sizeof date, "%04d/%02d/%02d ", year, holiday.month, holiday.day);
        Print(date + cp932::ToUtf8Lossy(holiday.name) + "\n");
    }
    return kExitOk;
}

// Sorts the arguments into options and positionals, which may be mixed, and makes the usage checks
// before calling a handler, so a usage error never reads or writes a file.
int Run(const Command& command, const std::vector<std::string>& args)
{
    std::vector<std::string> positionals;
    std::string at;
    bool haveAt = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // rfind with position 0 is a prefix test. A single "-" does not match "--" and stays a
        // positional, which is how it reaches ReadWholeFile as standard input.
        if (optionsEnded || arg.rfind("--", 0) != 0) {
            positionals.push_back(arg);
        } else if (arg == "--") {
            // Lets a FORMAT or TEXT that itself begins with "--" be passed.
            optionsEnded = true;
        } else if (arg == "--help") {
            // Answers at once, before the count check below, so help works without the command's
            // arguments.
            Print(ToolText(QT_TRANSLATE_NOOP("Tool", "使い方: fusenpad-tool %1\n"), { command.synopsis }) + "\n"
                + ToolText(command.help));
            // For a command without takesAt, --at falls through to the unknown-option error.
            return kExitOk;
        } else if (command.takesAt && (arg == "--at" || arg.rfind("--at=", 0) == 0)) {
            if (haveAt)
                return UsageError(&command, ToolText(QT_TRANSLATE_NOOP("Tool", "--at が二度指定されています")));
            if (arg == "--at") {
                if (i + 1 >= args.size())
                    return UsageError(&command, ToolText(QT_TRANSLATE_NOOP("Tool", "--at には時刻を指定してください")));
                // The increment consumes the value, so the loop does not see it again as an
                // argument of its own.
                at = args[++i];
            } else {
                // 5 is the length of "--at=": "--at=2024/1/5" leaves "2024/1/5".
                at = arg.substr(5);
            }
            // A separate flag, because "--at=" gives an empty string that must still count as
            // given; ParseAt then rejects it instead of the current time being used.
            haveAt = true;
        } else {
            return UsageError(&command, ToolText(QT_TRANSLATE_NOOP("Tool", "不明なオプション %1"), { arg }));
        }
    }
    if (positionals.size() != command.positionals)
        return UsageError(
            &command, ToolText(positionals.size() < command.positionals ? QT_TRANSLATE_NOOP("Tool", "引数が足りません")
                                                           : QT_TRANSLATE_NOOP("Tool", "引数が多すぎます")));
    // This holds for file paths too, not only for the texts that are converted.
    for (const std::string& p : positionals) {
        if (!IsValidUtf8(p))
            return UsageError(&command, ToolText(QT_TRANSLATE_NOOP("Tool", "引数が UTF-8 の文字ではありません")));
    }

    COleDateTime now;
    if (command.takesAt) {
        if (haveAt) {
            if (!ParseAt(at, now))
                return UsageError(
                    &command, ToolText(QT_TRANSLATE_NOOP("Tool", "--at: \"%1\" は正しい \"yyyy/mm/dd hh:mm:ss\" ではありません"), { at }));
        } else {
            now = COleDateTime::GetCurrentTime();
        }
    }

    // A std::string makes the comparisons below compare characters, not pointers.
    const std::string name = command.name;
    if (name == "dump")
        return Dump(positionals[0]);
    if (name == "load")
        return Load(positionals[0], positionals[1]);
    if (name == "format")
        return Format(positionals[0], now);
    if (name == "expand")
        return Expand(positionals[0], now);
    // Whatever matched no name above ends up here, so the rest of the function is the holidays
    // command.
    int year = 0;
    const std::string& y = positionals[0];
    // from_chars stops at the first character that does not fit, so "2024x" is caught by comparing
    // end. It accepts a minus sign, which the lower bound of 100 rules out, and reports overflow
    // through ec.
    const auto [end, ec] = std::from_chars(y.data(), y.data() + y.size(), year);
    if (y.empty() || ec != std::errc() || end != y.data() + y.size() || year < 100 || year > 9999)
        return UsageError(&command, ToolText(QT_TRANSLATE_NOOP("Tool", "YEAR は 100 から 9999 の数にしてください")));
    return Holidays(year);
}

} // namespace

int main(int argc, char** argv)
{
    // Copied before QCoreApplication is constructed, because it may remove arguments that it
    // handles itself from argv.
    std::vector<std::string> args(argv + 1, argv + argc);
    QCoreApplication app(argc, argv);
    // Needs the application object above and must precede the first ToolText call, or messages
    // would come out untranslated.
    InstallTranslators(UiLanguage());
    if (args.empty())
        return UsageError(nullptr, ToolText(QT_TRANSLATE_NOOP("Tool", "コマンドがありません")));
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        Print(ToolText(kToolHelp));
        return kExitOk;
    }
    // Names must match exactly, including case; Run gets only the arguments after the name.
    for (const Command& command : kCommands) {
        if (args[0] == command.name)
            return Run(command, std::vector<std::string>(args.begin() + 1, args.end()));
    }
    return UsageError(nullptr, ToolText(QT_TRANSLATE_NOOP("Tool", "不明なコマンド %1"), { args[0] }));
}
