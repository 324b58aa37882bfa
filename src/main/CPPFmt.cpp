#include "CPPFmt.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "CSettingBinder.h"
#include "model/Settings.h"
#include "platform/Codec.h"
#include "text/DateMacros.h"
#include "ui_options_fmt.h"

CPPFmt::CPPFmt(QWidget* parent)
    : QWidget(parent)
    , m_strStampPreview(Preview(Settings::TimeStump))
    , m_strCalendarPreview(Preview(Settings::Calendar))
    , m_ui(std::make_unique<Ui::CPPFmt>())
    , m_bindings(new CSettingBinder(this))
{
    m_ui->setupUi(this);
    m_bindings->Bind(m_ui->ctl1029, "Format", "Rest", m_strRest);
    m_bindings->Bind(m_ui->ctl1030, "Format", "Today", m_strToday);
    m_bindings->Bind(m_ui->ctl1031, "Format", "Pass", m_strPass);
    m_bindings->Bind(m_ui->ctl1060, "Format", "TimeStump", m_strTimeStump);
    m_bindings->Bind(m_ui->ctl1061, "Format", "Calendar", m_strCalendar);
    m_bindings->BindForm();
    // A long format's preview wraps within the page rather than widening the sheet or
    // running off its edge.
    for (QComboBox* combo : { m_ui->ctl1060, m_ui->ctl1061 }) {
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
        preview->setMinimumWidth(widest + 4);
    }
    for (QComboBox* combo : { m_ui->ctl1060, m_ui->ctl1061 }) {
        // Typing must not complete to a list item: the user may want a prefix of one.
        combo->setCompleter(nullptr);
        connect(combo->lineEdit(), &QLineEdit::textEdited, this,
            [this, combo](const QString& text) { OnEditChange(combo, text); });
        connect(combo, &QComboBox::activated, this, [this, combo](int index) { OnSelChange(combo, index); });
    }
    LoadData();
}

CPPFmt::~CPPFmt() = default;

std::string CPPFmt::Preview(const std::string& format)
{
    if (format.empty())
        return {};
    std::string out;
    ExpandMacros("{" + format + "}", &out, COleDateTime::GetCurrentTime(), CurrentMacroTexts());
    return out;
}

void CPPFmt::LoadData()
{
    m_bindings->Load();
    m_ui->ctl1062->setText(FromCp932(m_strStampPreview));
    m_ui->ctl1063->setText(FromCp932(m_strCalendarPreview));
}

bool CPPFmt::SaveData()
{
    m_bindings->Take();
    m_strStampPreview = ToCp932(m_ui->ctl1062->text());
    m_strCalendarPreview = ToCp932(m_ui->ctl1063->text());
    return true;
}

QLabel* CPPFmt::PreviewLabel(QComboBox* combo) const
{
    return combo == m_ui->ctl1060 ? m_ui->ctl1062 : m_ui->ctl1063;
}

void CPPFmt::OnEditChange(QComboBox* combo, const QString& text)
{
    PreviewLabel(combo)->setText(FromCp932(Preview(ToCp932(text))));
}

void CPPFmt::OnSelChange(QComboBox* combo, int index)
{
    const QString item = index >= 0 ? combo->itemText(index) : QString();
    PreviewLabel(combo)->setText(FromCp932(Preview(ToCp932(item))));
}
