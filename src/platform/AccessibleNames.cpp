// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleNames.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

// A combo box named by its label (its buddy or its accessible name), its current text as the
// value, its edit field and its list of choices as children.
class CComboAccessible : public QAccessibleWidget {
public:
    // The combo box is handed to the base class as the widget, and Combo() casts it back; the cast
    // holds because this constructor takes nothing but a QComboBox.
    explicit CComboAccessible(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }

    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // An editable box reports what stands in its edit field, which may be text that matches
        // none of its choices.
        if (t == QAccessible::Value)
            return Combo()->isEditable() ? Combo()->lineEdit()->text() : Combo()->currentText();
        return QAccessibleWidget::text(t);
    }

    // With an edit field, child 0 is the field and child 1 the list; without one the list is child
    // 0. child() finds the list from this count, so the two have to change together.
    int childCount() const override { return Combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (Combo()->isEditable() && index == 0)
            return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
        if (index == childCount() - 1)
            return QAccessible::queryAccessibleInterface(Combo()->view());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Compares pointers, which works because Qt keeps one accessible interface per object and
        // hands the same one back.
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }

    QStringList actionNames() const override
    {
        return QStringList { showMenuAction() } + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        // Pressing opens the list as well; other action names go to the base class.
        if (name == showMenuAction() || name == pressAction())
            Combo()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* NamesFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QComboBox"))
        if (auto* combo = qobject_cast<QComboBox*>(object))
            return new CComboAccessible(combo);
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

} // namespace

void InstallAccessibleNames()
{
    // The initialiser of a static local runs once, so repeated calls register the factory a single
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(&NamesFactory);
        return true;
    }();
    (void)installed;
}
