// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>
#include <string>

#include "text/VisibleExtent.h"

// The text control of a note: draws the display text left-aligned with word wrap and tab
// expansion, "&" as is, on the note's background. Takes no mouse input. It may be given only
// the front of a long text, as much as VisibleBound() can show.
class CMemoText : public QWidget {
public:
    explicit CMemoText(QWidget* parent);

    // Drawing and measuring share these flags; measuring leaves out the word wrap.
    static constexpr int kDrawFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;
    static constexpr int kMeasureFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;

    // The CP932 text to draw; lines end in CR LF.
    void SetText(const std::string& cp932);
    const std::string& Text() const { return m_text; }
    const QString& Shown() const { return m_shown; } // as drawn, lines end in "\n"
    void SetTextColor(const QColor& color);
    // The rows and characters the control can show at the least line height and narrowest
    // advance its font may give, with room for fallback fonts, kerning and ligatures.
    TextBound VisibleBound() const;
    // A CP932 text as drawn: lines end in "\n".
    static QString ToShown(const std::string& cp932);

    // Width of the longest line and height of all lines, without wrapping.
    static QSize Measure(const QFont& font, const std::string& cp932);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct FontSteps {
        qreal line = 0;
        qreal advance = 0;
    };
    static FontSteps StepsOf(const QFont& font);
    mutable FontSteps m_steps;
    std::string m_text;
    QString m_shown;
    QColor m_color;
};
