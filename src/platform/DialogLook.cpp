// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogLook.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWindow>

namespace {

// Gives dialogs a fixed size and a title bar with only a close button. A filter on the application
// sees Show events and hands top-level dialogs to ApplyClassicDialogLook, then returns false so
// that the event still reaches them.
class ClassicDialogFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Show comes after the layout has settled and before the window is mapped.
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow())
                ApplyClassicDialogLook(dialog);
        return false;
    }
};

} // namespace

void ApplyClassicDialogLook(QDialog* dialog)
{
    const Qt::WindowFlags old = dialog->windowFlags();
    const Qt::WindowFlags flags = (old & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint))
        | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint;
    if (flags != old) {
        // Set without recreating the window, which may already exist.
        dialog->overrideWindowFlags(flags);
        // The handle is null until the native window exists; the flags stored in the dialog then
        // serve when it is created.
        if (QWindow* window = dialog->windowHandle())
            window->setFlags(flags);
    }
    dialog->setFixedSize(dialog->size());
}

void InstallClassicDialogLook()
{
    static ClassicDialogFilter* filter = nullptr;
    // Without an application the pointer stays null, so a later call can still install the filter.
    if (filter || !qApp)
        return;
    filter = new ClassicDialogFilter(qApp);
    qApp->installEventFilter(filter);
}
