// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <deque>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;
struct SettingDef;

// Binds an options page's controls to entries of the settings table. A binding copies the
// setting into the page's value at once; Load shows the values, Take reads the controls back,
// and Apply (the sheet's OK) stores them in the settings. Cancel needs nothing: the settings
// are only touched by Apply.
//
// A control whose form gives it the property setting = "Section/Key" is bound by BindForm
// with a value of the binder's own, so a new setting needs no code in the page.
class CSettingBinder : public QObject {
    Q_OBJECT
public:
    explicit CSettingBinder(QWidget* page);

    void Bind(QCheckBox* box, const char* section, const char* key, int& value);
    void Bind(QLineEdit* edit, const char* section, const char* key, std::string& value);
    // An editable list: its text, shown exactly as stored.
    void Bind(QComboBox* combo, const char* section, const char* key, std::string& value);
    // A value the page shows and checks itself.
    void BindValue(const char* section, const char* key, int& value);
    void BindForm();

    void Load() const;
    void Take();
    void Apply() const;
    // Applies every binder of the pages under the sheet.
    static void ApplyAll(const QWidget* sheet);

private:
    struct Entry {
        QWidget* control;
        const SettingDef* def;
        int* number;
        std::string* text;
    };
    void Add(QWidget* control, const char* section, const char* key, int* number, std::string* text);

    QWidget* m_page;
    std::deque<Entry> m_entries;
    // Values of the controls bound by their form.
    std::deque<int> m_ownNumbers;
    std::deque<std::string> m_ownTexts;
};
