// SPDX-License-Identifier: GPL-3.0-or-later
#include "CMemoText.h"

#include <QFontMetrics>
#include <QPainter>

#include "MemoAccessible.h"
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
    const QString before = m_shown;
    m_shown = ToShown(cp932);
    NotifyMemoTextChanged(window(), before, m_shown);
    update();
}

void CMemoText::SetTextColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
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
