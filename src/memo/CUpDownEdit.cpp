// SPDX-License-Identifier: GPL-3.0-or-later
#include "CUpDownEdit.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>

#include "platform/MessageBox.h"

// Keeps whatever the user types and applies the range only when stepping or at the final check.
// validate accepts every text, so a wrong entry stays visible in the field; stepBy brings the
// number into range, and exchange, meant for a dialog's OK, reports what it cannot take. The line
// edit's text is the only store of the value, so value parses it afresh on each call.
CUpDownEdit::CUpDownEdit(QWidget* parent)
    : QAbstractSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void CUpDownEdit::showEvent(QShowEvent* event)
{
    QAbstractSpinBox::showEvent(event);
    // Assistive tools reach the field inside: it is named as the whole control (by its label).
    if (!QAccessible::isActive() || !lineEdit()->accessibleName().isEmpty())
        return;
    if (QAccessibleInterface* self = QAccessible::queryAccessibleInterface(this))
        lineEdit()->setAccessibleName(self->text(QAccessible::Name));
}

void CUpDownEdit::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void CUpDownEdit::setWidestText(const QString& text)
{
    m_widest = text;
    updateGeometry();
}

QSize CUpDownEdit::WidestSize(QSize hint) const
{
    if (m_widest.isEmpty())
        return hint;
    // Polishing settles the style's font, which the width below is measured with.
    ensurePolished();
    // The edit's own margins (2 each side) and room for the cursor, as Qt's spin boxes count.
    constexpr int kEditRoom = 2 * 2 + 2;
    const QSize text(fontMetrics().horizontalAdvance(m_widest) + kEditRoom, lineEdit()->sizeHint().height());
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    return hint.expandedTo(style()->sizeFromContents(QStyle::CT_SpinBox, &opt, text, this));
}

QSize CUpDownEdit::sizeHint() const
{
    return WidestSize(QAbstractSpinBox::sizeHint());
}

QSize CUpDownEdit::minimumSizeHint() const
{
    return WidestSize(QAbstractSpinBox::minimumSizeHint());
}

void CUpDownEdit::setText(const QString& text)
{
    lineEdit()->setText(text);
}

bool CUpDownEdit::value(int& result) const
{
    // An empty, fractional or overflowing text fails and leaves result untouched; blanks around
    // the number are allowed.
    bool ok = false;
    const int parsed = text().trimmed().toInt(&ok);
    if (ok)
        result = parsed;
    return ok;
}

void CUpDownEdit::selectField()
{
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

QValidator::State CUpDownEdit::validate(QString&, int&) const
{
    return QValidator::Acceptable;
}

void CUpDownEdit::fixup(QString&) const { }

void CUpDownEdit::stepBy(int steps)
{
    int current = m_minimum;
    if (!value(current))
        current = m_minimum;
    // Clamped before the step as well: with -15..10 and 50 typed, one step down gives 9, where
    // clamping only the sum would give 10. Unreadable text counts as the minimum.
    current = std::clamp(current, m_minimum, m_maximum);
    setValue(std::clamp(current + steps, m_minimum, m_maximum));
    selectAll();
}

QAbstractSpinBox::StepEnabled CUpDownEdit::stepEnabled() const
{
    // The base class enables neither arrow. Both stay on at the limits, where stepBy simply stops.
    return StepUpEnabled | StepDownEnabled;
}

bool CUpDownEdit::exchange(int& result)
{
    int typed = 0;
    if (!value(typed)) {
        MessageBox::Show(tr("整数を入力してください。"), MessageBox::Warning);
        selectField();
        return false;
    }
    if (typed < minimum() || typed > maximum()) {
        MessageBox::Show(
            tr("%1 から %2 迄の整数を入力してください。").arg(minimum()).arg(maximum()),
            MessageBox::Warning);
        selectField();
        return false;
    }
    result = typed;
    return true;
}
