// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <string>

class CCalendar;
class QCheckBox;
class QListWidget;
class QPushButton;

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

    // 1065 time stamp, 1068 open the phrase file, 1072 add-days box, 1070 / 1071 month.
    void OnCommand(int id);
    // Inserts the shown month's day, formatted with the Calendar setting.
    void OnCalendarPick(int day);
    QSize sizeHint() const override; // the template's size

    CCalendar* m_calendar;
    QCheckBox* m_addDays; // ctl1072
    QPushButton* m_timeStamp; // ctl1065
    QPushButton* m_editPhrases; // ctl1068
    QListWidget* m_phraseLabels; // ctl1066, what the user sees
    QListWidget* m_phraseTexts; // ctl1067, hidden, what is inserted (CP932 in Qt::UserRole)

signals:
    void insertText(const QString& text);
    void focusEditor();
    // Status-bar prompt of the control under the pointer (empty = idle).
    void prompt(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnPhraseChosen();
    void AddPrompt(QWidget* control, int id);
    int ListBottomMargin() const;

    bool m_loading = false;
    QSize m_templateSize;
};

// Turns each backslash-n pair of a CP932 text into CR LF.
void ExpandLineBreaks(std::string& text);
