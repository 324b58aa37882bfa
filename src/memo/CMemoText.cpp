// SPDX-License-Identifier: GPL-3.0-or-later
#include "CMemoText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Codec.h"

CMemoText::CMemoText(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString CMemoText::ToShown(const std::string& cp932)
{
    QString s = FromCp932(cp932);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

void CMemoText::SetText(const std::string& cp932)
{
    if (cp932 == m_text)
        return;
    m_text = cp932;
    m_shown = ToShown(cp932);
    update();
}

void CMemoText::SetTextColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

CMemoText::FontSteps CMemoText::StepsOf(const QFont& font)
{
    // Thousands of notes share a few fonts.
    static QHash<QFont, FontSteps> known;
    const auto found = known.constFind(font);
    if (found != known.cend())
        return *found;
    const QFontMetricsF fm(font);
    qreal narrowest = fm.horizontalAdvance(QLatin1Char('i'));
    auto take = [&](char16_t from, char16_t to) {
        for (char16_t c = from; c <= to; ++c)
            narrowest = std::min(narrowest, fm.horizontalAdvance(QChar(c)));
    };
    take(0x21, 0x7E);
    take(0xFF61, 0xFF9F); // half-width katakana
    // Qt sets a line no lower than the font's own ascent and descent, whatever fallback font
    // its glyphs come from (a tenth off for the rounding of each line); glyph pairs may come
    // closer than their advances (kerning, ligatures).
    const FontSteps steps { std::max<qreal>(1, fm.height() * 0.9), std::max<qreal>(0.25, narrowest * 3 / 4) };
    known.insert(font, steps);
    return steps;
}

TextBound CMemoText::VisibleBound() const
{
    if (m_steps.line <= 0)
        m_steps = StepsOf(font());
    return { static_cast<int>(std::ceil(height() / m_steps.line)),
        static_cast<int>(width() / m_steps.advance) + 1 };
}

void CMemoText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_steps = {};
    QWidget::changeEvent(event);
}

QSize CMemoText::Measure(const QFont& font, const std::string& cp932)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, 0, 0), kMeasureFlags, ToShown(cp932)).size();
}

void CMemoText::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(m_color);
    p.drawText(rect(), kDrawFlags, m_shown);
}
