// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>
#include <string>

// The editor of the edit window: plain text, lines never wrap. The core's CP932 text with
// CR LF line ends is converted here, at the edge.
class CEditViewEX : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CEditViewEX(QWidget* parent = nullptr);

    std::string GetText() const; // CP932, CR LF
    void SetText(const std::string& cp932); // clears the undo history
    int GetTextLength() const; // characters; a line break counts as one

    // Replaces the selection as one undo step of its own, apart from the typing around it.
    void ReplaceSel(const QString& text);

    // 57632..57643 and their enabling.
    bool IsCommandEnabled(int id) const;
    bool OnCommand(int id); // false when the id is not an edit command

signals:
    // Anything that may change the enabling of the edit commands.
    void commandStateChanged();

protected:
    // Tab is typed; Ctrl+Tab and Ctrl+Shift+Tab move the focus on, as in other text editors.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_canUndo = false;
};

// CP932 with CR LF (or a lone CR) <-> the editor's QString with "\n".
QString EditorTextFromCp932(const std::string& cp932);
std::string Cp932FromEditorText(const QString& text);
