// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/CStyleList.h"
#include "model/MemoFile.h"
#include "model/Settings.h"
#include "text/DateMacros.h"

namespace fs = std::filesystem;

namespace {

// Times loading and saving a memo file and expanding date macros, using Google Benchmark. The two
// file benchmarks build the same set of notes, hand them to SaveMemos as a list and work in a
// temporary folder that is removed when the function returns. The two macro benchmarks differ only
// in their text and share one timed loop. Notes, folder and text are prepared before the loops, so
// they stay out of the measured time.
constexpr int kNotes = 10000;

// Ten thousand notes of a few lines each, made from the default style.
std::vector<CMemo> MakeNotes()
{
    CStyleList styles;
    std::vector<CMemo> notes(kNotes);
    for (int i = 0; i < kNotes; ++i) {
        notes[i].Copy(*styles.PrepareNewMemo());
        // Note 1234 lands at (234, 123): x wraps every 1000 notes while y grows by one every 10.
        notes[i].m_pos = { i % 1000, i / 10 };
        notes[i].m_size = { 180, 120 };
        notes[i].m_text
            = "Note " + std::to_string(i) + "\r\n\x89\xEF\x8B\x63 {2030/01/01}\r\nsecond line of text";
    }
    return notes;
}

// The list is given the addresses of the vector's elements, so the vector must outlive it and must
// not be resized meanwhile.
CMemoList ListOf(std::vector<CMemo>& notes)
{
    CMemoList list;
    for (CMemo& note : notes)
        list.AddTail(&note);
    return list;
}

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "fusenpad_bench.XXXXXX").string();
        // mkdtemp replaces the X's in place, so the pattern is the real path afterwards. On
        // failure m_path stays empty, which tells the destructor that there is nothing to remove.
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~TempFolder()
    {
        if (!m_path.empty())
            fs::remove_all(m_path);
    }
    std::string File(const char* name) const { return (m_path / name).string(); }

private:
    fs::path m_path;
};

void BM_LoadMemos(benchmark::State& state)
{
    TempFolder folder;
    std::vector<CMemo> notes = MakeNotes();
    const CMemoList list = ListOf(notes);
    const std::string path = folder.File(kMemoFileName);
    // Written once, untimed; every pass of the loop then reads this same file.
    if (!SaveMemos(path, list).ok) {
        state.SkipWithError("cannot write the memo file");
        return;
    }
    for (auto _ : state) {
        // A new vector for each pass, so allocating and freeing the records is part of the
        // measured time.
        std::vector<CMemo> records;
        const FileResult result = LoadMemos(path, records);
        if (!result.ok || records.size() != notes.size()) {
            state.SkipWithError("memo file did not read back");
            return;
        }
        benchmark::DoNotOptimize(records.data());
    }
    // Gives a rate in notes: 50 passes count as 500000 items.
    state.SetItemsProcessed(state.iterations() * kNotes);
}
BENCHMARK(BM_LoadMemos)->Unit(benchmark::kMillisecond);

void BM_SaveMemos(benchmark::State& state)
{
    TempFolder folder;
    std::vector<CMemo> notes = MakeNotes();
    const CMemoList list = ListOf(notes);
    const std::string path = folder.File(kMemoFileName);
    for (auto _ : state) {
        if (!SaveMemos(path, list).ok) {
            state.SkipWithError("cannot write the memo file");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kNotes);
}
BENCHMARK(BM_SaveMemos)->Unit(benchmark::kMillisecond);

void ExpandRepeatedly(benchmark::State& state, const std::string& text)
{
    // A fixed time keeps the expanded text the same from run to run.
    const COleDateTime now(2024, 6, 1, 9, 5, 0);
    const MacroTexts texts = CurrentMacroTexts();
    std::string out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExpandMacros(text, &out, now, texts));
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_ExpandMacros(benchmark::State& state)
{
    const std::string text = "{%Y/%m/%d} {%H:%M:%S} {1997/06/05} {2030/12/31} {1990/01/01}\r\n"
                             "{%#m/%#d} {%a} {%y-%m-%d %H:%M} {2000/02/29 12:00} {%j}";
    ExpandRepeatedly(state, text);
}
BENCHMARK(BM_ExpandMacros)->Unit(benchmark::kMicrosecond);

// A 1 MB note with 1000 "{%c}" spread through it: the cost must follow the text's length, not
// its length times the number of macros.
void BM_ExpandMacrosLargeText(benchmark::State& state)
{
    std::string text;
    const std::string filler(1000, 'a');
    for (int i = 0; i < 1000; ++i)
        text += filler + "{%c}";
    ExpandRepeatedly(state, text);
    // Each pass counts 1004000 bytes, 1000 blocks of 1000 filler characters and a 4-character
    // macro.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ExpandMacrosLargeText)->Unit(benchmark::kMillisecond);

} // namespace
