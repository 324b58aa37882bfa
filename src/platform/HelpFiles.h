// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

// Pages of the user manual that windows point their help at. A page may carry an anchor.
namespace HelpPage {
inline constexpr const char* kContents = "index.html";
inline constexpr const char* kNotes = "notes.html";
inline constexpr const char* kEdit = "edit.html";
inline constexpr const char* kInputBar = "edit.html#input";
inline constexpr const char* kAlarmBar = "edit.html#alarm";
inline constexpr const char* kCalendar = "calendar.html";
inline constexpr const char* kOptions = "options.html";
inline constexpr const char* kOptionsCommon = "options.html#common";
inline constexpr const char* kOptionsFormats = "options.html#formats";
inline constexpr const char* kOptionsHotKey = "options.html#hotkey";
inline constexpr const char* kOptionsSignal = "options.html#signal";
} // namespace HelpPage

// The folder holding index.html: the installed manual first, then the source tree's when the
// program runs from its build folder. Empty when neither is there.
QString ManualDirectory();

// The file URL of a page ("edit.html" or "options.html#hotkey"); a page missing from the manual
// gives the start page. An empty URL when there is no manual at all.
QUrl HelpPageUrl(const QString& page);
// The same in the manual folder dir for an interface language: the page of dir/<language>/ when
// it is there, else the Japanese one of dir.
QUrl ManualPageUrl(const QString& dir, const QString& page, const QString& language);

// The URL to hand to the desktop's opener: the URL itself, or for one with a fragment a small
// page in the runtime folder that forwards to it (the URL itself when that cannot be written).
QUrl HelpRedirectUrl(const QUrl& url);

// Opens a page in the desktop's browser; false when there is no manual or nothing opened it.
bool OpenHelpPage(const QString& page);

// Marks a window or a part of one with the page that explains it.
void SetHelpPage(QWidget* widget, const QString& page);

// The page of a widget: its own mark or that of the nearest marked parent, the current tab's
// of a tab widget on the way; the start page when nothing is marked.
QString HelpPageOf(const QWidget* widget);

// The page a window's help command shows: for a sheet the current tab's, else the window's own.
QString HelpPageOfWindow(const QWidget* window);

// Context help: the page of the widget that has the keyboard focus, or of the active window.
bool OpenContextHelp();

// F1 (help) and Shift+F1 (context help) of a window. Without handlers F1 opens the page of the
// window and Shift+F1 that of the focus.
void InstallHelpKeys(
    QWidget* window, std::function<void()> help = {}, std::function<void()> contextHelp = {});
