// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QMenu;

// Stands in for the tray icon where the desktop has no notification area: a small window
// with a taskbar entry whose menu holds the tray menu's commands.
class CTrayFallbackWnd : public QWidget {
    Q_OBJECT
public:
    explicit CTrayFallbackWnd(QWidget* parent = nullptr);

    QMenu* Menu() const { return m_menu; }
    // Lets the window go for good instead of minimising it.
    void AllowClose() { m_bCloseAllowed = true; }
    // On the very first start: how to make the first note.
    void ShowFirstStartHint();
    // A line under the window's text that tells something without waiting for an answer.
    void ShowNotice(const QString& text);
    // A line under the text (how far the notes are made); hidden when empty.
    void SetStatusLine(const QString& text);

signals:
    void Command(int id);
    void MenuAboutToShow(QMenu* menu);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMenu* m_menu = nullptr;
    QLabel* m_notice = nullptr;
    QLabel* m_status = nullptr;
    bool m_bCloseAllowed = false;
};
