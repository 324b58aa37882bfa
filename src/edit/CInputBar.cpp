// SPDX-License-Identifier: GPL-3.0-or-later
#include "CInputBar.h"

#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "CCalendar.h"
#include "CDayCell.h"
#include "InputBarLayout.h"
#include "InputPrompts.h"
#include "PhraseFile.h"
#include "doc/DataFiles.h"
#include "model/Settings.h"
#include "platform/Codec.h"
#include "platform/ShellOpen.h"
#include "resource.h"
#include "text/COleDateTime.h"
#include "text/DateFormat.h"
#include "text/DateMacros.h"

namespace {
// Builds a bar with a calendar, a time stamp button and a phrase list, and turns what the user
// picks there into text for the insertText signal. Button clicks go through OnCommand, calendar
// days through OnCalendarPick and phrases through OnPhraseChosen; each composes CP932 text and
// converts it just before emitting. LoadPhrases fills a visible and a hidden list in step, so a
// row number in one finds its text in the other. An event filter on the controls feeds the prompt
// signal as the pointer enters and leaves them.
const char kPromptId[] = "inputPromptId";
constexpr int kMinListHeight = 16; // one row: the edit window's default height must still fit
} // namespace

CInputBar::CInputBar(QWidget* parent)
    : QWidget(parent)
{
    setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    // Created in the template's order; the calendar brings 1070, 1069, 1071 and its cells.
    m_calendar = new CCalendar(this);
    m_calendar->move(0, 0);
    m_addDays = new QCheckBox(tr("残／経過日数を追加"), this);
    m_addDays->setObjectName(QStringLiteral("ctl%1").arg(IDC_ADD_DAYS));
    m_addDays->setGeometry(DialogRect(17, 103, 74, 10));
    m_timeStamp = new QPushButton(tr("ﾀｲﾑｽﾀﾝﾌﾟ"), this);
    m_timeStamp->setObjectName(QStringLiteral("ctl%1").arg(IDC_TIMESTAMP));
    m_timeStamp->setGeometry(DialogRect(7, 117, 40, 14));
    m_editPhrases = new QPushButton(tr("編集"), this);
    m_editPhrases->setObjectName(QStringLiteral("ctl%1").arg(IDC_PHRASE_EDIT));
    m_editPhrases->setGeometry(DialogRect(77, 117, 21, 14));
    m_phraseLabels = new QListWidget(this);
    m_phraseLabels->setObjectName(QStringLiteral("ctl%1").arg(IDC_PHRASE_LABELS));
    m_phraseLabels->setGeometry(DialogRect(7, 136, 91, 52));
    m_phraseLabels->setSelectionMode(QAbstractItemView::SingleSelection);
    m_phraseLabels->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_phraseLabels->setAccessibleName(InputToolTip(IDC_PHRASE_LABELS));
    m_phraseTexts = new QListWidget(this);
    m_phraseTexts->setObjectName(QStringLiteral("ctl%1").arg(IDC_PHRASE_TEXTS));
    m_phraseTexts->setGeometry(DialogRect(42, 160, 28, 28));
    m_phraseTexts->hide();

    for (QPushButton* button : { m_timeStamp, m_editPhrases })
        button->setAutoDefault(false);
    // The phrase list takes the height the bar gets below the template's; it keeps a few rows.
    const QRect templateRect = DialogRect(0, 0, 105, 195);
    // The calendar sizes itself, so the wider of it and the template decides the width and neither
    // is cut off.
    m_templateSize = QSize(std::max(templateRect.width(), m_calendar->width()), templateRect.height());
    // Needs the list's geometry set above: the minimum height is the list's top, one row of 16
    // pixels and the margin under it.
    setMinimumSize(m_templateSize.width(), m_phraseLabels->y() + kMinListHeight + ListBottomMargin());

    AddPrompt(m_calendar->m_prev, IDC_CAL_PREV);
    AddPrompt(m_calendar->m_header, IDC_CAL_HEADER);
    AddPrompt(m_calendar->m_next, IDC_CAL_NEXT);
    for (CDayCell* cell : m_calendar->m_dayCells) {
        // Header cells get neither prompt nor event filter, so pointing at them leaves the status
        // text alone.
        if (!cell->IsHeader())
            AddPrompt(cell, IDC_DAY_CELL);
    }
    AddPrompt(m_addDays, IDC_ADD_DAYS);
    AddPrompt(m_timeStamp, IDC_TIMESTAMP);
    AddPrompt(m_editPhrases, IDC_PHRASE_EDIT);
    AddPrompt(m_phraseLabels, IDC_PHRASE_LABELS);

    connect(m_calendar, &CCalendar::dayPicked, this, &CInputBar::OnCalendarPick);
    connect(m_calendar, &CCalendar::focusEditor, this, &CInputBar::focusEditor);
    connect(m_timeStamp, &QPushButton::clicked, this, [this] { OnCommand(IDC_TIMESTAMP); });
    connect(m_editPhrases, &QPushButton::clicked, this, [this] { OnCommand(IDC_PHRASE_EDIT); });
    connect(m_addDays, &QCheckBox::clicked, this, [this] { OnCommand(IDC_ADD_DAYS); });
    // Clearing the list in LoadPhrases can change the selection; without the flag a reload could
    // insert a phrase or move the focus.
    connect(m_phraseLabels, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_loading)
            OnPhraseChosen();
    });
    // A double click inserts once more, after the selection change of its first click.
    connect(m_phraseLabels, &QListWidget::itemDoubleClicked, this, [this] { OnPhraseChosen(); });
}

CInputBar::~CInputBar() = default;

QSize CInputBar::sizeHint() const
{
    return m_templateSize;
}

int CInputBar::ListBottomMargin() const
{
    // The template is 195 units high and the list ends at 136 + 52 = 188, which leaves 7 units
    // below it, measured here after DialogRect has converted both rectangles.
    return DialogRect(0, 0, 105, 195).bottom() - DialogRect(7, 136, 91, 52).bottom();
}

void CInputBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Inverts the sum behind the minimum height: whatever the bar has beyond the list's top and
    // bottom margin goes to the list, but never less than 16 pixels.
    const int listHeight = std::max(kMinListHeight, height() - m_phraseLabels->y() - ListBottomMargin());
    m_phraseLabels->resize(m_phraseLabels->width(), listHeight);
}

void CInputBar::AddPrompt(QWidget* control, int id)
{
    // The id travels with the control, so the one eventFilter can look up the prompt for whichever
    // control it is called for.
    control->setProperty(kPromptId, id);
    const QString tip = InputToolTip(id);
    if (!tip.isEmpty())
        control->setToolTip(tip);
    control->setAccessibleDescription(InputStatusPrompt(id));
    control->installEventFilter(this);
}

bool CInputBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter)
        emit prompt(InputStatusPrompt(watched->property(kPromptId).toInt()));
    else if (event->type() == QEvent::Leave)
        emit prompt(QString());
    // The filter only watches; passing the event to the base class lets the control still react to
    // the pointer itself.
    return QWidget::eventFilter(watched, event);
}

void CInputBar::LoadPhrases(const std::string& path)
{
    m_loading = true;
    m_phraseLabels->clear();
    m_phraseTexts->clear();
    const auto phrases = CachedPhrases(path);
    for (const Phrase& phrase : *phrases) {
        m_phraseLabels->addItem(FromCp932(phrase.label));
        auto* item = new QListWidgetItem(FromCp932(phrase.text), m_phraseTexts);
        // The CP932 bytes are kept beside the display text because ExpandLineBreaks works on
        // CP932, before the conversion to QString.
        item->setData(Qt::UserRole, QByteArray::fromStdString(phrase.text));
    }
    // Cleared only after both lists are full, so no selection change is handled while their rows
    // differ in number.
    m_loading = false;
}

void CInputBar::OnPhraseChosen()
{
    const int row = m_phraseLabels->currentRow();
    const QList<QListWidgetItem*> selected = m_phraseLabels->selectedItems();
    // Deselecting a row also fires the selection signal and may leave the current row set, so the
    // selection is tested as well. The upper bound keeps the row valid for the hidden list, whose
    // item is used without a null check.
    if (selected.isEmpty() || row < 0 || row >= m_phraseTexts->count()) {
        emit focusEditor();
        return;
    }
    std::string text = m_phraseTexts->item(row)->data(Qt::UserRole).toByteArray().toStdString();
    ExpandLineBreaks(text);
    emit insertText(FromCp932(text));
}

void CInputBar::OnCommand(int id)
{
    switch (id) {
    case IDC_TIMESTAMP: {
        // With no format set there is nothing to insert, so only the focus goes back to the
        // editor.
        if (Settings::TimeStump.empty()) {
            emit focusEditor();
            return;
        }
        // A brace block that is not a date is a date format, shown at the current time.
        std::string stamp;
        // A setting of %H:%M, for example, is passed on as {%H:%M}.
        ExpandMacros(
            "{" + Settings::TimeStump + "}", &stamp, COleDateTime::GetCurrentTime(), CurrentMacroTexts());
        emit insertText(FromCp932(stamp));
        return;
    }
    // Only opens the file; the lists keep their contents until LoadPhrases is called again.
    case IDC_PHRASE_EDIT:
        // Whether the desktop could open it is not the user's concern here.
        ShellOpen(QFile::decodeName(QByteArray::fromStdString(DataFilePath(kPhraseFileName))));
        return;
    // The box has already toggled itself when the click arrives, and OnCalendarPick reads its
    // state later, so only the focus is left to handle.
    case IDC_ADD_DAYS:
        emit focusEditor();
        return;
    case IDC_CAL_PREV:
    case IDC_CAL_NEXT:
        m_calendar->OnCommand(id);
        return;
    default:
        return;
    }
}

void CInputBar::OnCalendarPick(int day)
{
    // Year and month come from the calendar's shown month and only the day from the caller, so a
    // day such as 31 in a 30-day month is possible; it is dropped without a signal.
    const COleDateTime date(m_calendar->m_calYear, m_calendar->m_calMonth, day, 0, 0, 0);
    if (!date.IsValid())
        return;
    // A copy, so that expanding the codes leaves the setting itself unchanged for the next pick.
    std::string format = Settings::Calendar;
    ExpandDateCodes(format, date);
    // Appended after ExpandDateCodes, so this block skips that pass and meets only FormatDate: a
    // format of %m/%d becomes "%m/%d {%Y/%m/%d}".
    if (m_addDays->isChecked())
        format += " {%Y/%m/%d}";
    emit insertText(FromCp932(FormatDate(date, format)));
}
