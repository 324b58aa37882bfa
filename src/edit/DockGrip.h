// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QDockWidget;

// Title bar of a docked dialog bar: a slim grip like a toolbar's handle, so the bar takes
// its own height and no more. While the bar floats it shows the caption instead. Presses
// are left to the dock, which moves, floats and docks the bar as with its own title bar.
class DockGrip : public QWidget {
    Q_OBJECT
public:
    explicit DockGrip(QDockWidget* dock);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnTopLevelChanged(bool floating);
    bool IsVertical() const; // the grip stands at the bar's left edge

    QDockWidget* m_dock;
    bool m_verticalWhenDocked;
};
