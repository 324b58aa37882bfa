// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QStyle>
#include <QWidget>
#include <optional>

namespace {
std::optional<MessageBox::Answer> s_nextAnswer;
QString s_lastText;
int s_count = 0;

// The main frame owns every box; found by class name so this layer needs no window header.
QWidget* Owner()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("CMainFrame"))
            return w->isMinimized() ? nullptr : w;
    return nullptr;
}

QMessageBox::Icon ToQtIcon(MessageBox::Icon icon)
{
    switch (icon) {
    case MessageBox::Information:
        return QMessageBox::Information;
    case MessageBox::Warning:
        return QMessageBox::Warning;
    case MessageBox::Stop:
        return QMessageBox::Critical;
    case MessageBox::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MessageBox::Buttons buttons)
{
    switch (buttons) {
    case MessageBox::Ok:
        return QMessageBox::Ok;
    case MessageBox::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageBox::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    }
    return QMessageBox::Ok;
}
// The window manager draws the caption, often bold, beside an icon and its buttons; the box
// is laid out for its text alone and would cut the caption short.
void MakeRoomForCaption(QMessageBox& box)
{
    QFont bold = box.font();
    bold.setBold(true);
    const int buttons = 4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + buttons;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid)
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
            grid->columnCount());
}
} // namespace

MessageBox::Answer MessageBox::Show(const QString& text, Icon icon, Buttons buttons)
{
    s_lastText = text;
    ++s_count;
    if (s_nextAnswer) {
        const Answer answer = *s_nextAnswer;
        s_nextAnswer.reset();
        return answer;
    }
    QMessageBox box(ToQtIcon(icon), QStringLiteral("Fusenpad97"), text, ToQtButtons(buttons), Owner());
    MakeRoomForCaption(box);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return AnswerOk;
    case QMessageBox::Yes:
        return AnswerYes;
    case QMessageBox::No:
        return AnswerNo;
    default:
        // Closing the box counts as its negative button.
        return buttons == YesNo ? AnswerNo : (buttons == Ok ? AnswerOk : AnswerCancel);
    }
}

void MessageBox::setNextAnswer(Answer answer)
{
    s_nextAnswer = answer;
}

QString MessageBox::lastText()
{
    return s_lastText;
}

int MessageBox::count()
{
    return s_count;
}
