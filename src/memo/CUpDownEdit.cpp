#include "CUpDownEdit.h"

#include <QLineEdit>
#include <algorithm>

CUpDownEdit::CUpDownEdit(QWidget* parent)
    : QAbstractSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void CUpDownEdit::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void CUpDownEdit::setText(const QString& text)
{
    lineEdit()->setText(text);
}

bool CUpDownEdit::value(int& result) const
{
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
    current = std::clamp(current, m_minimum, m_maximum);
    setValue(std::clamp(current + steps, m_minimum, m_maximum));
    selectAll();
}

QAbstractSpinBox::StepEnabled CUpDownEdit::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}
