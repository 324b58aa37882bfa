// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSpinBox>

// An integer edit with up-down arrows. Any text can be typed (the dialog checks it on OK);
// the arrows and arrow keys step within the range.
class CUpDownEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit CUpDownEdit(QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setText(const QString& text);
    // The widest text the field must show whole; empty: Qt's own size.
    void setWidestText(const QString& text);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void setValue(int value) { setText(QString::number(value)); }
    // The typed integer; false for anything else.
    bool value(int& result) const;
    void selectField(); // focus and select the whole text
    // The typed integer when it lies in the range; otherwise tells the user, selects the
    // field and returns false.
    bool exchange(int& result);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    void showEvent(QShowEvent* event) override;

private:
    int m_minimum = 0;
    int m_maximum = 99;
    QString m_widest;
    QSize WidestSize(QSize hint) const;
};
