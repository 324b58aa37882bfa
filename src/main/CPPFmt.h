// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <memory>
#include <string>

namespace Ui {
class CPPFmt;
}
class CSettingBinder;
class QComboBox;
class QLabel;

// "各種書式": the time-stamp and calendar formats with live previews, and the day-count texts.
// Works on copies of the settings; no format or text is checked.
class CPPFmt : public QWidget {
    Q_OBJECT
public:
    explicit CPPFmt(QWidget* parent = nullptr);
    ~CPPFmt() override;

    bool SaveData(); // controls into the members; always succeeds
    void LoadData(); // members into the controls

    // The current date and time as the format shows it; empty for an empty format.
    static std::string Preview(const std::string& format);

    // CP932, as typed.
    std::string m_strRest;
    std::string m_strToday;
    std::string m_strPass;
    std::string m_strTimeStump;
    std::string m_strCalendar;
    std::string m_strStampPreview;
    std::string m_strCalendarPreview;

private:
    void OnEditChange(QComboBox* combo, const QString& text);
    void OnSelChange(QComboBox* combo, int index);
    QLabel* PreviewLabel(QComboBox* combo) const;

    std::unique_ptr<Ui::CPPFmt> m_ui;
    CSettingBinder* m_bindings;
};
