// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoAccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <algorithm>

#include "CMemoText.h"
#include "CMemoWnd.h"

namespace {

// Presents a note window to assistive tools as a single read-only text object and reports changes
// of its text. InstallMemoAccessible registers MemoFactory, through which Qt obtains a
// CMemoAccessible for a note; that object stores no text but works out each answer from the note's
// current record. Changes take another path: the two Notify functions hand the old and new text to
// SendTextChange, which raises the events. While a note is secret, the object answers as if its
// text were empty.
class CMemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CMemoAccessible(CMemoWnd* wnd)
        : QAccessibleWidget(wnd, QAccessible::Note)
    {
    }

    CMemoWnd* Memo() const { return static_cast<CMemoWnd*>(widget()); }

    // A secret note tells nothing of its text, not even its first line, until its time has
    // come (the schedule then clears the flag), even while it is shown on request.
    bool IsSecret() const { return Memo()->m_memo.m_secret != 0; }
    // The whole text, made when asked: the note draws only the part that fits.
    QString Shown() const { return IsSecret() ? QString() : CMemoText::ToShown(Memo()->m_memo.GetDisplayText()); }

    QString text(QAccessible::Text t) const override
    {
        // The name is the first line: "Milk\nEggs" is called "Milk". An empty first line gives the
        // general name, even if text follows below it.
        if (t == QAccessible::Name) {
            if (IsSecret())
                return QCoreApplication::translate("CMemoWnd", "ｼｰｸﾚｯﾄﾒﾓ");
            const QString first = Shown().section(QLatin1Char('\n'), 0, 0);
            return first.isEmpty() ? QCoreApplication::translate("CMemoWnd", "ﾒﾓ") : first;
        }
        // The base class would fall back to the widget's tooltip here.
        if (t == QAccessible::Description)
            return QString();
        return QAccessibleWidget::text(t);
    }

    // The text control is part of the note: the note is one object with no children.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must come before the conversion to void*: the text interface is a second base
        // class, whose address differs from that of the object itself.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTextInterface: the shown text, read only, with no caret of its own.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override
    {
        const QString s = Shown();
        startOffset = std::clamp(startOffset, 0, int(s.size()));
        // The start is clamped first, so that the lower bound here never exceeds the upper one. A
        // negative end means the end of the text: for "abcde", 1 and -1 give "bcde", while 4 and 2
        // give an empty string.
        endOffset = endOffset < 0 ? int(s.size()) : std::clamp(endOffset, startOffset, int(s.size()));
        return s.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Shown().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = offset;
        *endOffset = offset;
        return QString();
    }
};

QAccessibleInterface* MemoFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CMemoWnd"))
        if (auto* wnd = qobject_cast<CMemoWnd*>(object))
            return new CMemoAccessible(wnd);
    // Null lets Qt go on to its other factories, so other widgets keep their usual interface.
    return nullptr;
}

} // namespace

void InstallMemoAccessible()
{
    // The static's initialiser runs on the first call only, so repeated calls install nothing
    // more.
    static const bool installed = [] {
        QAccessible::installFactory(&MemoFactory);
        return true;
    }();
    (void)installed;
}

namespace {

std::function<void(QWidget*, const QString&, const QString&)> g_testListener;

void SendTextChange(QWidget* memoWnd, const QString& before, const QString& after)
{
    // Called whether or not an assistive tool is running.
    if (g_testListener)
        g_testListener(memoWnd, before, after);
    // The change is reported as the whole text replaced from offset 0, not as the smallest
    // difference.
    QAccessibleTextUpdateEvent text(memoWnd, 0, before, after);
    QAccessible::updateAccessibility(&text);
    // The first line serves as the name, so going from "a\nb" to "a\nc" changes the text but sends
    // no name event.
    if (before.section(QLatin1Char('\n'), 0, 0) != after.section(QLatin1Char('\n'), 0, 0)) {
        QAccessibleEvent name(memoWnd, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
    }
}

} // namespace

bool MemoTextListened()
{
    return g_testListener || QAccessible::isActive();
}

void SetMemoTextListenerForTesting(std::function<void(QWidget*, const QString&, const QString&)> listener)
{
    g_testListener = std::move(listener);
}

void NotifyMemoTextChanged(QWidget* memoWnd, const QString& before, const QString& after)
{
    const auto* wnd = qobject_cast<CMemoWnd*>(memoWnd);
    // A secret note's edits are dropped here, since the event itself would carry the text.
    if (wnd && !wnd->m_memo.m_secret)
        SendTextChange(memoWnd, before, after);
}

void NotifyMemoSecretChanged(CMemoWnd* wnd)
{
    // Read from the record directly, because the accessible object already answers with nothing
    // for a secret note. The flag must hold its new value before this call: set, the text is
    // reported as removed; cleared, as inserted.
    const QString shown = CMemoText::ToShown(wnd->m_memo.GetDisplayText());
    if (wnd->m_memo.m_secret)
        SendTextChange(wnd, shown, QString());
    else
        SendTextChange(wnd, QString(), shown);
}
