// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpus of every fuzz target into the folder given, from the same small
// files the unit and tool tests use.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/CStyleList.h"
#include "model/MemoFile.h"
#include "text/Cp932.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

void Write(const fs::path& folder, const std::string& target, const std::vector<std::string>& seeds)
{
    fs::create_directories(folder / target);
    for (std::size_t i = 0; i < seeds.size(); ++i)
        std::ofstream(folder / target / ("seed-" + std::to_string(i)), std::ios::binary) << seeds[i];
}

// The hex dumps of tests/tool as bytes.
std::string FromHex(const fs::path& path)
{
    std::ifstream in(path);
    std::string bytes, digits;
    for (char c; in.get(c);)
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

std::string J(const char* utf8)
{
    return cp932::FromUtf8(utf8);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds CORPUS_FOLDER TESTS_TOOL_FOLDER\n");
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path tool = argv[2];

    CStyleList list;
    CMemo a, b;
    a.Copy(*list.PrepareNewMemo());
    a.m_pos = { 10, 20 };
    a.m_size = { 200, 150 };
    a.m_text = J("会議 {1997/06/05}\r\n{%H:%M}");
    b.Copy(a);
    b.m_text = std::string(300, 'x');
    const CMemoStl style = CMemoStl::BuiltInDefault();
    CMemoStl titled = style;
    titled.m_title = J("ﾃﾝﾌﾟﾚｰﾄ");
    titled.m_template = J("{%y/%m/%d}\r\n");
    Write(out, "fuzz_memo_file",
        { WriteMemoStream({}), WriteMemoStream({ &a }), WriteMemoStream({ &a, &b }),
            FromHex(tool / "two_notes.hex") });
    // Notes in the base, here and there (the high bits), from a pool of places and texts.
    Write(out, "fuzz_merge", { "\xC0\xC4\x01\x45\x81\x86", "\xC0\x40\x80\x05\x75\x89" });
    Write(out, "fuzz_style_file",
        { WriteStyleStream({ &style }), WriteStyleStream({ &style, &titled }),
            FromHex(tool / "default_style.hex") });
    Write(out, "fuzz_date_parser",
        { "1997/06/05", " 97/6/5 ", "1997-06-05 18:00", "2000/02/29 12:00:59", J("1997年6月5日 9時05分"),
            J("　1997/6/5\t23:59"), "0100/01/01", "9999/12/31 23:59:59" });
    // The providers take numbers from the end and strings from the front, cut at a backslash
    // followed by another byte.
    const std::string day(9, '\0');
    Write(out, "fuzz_date_format",
        { "%y/%m/%d %a %H:%M"s + day, "%#m/%#d"s + day, "%Y/%m/%d %#H:%M"s + day, "%c %x %X %j %U %W"s + day,
            J("平成%e年 %v曜 %A %B %p %z %%") + day });
    const std::string templates = J("あと@日") + "\\ " + J("当日") + "\\ " + J("@日経過") + "\\ ";
    Write(out, "fuzz_macros",
        { templates + J("会議 {1997/06/05} {1997/05/30} {1997/06/01}") + day,
            "\x83\\ \x83{%d}\\ }{\\ }{{%d}}{%d}"s + day, templates + "{%H:%M} ({%#m/%#d}) a}b{c} x{"s + day,
            templates + J("{1997/05/31 18:00}{ボ}{マ}") + day });
    Write(out, "fuzz_phrases",
        { J("// comment\r\nお世話になっております。\r\n\r\n{%Y/%m/%d}<<<今日\r\n一行目\\n二行目\n"),
            J("only<<<\n<<<label\nボ<<<マ\\n") });
    Write(out, "fuzz_cp932",
        { J("ﾃﾞﾌｫﾙﾄ ＭＳ Ｐゴシック 髙﨑 ①"), std::string("\x83\x7b\x83\x7d\x81", 5), "plain ascii \r\n",
            std::string("\xfc\xfc\xa0\xe0\x40", 5) });
    Write(out, "fuzz_charref",
        { "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 &#x41; &#x", "caf&#xE9; &#x20AC; &#x26;#x41; &#x1F600;",
            J("〜−‖—¢£¬ 髙﨑") + "&#x26;#x26;#x&#x20ac;&#x020AC;\x81&#xD800;" });
    return 0;
}
