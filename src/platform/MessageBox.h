// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Message boxes in the program's style: captioned "Fusenpad97", owned by the main frame.
// Tests answer the next box in advance.
class MessageBox {
public:
    enum Icon { Information, Warning, Stop, Question };
    enum Buttons { Ok, OkCancel, YesNo };
    enum Answer { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

    static Answer Show(const QString& text, Icon icon, Buttons buttons = Ok);
    static void setNextAnswer(Answer answer); // the next Show returns it without showing
    static QString lastText();                // the text of the last box (shown or answered)
    static int count();                       // boxes shown or answered so far
};
