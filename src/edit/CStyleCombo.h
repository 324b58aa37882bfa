// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

#include <string>

#include "model/Types.h"

class CMemoStl;
class QPainter;

// The style box: one item per style, each drawn in that style's colours; with no selection
// the field shows "現在の設定" in the colours of the note being edited.
class CStyleCombo : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kItemHeight = 15;

    explicit CStyleCombo(QWidget* parent = nullptr);

    COLORREF m_curBackColor = 0;
    COLORREF m_curTextColor = 0;

    // The style of an item; nullptr for -1 or an index past the end.
    CMemoStl* StyleAt(int index) const;
    CMemoStl* SelectedStyle() const { return StyleAt(currentIndex()); }

    // Draws item index (-1: the field without selection) into rect.
    void DrawItem(QPainter& painter, int index, const QRect& rect, bool selected) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The title a style list shows for a style (CP932); a placeholder when it has none.
QString StyleListTitle(const std::string& title);

// One owner-drawn entry: background, title at (left + 1, top + 1), and the selection frame
// in the inverse of the background colour.
void DrawStyleEntry(
    QPainter& painter, const QRect& rect, COLORREF back, COLORREF text, const QString& title, bool selected);
