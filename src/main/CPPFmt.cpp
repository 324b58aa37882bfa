// SPDX-License-Identifier: GPL-3.0-or-later
#include "CPPFmt.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "CSettingBinder.h"
#include "model/Settings.h"
#include "platform/Codec.h"
#include "text/DateMacros.h"
#include "ui_options_fmt.h"

// Edits the date formats and the day-count texts on copies, and shows what each of the two formats
// yields now. The constructor expands the formats in the settings for the first previews, sizes
// the preview labels and loads the controls. After that, typing in a combo box or picking an item
// sends the text through Preview to its label, converted to CP932 for the expansion and back for
// display.
CPPFmt::CPPFmt(QWidget* parent)
    : QWidget(parent)
    , m_strStampPreview(Preview(Settings::TimeStump))
    , m_strCalendarPreview(Preview(Settings::Calendar))
    , m_ui(std::make_unique<Ui::CPPFmt>())
    , m_bindings(new CSettingBinder(this))
{
    m_ui->setupUi(this);
    m_bindings->Bind(m_ui->editRest, "Format", "Rest", m_strRest);
    m_bindings->Bind(m_ui->editToday, "Format", "Today", m_strToday);
    m_bindings->Bind(m_ui->editPass, "Format", "Pass", m_strPass);
    m_bindings->Bind(m_ui->comboTimeStamp, "Format", "TimeStump", m_strTimeStump);
    m_bindings->Bind(m_ui->comboCalendar, "Format", "Calendar", m_strCalendar);
    m_bindings->BindForm();
    // A long format's preview wraps within the page rather than widening the sheet or
    // running off its edge.
    for (QComboBox* combo : { m_ui->comboTimeStamp, m_ui->comboCalendar }) {
        QLabel* preview = PreviewLabel(combo);
        preview->setWordWrap(true);
        QSizePolicy policy = preview->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        preview->setSizePolicy(policy);
        // Room for the preview of every suggestion on one line.
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest,
                preview->fontMetrics().horizontalAdvance(FromCp932(Preview(ToCp932(combo->itemText(i))))));
        // The Ignored policy makes the layout disregard the text's own width, so this minimum is
        // what reserves the room: a widest preview of 120 pixels gives 124.
        preview->setMinimumWidth(widest + 4);
    }
    for (QComboBox* combo : { m_ui->comboTimeStamp, m_ui->comboCalendar }) {
        // Typing must not complete to a list item: the user may want a prefix of one.
        combo->setCompleter(nullptr);
        // textEdited reports only the user's typing, so text set by LoadData does not pass here; a
        // pick from the list arrives through activated.
        connect(combo->lineEdit(), &QLineEdit::textEdited, this,
            [this, combo](const QString& text) { OnEditChange(combo, text); });
        connect(combo, &QComboBox::activated, this, [this, combo](int index) { OnSelChange(combo, index); });
    }
    LoadData();
}

CPPFmt::~CPPFmt() = default;

std::string CPPFmt::Preview(const std::string& format)
{
    // An empty format ends here, otherwise a bare pair of braces would be expanded.
    if (format.empty())
        return {};
    std::string out;
    // The setting holds the format without braces, and the expansion is given it inside them: abc
    // goes in as {abc}.
    ExpandMacros("{" + format + "}", &out, COleDateTime::GetCurrentTime(), CurrentMacroTexts());
    return out;
}

void CPPFmt::LoadData()
{
    m_bindings->Load();
    m_ui->labelTimeStampPreview->setText(FromCp932(m_strStampPreview));
    m_ui->labelCalendarPreview->setText(FromCp932(m_strCalendarPreview));
}

bool CPPFmt::SaveData()
{
    m_bindings->Take();
    // The previews are read back from the labels and not expanded again, so a later LoadData shows
    // what the user last saw.
    m_strStampPreview = ToCp932(m_ui->labelTimeStampPreview->text());
    m_strCalendarPreview = ToCp932(m_ui->labelCalendarPreview->text());
    return true;
}

QLabel* CPPFmt::PreviewLabel(QComboBox* combo) const
{
    return combo == m_ui->comboTimeStamp ? m_ui->labelTimeStampPreview : m_ui->labelCalendarPreview;
}

void CPPFmt::OnEditChange(QComboBox* combo, const QString& text)
{
    PreviewLabel(combo)->setText(FromCp932(Preview(ToCp932(text))));
}

void CPPFmt::OnSelChange(QComboBox* combo, int index)
{
    // The text comes from the chosen list item and not from the edit line; a negative index counts
    // as an empty format and clears the preview.
    const QString item = index >= 0 ? combo->itemText(index) : QString();
    PreviewLabel(combo)->setText(FromCp932(Preview(ToCp932(item))));
}
