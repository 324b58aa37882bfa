#pragma once

#include <QWidget>
#include <string>

// The input-support bar of the edit window: calendar, time stamp, phrases.
// Every insertion goes out through insertText; the edit frame puts it into the editor,
// replacing the selection.
class CInputBar : public QWidget {
    Q_OBJECT
public:
    explicit CInputBar(QWidget* parent = nullptr);
    ~CInputBar() override;

    // Fills the phrase lists from the phrase file (full path); a missing file leaves them empty.
    void LoadPhrases(const std::string& path);

signals:
    void insertText(const QString& text);
    void focusEditor();
    // Status-bar prompt of the control under the pointer (empty = idle).
    void prompt(const QString& text);
};

// Turns each backslash-n pair of a CP932 text into CR LF.
void ExpandLineBreaks(std::string& text);
