// SPDX-License-Identifier: GPL-3.0-or-later
#include "CSettingBinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include "model/Settings.h"
#include "platform/Codec.h"

namespace {
// Moves option values between the settings table, the page's variables and the controls. Binding
// looks the setting up and copies it into a variable; after that Load fills the controls, Take
// reads them back and Apply writes the variables to the settings. Apply never looks at a control,
// so edits not yet collected by Take are not stored.
const char kSettingProperty[] = "setting";

QString ShownText(const SettingDef& def, const std::string& value)
{
    // File names are bytes in the file system's encoding while other texts are CP932; StoredText
    // must mirror this choice or a value would change on its way through a control.
    return def.isFileName ? QFile::decodeName(QByteArray::fromStdString(value)) : FromCp932(value);
}

std::string StoredText(const SettingDef& def, const QString& text)
{
    return def.isFileName ? QFile::encodeName(text).toStdString() : ToCp932(text);
}
} // namespace

CSettingBinder::CSettingBinder(QWidget* page)
    : QObject(page)
    , m_page(page)
{
}

void CSettingBinder::Add(
    QWidget* control, const char* section, const char* key, int* number, std::string* text)
{
    const SettingDef* def = FindSetting(section, key);
    // A misspelt key or a text bound to a number is a programming error any test of the page finds.
    if (!def || def->isString != (text != nullptr))
        qFatal("option bound to an unknown setting %s/%s", section, key);
    // Exactly one of number and text is set. A zeroOrOne setting is reduced on the way in and
    // again in Apply, so a stored 5 becomes 1.
    if (number)
        *number = def->zeroOrOne ? (*def->intVar ? 1 : 0) : *def->intVar;
    else
        *text = *def->stringVar;
    m_entries.push_back({ control, def, number, text });
}

void CSettingBinder::Bind(QCheckBox* box, const char* section, const char* key, int& value)
{
    Add(box, section, key, &value, nullptr);
}

void CSettingBinder::Bind(QLineEdit* edit, const char* section, const char* key, std::string& value)
{
    Add(edit, section, key, nullptr, &value);
}

void CSettingBinder::Bind(QComboBox* combo, const char* section, const char* key, std::string& value)
{
    Add(combo, section, key, nullptr, &value);
}

void CSettingBinder::BindValue(const char* section, const char* key, int& value)
{
    Add(nullptr, section, key, &value, nullptr);
}

void CSettingBinder::BindForm()
{
    for (QWidget* control : m_page->findChildren<QWidget*>()) {
        const QString name = control->property(kSettingProperty).toString();
        if (name.isEmpty())
            continue;
        // Only the first slash separates: "A/B/C" gives section "A" and key "B/C".
        const QByteArray section = name.section(QLatin1Char('/'), 0, 0).toLatin1();
        const QByteArray key = name.section(QLatin1Char('/'), 1).toLatin1();
        // The entries keep pointers to these values. A deque leaves its elements in place when it
        // grows at the end; a vector could move them and leave the pointers dangling.
        if (auto* box = qobject_cast<QCheckBox*>(control))
            Bind(box, section.constData(), key.constData(), m_ownNumbers.emplace_back());
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            Bind(edit, section.constData(), key.constData(), m_ownTexts.emplace_back());
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            Bind(combo, section.constData(), key.constData(), m_ownTexts.emplace_back());
        else
            qFatal("setting %s on a control that cannot show it", qPrintable(name));
    }
}

// Entries from BindValue have no control. qobject_cast gives null for them, so Load and Take pass
// them over and the page must handle the value itself.
void CSettingBinder::Load() const
{
    for (const Entry& e : m_entries) {
        if (auto* box = qobject_cast<QCheckBox*>(e.control)) {
            box->setChecked(*e.number != 0);
        } else if (auto* edit = qobject_cast<QLineEdit*>(e.control)) {
            edit->setText(ShownText(*e.def, *e.text));
        } else if (auto* combo = qobject_cast<QComboBox*>(e.control)) {
            const QString shown = ShownText(*e.def, *e.text);
            // findText gives -1 for a text not in the list. The index has to be set before the
            // edit text, because selecting an item replaces what the edit field shows.
            combo->setCurrentIndex(combo->findText(shown, Qt::MatchExactly));
            // Shown exactly as stored, also when a list item only begins with it.
            combo->setEditText(shown);
        }
    }
}

void CSettingBinder::Take()
{
    for (const Entry& e : m_entries) {
        if (auto* box = qobject_cast<QCheckBox*>(e.control))
            *e.number = box->isChecked() ? 1 : 0;
        else if (auto* edit = qobject_cast<QLineEdit*>(e.control))
            *e.text = StoredText(*e.def, edit->text());
        else if (auto* combo = qobject_cast<QComboBox*>(e.control))
            *e.text = StoredText(*e.def, combo->currentText());
    }
}

void CSettingBinder::Apply() const
{
    for (const Entry& e : m_entries) {
        // normalize changes only what is stored; the page's own variable keeps the text as it was.
        if (e.number)
            *e.def->intVar = e.def->zeroOrOne ? (*e.number ? 1 : 0) : *e.number;
        else
            *e.def->stringVar = e.def->normalize ? e.def->normalize(*e.text) : *e.text;
    }
}

void CSettingBinder::ApplyAll(const QWidget* sheet)
{
    // Each binder is a child of its page, so the recursive search from the sheet reaches it.
    for (const CSettingBinder* binder : sheet->findChildren<CSettingBinder*>())
        binder->Apply();
}
