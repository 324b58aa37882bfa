// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/CMemo.h"
#include "model/CMemoList.h"
#include "model/CStyleList.h"
#include "model/Settings.h"

namespace {

// Tests what happens to a note record as it is copied, counted in a list, turned into a style and
// displayed. Font and Note build one sample note from which several tests start. The style tests
// follow the path from note to style with AddStyle and back to a new note with PrepareNewMemo,
// which goes by the head of the list. The last two tests depend on the current time and on static
// settings, so their fixture fixes both and puts them back afterwards.
LOGFONT Font(std::int32_t height, const char* face)
{
    LOGFONT font;
    font.lfHeight = height;
    std::strncpy(font.lfFaceName, face, sizeof font.lfFaceName - 1);
    return font;
}

CMemo Note()
{
    CMemo memo;
    memo.m_pos = { 10, 20 };
    memo.m_size = { 300, 200 };
    memo.m_frameStyle = 5;
    memo.m_secret = 1;
    memo.m_alarm = 1;
    memo.m_autoSize = 0;
    memo.m_locked = 1;
    memo.m_zOrder = 1;
    memo.m_spacing = { 4, -3 };
    memo.m_textColor = RGB(255, 0, 0);
    memo.m_scheduled = COleDateTime(40000.5);
    memo.m_updated = COleDateTime(39000.25);
    memo.m_text = "text";
    memo.m_displayText = "shown";
    memo.SetBackColor(RGB(0, 255, 0));
    memo.SetFont(Font(-12, "Face"));
    return memo;
}

TEST(MemoRecord, CopyIsIndependent)
{
    CMemo source = Note();
    CMemo copy;
    // Copy leaves the target's own display text alone, so this value must still be there after the
    // call.
    copy.m_displayText = "mine";
    copy.Copy(source);

    EXPECT_EQ(copy.m_pos, source.m_pos);
    EXPECT_EQ(copy.m_size, source.m_size);
    EXPECT_EQ(copy.m_frameStyle, 5);
    EXPECT_EQ(copy.m_secret, 1);
    EXPECT_EQ(copy.m_alarm, 1);
    EXPECT_EQ(copy.m_locked, 1);
    EXPECT_EQ(copy.m_zOrder, 1);
    EXPECT_EQ(copy.m_spacing, source.m_spacing);
    EXPECT_EQ(copy.m_textColor, source.m_textColor);
    EXPECT_EQ(copy.m_scheduled, source.m_scheduled);
    EXPECT_EQ(copy.m_updated, source.m_updated);
    EXPECT_EQ(copy.m_text, "text");
    EXPECT_EQ(copy.m_displayText, "mine");
    EXPECT_EQ(copy.GetBackColor(), RGB(0, 255, 0));
    EXPECT_EQ(copy.GetLogFont(), source.GetLogFont());

    // Changing colour and font on the copy must leave the source as it was, which would fail if
    // both records shared one style object.
    copy.SetBackColor(RGB(1, 1, 1));
    copy.SetFont(Font(-30, "Other"));
    EXPECT_EQ(source.GetBackColor(), RGB(0, 255, 0));
    EXPECT_EQ(source.GetLogFont().lfHeight, -12);
    EXPECT_STREQ(source.GetLogFont().lfFaceName, "Face");

    source.Copy(source);
    EXPECT_EQ(source.GetLogFont().lfHeight, -12);
    EXPECT_EQ(source.m_text, "text");
}

// CountMemos takes three filters in the order hidden, secret, locked: -1 ignores the property and
// 1 asks for it set; 0, tried here for hidden, asks for it clear.
TEST(MemoRecord, CountMemosFiltersByHiddenSecretAndLocked)
{
    CMemo a = Note(), b = Note(), c = Note();
    b.m_secret = 0;
    c.m_locked = 7; // any non-zero value counts as set
    // The list keeps the addresses of these locals, as the check of begin() shows, so they must
    // outlive it.
    CMemoList list;
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&c);
    EXPECT_EQ(list.CountMemos(-1, -1, -1), 3);
    EXPECT_EQ(list.CountMemos(1, -1, -1), 3); // no windows without a query: all hidden
    EXPECT_EQ(list.CountMemos(1, 1, -1), 2);
    EXPECT_EQ(list.CountMemos(-1, -1, 1), 3);

    // With this query b alone is hidden, so hidden notes count 1, and shown notes that are secret
    // are a and c, which makes 2.
    CMemoList::SetHiddenQuery([](const CMemo* memo) { return memo->m_secret == 0; });
    EXPECT_EQ(list.CountMemos(1, -1, -1), 1);
    EXPECT_EQ(list.CountMemos(0, 1, -1), 2);
    // The query is static, so left in place it would also decide the counts of later tests in this
    // process.
    CMemoList::SetHiddenQuery(nullptr);

    list.Remove(&b);
    list.Remove(&b);
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(*list.begin(), &a);
}

TEST(StyleList, NewNoteFromTheBuiltInDefaultLeavesTheListEmpty)
{
    CStyleList list;
    const CMemo* memo = list.PrepareNewMemo();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(memo->m_pos, (CPoint { 0, 0 }));
    EXPECT_EQ(memo->m_size, (CSize { 1, 1 }));
    EXPECT_EQ(memo->m_frameStyle, 0);
    EXPECT_EQ(memo->m_autoSize, 1);
    EXPECT_EQ(memo->m_spacing, (CPoint { 1, 1 }));
    EXPECT_EQ(memo->m_textColor, RGB(0, 0, 0));
    EXPECT_EQ(memo->GetBackColor(), RGB(128, 128, 128));
    EXPECT_EQ(memo->m_text, "");
    EXPECT_EQ(memo->m_secret | memo->m_alarm | memo->m_locked | memo->m_zOrder, 0);
    EXPECT_EQ(memo->m_scheduled, g_neverDate);
    EXPECT_EQ(memo->m_updated, g_earliestDate);

    LOGFONT expected;
    expected.lfHeight = -15;
    expected.lfCharSet = 128;
    // Exactly 15 bytes go in, without a terminator. The memcmp below covers the whole structure,
    // so the remaining bytes and fields must match a default-constructed LOGFONT too.
    std::memcpy(expected.lfFaceName, "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E", 15);
    EXPECT_EQ(std::memcmp(&memo->GetLogFont(), &expected, sizeof expected), 0);
    EXPECT_EQ(CMemoStl::BuiltInDefault().m_title, "\xC3\xDE\xCC\xAB\xD9\xC4");
}

TEST(StyleList, AddStyleAndTheDefaultOfTheNextNote)
{
    CStyleList list;
    CMemo note = Note();
    note.m_autoSize = 1;
    note.m_text = "body";

    // In an empty list the style becomes the head even with false as last argument. The note's
    // text "body" does not become its template.
    CMemoStl* tail = list.AddStyle(note, "tail", false, false);
    EXPECT_EQ(list.GetHead(), tail);
    EXPECT_EQ(tail->m_autoSize, 0); // from the argument, not the note
    EXPECT_EQ(tail->m_template, "");
    EXPECT_EQ(tail->m_title, "tail");
    EXPECT_EQ(tail->m_backColor, RGB(0, 255, 0));
    EXPECT_EQ(tail->m_logFont, note.GetLogFont());
    EXPECT_EQ(tail->m_size, note.m_size);
    EXPECT_EQ(tail->m_spacing, note.m_spacing);

    tail->m_template = "Dear @,";
    // The head's template becomes the text of the new note, while position and secret flag start
    // at 0. The same object is returned and refilled by later calls, so the checks on fresh must
    // come before the next one.
    CMemo* fresh = list.PrepareNewMemo();
    EXPECT_EQ(fresh->m_text, "Dear @,");
    EXPECT_EQ(fresh->m_size, note.m_size);
    EXPECT_EQ(fresh->m_frameStyle, 5);
    EXPECT_EQ(fresh->m_autoSize, 0);
    EXPECT_EQ(fresh->m_pos, (CPoint { 0, 0 }));
    EXPECT_EQ(fresh->m_secret, 0);

    CMemo other = Note();
    other.SetBackColor(RGB(9, 9, 9));
    // With false as last argument the style goes behind the head, so the next note keeps its
    // colour; true, used further down, puts the style in front.
    list.AddStyle(other, "not default", true, false);
    EXPECT_EQ(list.PrepareNewMemo()->GetBackColor(), RGB(0, 255, 0));

    // A style made from a note made from a templated style has an empty template.
    CMemoStl* head = list.AddStyle(*list.PrepareNewMemo(), "head", true, true);
    EXPECT_EQ(list.GetHead(), head);
    EXPECT_EQ(head->m_template, "");
    head->m_backColor = RGB(7, 7, 7);
    EXPECT_EQ(list.PrepareNewMemo()->GetBackColor(), RGB(7, 7, 7));
    EXPECT_EQ(list.PrepareNewMemo(), fresh); // one prototype, kept in the list
    EXPECT_EQ(list.GetCount(), 3u);
}

TEST(StyleList, DeleteMoveAndIndex)
{
    CStyleList list;
    CMemoStl* a = list.AddTail(std::make_unique<CMemoStl>());
    CMemoStl* b = list.AddTail(std::make_unique<CMemoStl>());
    CMemoStl* c = list.AddTail(std::make_unique<CMemoStl>());
    EXPECT_EQ(list.GetAt(0), a);
    EXPECT_EQ(list.GetAt(2), c);
    EXPECT_EQ(list.GetAt(3), nullptr);

    // The index is the place in the finished order: a, b, c becomes b, c, a, and moving a to 0
    // restores a, b, c.
    list.MoveTo(a, 2);
    EXPECT_EQ(list.GetAt(0), b);
    EXPECT_EQ(list.GetAt(2), a);
    list.MoveTo(a, 0);
    EXPECT_EQ(list.GetHead(), a);
    list.MoveTo(c, 99);
    EXPECT_EQ(list.GetAt(2), c);

    CMemoStl foreign;
    list.MoveTo(&foreign, 0);
    list.DeleteStyle(&foreign); // not in the list: nothing happens, nothing is freed
    list.DeleteStyle(nullptr);
    EXPECT_EQ(list.GetCount(), 3u);
    EXPECT_EQ(list.GetHead(), a);

    list.DeleteStyle(b);
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetAt(0), a);
    EXPECT_EQ(list.GetAt(1), c);
}

// Fixes the clock at 1997-06-01 09:05:00 and the three day-count texts. Both are static state
// shared with other tests, so TearDown restores the saved texts and removes the test clock.
class MemoClock : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_rest = Settings::Rest;
        m_today = Settings::Today;
        m_pass = Settings::Pass;
        Settings::Rest = "\x82\xA0\x82\xC6@\x93\xFA"; // "あと@日"
        Settings::Today = "\x93\x96\x93\xFA"; // "当日"
        Settings::Pass = "@\x93\xFA\x8C\x6F\x89\xDF"; // "@日経過"
        COleDateTime::SetClockForTesting([] { return COleDateTime(1997, 6, 1, 9, 5, 0); });
    }
    void TearDown() override
    {
        COleDateTime::SetClockForTesting({});
        Settings::Rest = m_rest;
        Settings::Today = m_today;
        Settings::Pass = m_pass;
    }
    std::string m_rest, m_today, m_pass;
};

TEST_F(MemoClock, DisplayTextExpandsTheMacrosAtTheCurrentTime)
{
    CMemo memo = Note();
    memo.m_text = "x{1997/06/05}";
    // From 1 June to 5 June is 4 days, which replaces the "@" of the Rest text. The literal is
    // split because a hex escape takes in every hex digit after it, so "\xC6" directly followed by
    // 4 would be one longer escape.
    EXPECT_EQ(memo.GetDisplayText(),
        "x\x82\xA0\x82\xC6"
        "4\x93\xFA");
    EXPECT_EQ(memo.m_displayText,
        "x\x82\xA0\x82\xC6"
        "4\x93\xFA");
    EXPECT_EQ(memo.m_text, "x{1997/06/05}");
}

TEST_F(MemoClock, NeedsTimerForMacrosAndComingSchedules)
{
    const COleDateTime now(1997, 6, 1, 9, 5, 0);
    CMemo memo = Note();
    memo.m_text = "plain";
    memo.m_scheduled = g_neverDate;
    EXPECT_FALSE(memo.NeedsTimer());
    // A schedule one second before the clock is past and needs no timer, but one equal to the
    // clock still does.
    memo.m_scheduled = COleDateTime(1997, 6, 1, 9, 4, 59);
    EXPECT_FALSE(memo.NeedsTimer());
    memo.m_scheduled = now;
    EXPECT_TRUE(memo.NeedsTimer());
    memo.m_scheduled = g_neverDate;
    memo.m_text = "a}b{c} {}";
    EXPECT_FALSE(memo.NeedsTimer());
    memo.m_text = "x{1997/06/05}y";
    EXPECT_TRUE(memo.NeedsTimer());
}

} // namespace
