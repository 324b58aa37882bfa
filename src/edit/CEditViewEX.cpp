// SPDX-License-Identifier: GPL-3.0-or-later
#include "CEditViewEX.h"

#include <QAbstractUndoItem>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/Codec.h"
#include "resource.h"

// Holds the conversions between CP932 text with CR LF line ends and the editor's LF-only QString,
// and the plain text editor that uses them and runs the edit commands. SetText and GetText are the
// way in and out and pass through one conversion each. IsCommandEnabled answers from the cached
// undo flag, the selection, the document and the clipboard, and commandStateChanged tells
// listeners when to ask it again. ReplaceSel inserts text from outside the keyboard so that it can
// be undone apart from typing.
QString EditorTextFromCp932(const std::string& cp932)
{
    QString text = FromCp932(cp932);
    // Pairs must go before lone CRs: "a\r\nb\rc" becomes "a\nb\nc", while the other order would
    // turn the pair into two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::string Cp932FromEditorText(const QString& text)
{
    // LF is never the second byte of a two-byte character, so bytes can be replaced.
    const std::string bytes = ToCp932(text);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    for (char c : bytes) {
        // Expects LF-only text: "a\nb" grows from 3 bytes to 4, but a CR LF already present would
        // come out as CR CR LF.
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

namespace {
// The document merges typing into an adjacent insertion; an item of another kind between
// them keeps the insertion a step of its own.
class UndoBoundary : public QAbstractUndoItem {
public:
    void undo() override { }
    void redo() override { }
};
} // namespace

CEditViewEX::CEditViewEX(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("ctl%1").arg(AFX_IDW_PANE_FIRST));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The selection stays visible while another control has the focus.
    QPalette pal = palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
        pal.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pal);

    connect(this, &QPlainTextEdit::undoAvailable, this, [this](bool on) {
        // The flag is updated before the signal goes out, so a listener that calls
        // IsCommandEnabled at once gets the new state.
        m_canUndo = on;
        emit commandStateChanged();
    });
    connect(this, &QPlainTextEdit::selectionChanged, this, &CEditViewEX::commandStateChanged);
    connect(this, &QPlainTextEdit::textChanged, this, &CEditViewEX::commandStateChanged);
    if (QClipboard* cb = QGuiApplication::clipboard())
        connect(cb, &QClipboard::dataChanged, this, &CEditViewEX::commandStateChanged);
}

std::string CEditViewEX::GetText() const
{
    return Cp932FromEditorText(toPlainText());
}

void CEditViewEX::SetText(const std::string& cp932)
{
    setPlainText(EditorTextFromCp932(cp932));
}

int CEditViewEX::GetTextLength() const
{
    // Counts UTF-16 units, not CP932 bytes: one kanji is 1 here but 2 bytes in GetText.
    return static_cast<int>(toPlainText().size());
}

void CEditViewEX::ReplaceSel(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QTextCursor cursor = textCursor();
    if (t.isEmpty() && !cursor.hasSelection())
        return; // not even an empty undo step
    // The edit block joins the removal of the selection, the insertion and the boundary item, so
    // one undo takes back all three.
    cursor.beginEditBlock();
    cursor.insertText(t);
    document()->appendUndoItem(new UndoBoundary);
    cursor.endEditBlock();
    // textCursor() returned a copy; handing it back puts the caret after the inserted text, which
    // is then scrolled into view.
    setTextCursor(cursor);
    ensureCursorVisible();
}

bool CEditViewEX::IsCommandEnabled(int id) const
{
    switch (id) {
    case ID_EDIT_UNDO:
        return m_canUndo;
    case ID_EDIT_CUT:
    case ID_EDIT_COPY:
    case ID_EDIT_CLEAR:
        return textCursor().hasSelection();
    case ID_EDIT_PASTE: {
        const QClipboard* cb = QGuiApplication::clipboard();
        const QMimeData* data = cb ? cb->mimeData() : nullptr;
        return data && data->hasText();
    }
    case ID_EDIT_SELECT_ALL:
        return !document()->isEmpty();
    default:
        return false;
    }
}

// True means the id belongs to the editor, not that the text changed: an undo with nothing to undo
// still returns true.
bool CEditViewEX::OnCommand(int id)
{
    switch (id) {
    case ID_EDIT_UNDO:
        undo();
        return true;
    case ID_EDIT_CUT:
        cut();
        return true;
    case ID_EDIT_COPY:
        copy();
        return true;
    case ID_EDIT_PASTE:
        paste();
        return true;
    case ID_EDIT_CLEAR:
        textCursor().removeSelectedText();
        return true;
    case ID_EDIT_SELECT_ALL:
        selectAll();
        return true;
    default:
        return false;
    }
}

void CEditViewEX::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Qt reports Shift+Tab as Key_Backtab, so both keys are tested; without Ctrl they go on to the
    // editor.
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && (event->modifiers() & Qt::ControlModifier)) {
        const bool back = key == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        // The editor's own override keeps the focus while it is editable.
        QWidget::focusNextPrevChild(!back);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
