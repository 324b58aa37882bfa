// SPDX-License-Identifier: GPL-3.0-or-later
#include "CStyleEditDlg.h"

#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "CEditViewEX.h"
#include "CStyleCombo.h"
#include "model/CStyleList.h"
#include "model/ModelState.h"
#include "platform/Codec.h"
#include "platform/FontBridge.h"
#include "platform/SystemColors.h"
#include "ui_styleedit.h"

namespace {

// Edits the shared g_model.styleList through a modal dialog whose list rows match the styles by
// index. Selecting a row runs LoadSelection, which copies the style into the fields and remembers
// it in m_current and m_curIndex; leaving a text field or closing the dialog writes its text back.
// Title edits, deletes and moves rebuild the rows with FillList, which leaves nothing selected, so
// delete and move go on to SelectRow and LoadSelection. m_filling marks these rebuilds so that the
// selection handler ignores them.
constexpr int kRowHeight = 15;
// Both roles lie above Qt::UserRole itself, which FillList uses for the style pointer.
constexpr int kBackRole = Qt::UserRole + 1;
constexpr int kTextRole = Qt::UserRole + 2;

// Each row in its style's colours, in the list's own font; the selected row gets a frame
// in the inverse of the background so it shows on any colour.
class StyleRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return QSize(option.rect.width(), kRowHeight);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!index.isValid())
            return;
        // These are copies FillList stored in the item, so painting touches no CMemoStl, even one
        // deleted before the next refill.
        const COLORREF back = index.data(kBackRole).toUInt();
        const COLORREF text = index.data(kTextRole).toUInt();
        painter->save();
        painter->setClipRect(option.rect);
        painter->fillRect(option.rect, ToQColor(back));
        painter->setFont(option.font);
        painter->setPen(ToQColor(text));
        painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
            index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_Selected) {
            painter->setPen(QPen(ToQColor(InverseColor(back)), 0));
            painter->setBrush(Qt::NoBrush);
            // An outline covers one pixel more than its rectangle in each direction: a 100 x 15
            // row is framed as 99 x 14 to stay inside the clip.
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }
};

} // namespace

CStyleEditDlg::CStyleEditDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CStyleEditDlg>())
{
    m_ui->setupUi(this);
    // setItemDelegate takes no ownership; the list frees the delegate as its parent.
    m_ui->listStyles->setItemDelegate(new StyleRowDelegate(m_ui->listStyles));
    m_ui->editTitle->installEventFilter(this);
    m_ui->editTemplate->installEventFilter(this);

    connect(m_ui->listStyles, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_filling)
            LoadSelection();
    });
    connect(m_ui->buttonDelete, &QPushButton::clicked, this, &CStyleEditDlg::OnDelete);
    connect(m_ui->buttonUp, &QPushButton::clicked, this, [this] { OnMove(-1); });
    connect(m_ui->buttonDown, &QPushButton::clicked, this, [this] { OnMove(1); });
    // clicked comes from the user alone, so the setChecked calls in this class do not toggle the
    // style again.
    connect(m_ui->checkBoxAutoSize, &QCheckBox::clicked, this, &CStyleEditDlg::OnAutoSize);
    connect(m_ui->buttonClose, &QPushButton::clicked, this, &QDialog::reject);

    if (FillList() > 0)
        SelectRow(0);
    // SelectRow silences the selection handler, so the fields have to be loaded explicitly.
    LoadSelection();
}

CStyleEditDlg::~CStyleEditDlg()
{
    // The edits outlive m_ui, since QWidget destroys its children after the members are gone;
    // without this a late focus event could still be filtered here.
    m_ui->editTitle->removeEventFilter(this);
    m_ui->editTemplate->removeEventFilter(this);
}

void CStyleEditDlg::done(int result)
{
    // Esc or the close button while an edit still has the focus keeps what was typed.
    if (!m_closed && m_current) {
        if (m_ui->editTitle->text() != FromCp932(m_current->m_title))
            m_current->m_title = ToCp932(m_ui->editTitle->text());
        OnTemplateKillFocus();
    }
    // Set before QDialog::done, because hiding the dialog can take the focus from an edit and
    // would run the kill-focus handlers again.
    m_closed = true;
    QDialog::done(result);
}

bool CStyleEditDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && !m_closed) {
        if (watched == m_ui->editTitle)
            OnTitleKillFocus();
        else if (watched == m_ui->editTemplate)
            OnTemplateKillFocus();
    }
    // The event is only observed; the edit still gets its own FocusOut.
    return QDialog::eventFilter(watched, event);
}

// Rebuilds the rows in list order and returns their number. No row is selected afterwards, but
// m_current and m_curIndex stay as they were.
int CStyleEditDlg::FillList()
{
    QListWidget* list = m_ui->listStyles;
    m_filling = true;
    list->clear();
    for (const auto& style : g_model.styleList) {
        auto* item = new QListWidgetItem(StyleListTitle(style->m_title), list);
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(style.get())));
        item->setData(kBackRole, static_cast<uint>(style->m_backColor));
        item->setData(kTextRole, static_cast<uint>(style->m_textColor));
    }
    list->selectionModel()->clear();
    m_filling = false;
    UpdateControls();
    return list->count();
}

void CStyleEditDlg::UpdateControls()
{
    const int count = m_ui->listStyles->count();
    if (count == 0) {
        m_ui->buttonDelete->setEnabled(false);
        m_ui->buttonUp->setEnabled(false);
        m_ui->buttonDown->setEnabled(false);
        m_ui->editTitle->clear();
        m_ui->editTitle->setEnabled(false);
        m_ui->editTemplate->clear();
        m_ui->editTemplate->setEnabled(false);
        m_ui->checkBoxAutoSize->setChecked(false);
        m_ui->checkBoxAutoSize->setEnabled(false);
        m_ui->labelFontName->clear();
        return;
    }
    // Without a selected row the controls keep their state, since the fields may still show
    // m_current after a title refill.
    const int row = SelectedRow();
    if (row < 0)
        return;
    m_ui->buttonDelete->setEnabled(true);
    // Of three rows, row 0 can only go down, row 2 only up, and row 1 both ways.
    m_ui->buttonUp->setEnabled(row != 0);
    m_ui->buttonDown->setEnabled(row != count - 1);
}

int CStyleEditDlg::SelectedRow() const
{
    const QModelIndexList rows = m_ui->listStyles->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void CStyleEditDlg::SelectRow(int row)
{
    QListWidget* list = m_ui->listStyles;
    m_filling = true;
    // Any row out of range, such as -1 for an emptied list, clears the selection.
    if (row >= 0 && row < list->count())
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    else
        list->selectionModel()->clear();
    m_filling = false;
}

void CStyleEditDlg::LoadSelection()
{
    const int row = SelectedRow();
    // A list without a selected row keeps the fields on the style they show.
    if (row < 0)
        return;
    // The row serves directly as the style index, which holds as long as each change of the list
    // is followed by FillList.
    CMemoStl* style = g_model.styleList.GetAt(static_cast<std::size_t>(row));
    if (!style)
        return;
    m_curIndex = row;
    m_current = style;
    m_ui->editTitle->setText(FromCp932(style->m_title));
    m_ui->editTemplate->setPlainText(EditorTextFromCp932(style->m_template));
    m_ui->checkBoxAutoSize->setChecked(style->m_autoSize != 0);
    m_ui->labelFontName->setText(FaceName(style->m_logFont));
    UpdateControls();
}

void CStyleEditDlg::OnTitleKillFocus()
{
    if (!m_current)
        return;
    const QString text = m_ui->editTitle->text();
    if (text != FromCp932(m_current->m_title))
        m_current->m_title = ToCp932(text);
    // Shows the new title in the list. The selection is lost, yet delete and move still work, as
    // they use m_curIndex and m_current.
    FillList();
}

void CStyleEditDlg::OnTemplateKillFocus()
{
    if (!m_current)
        return;
    // Unchanged text keeps its stored bytes and line ends.
    const QString text = m_ui->editTemplate->toPlainText();
    if (text != EditorTextFromCp932(m_current->m_template))
        m_current->m_template = Cp932FromEditorText(text);
}

void CStyleEditDlg::OnAutoSize()
{
    if (!m_current)
        return;
    // The stored value decides, not the box: any nonzero value becomes 0, and 0 becomes 1.
    m_current->m_autoSize = m_current->m_autoSize == 0 ? 1 : 0;
    m_ui->checkBoxAutoSize->setChecked(m_current->m_autoSize != 0);
}

void CStyleEditDlg::OnDelete()
{
    CMemoStl* style = g_model.styleList.GetAt(static_cast<std::size_t>(m_curIndex));
    if (!style)
        return;
    // Cleared before the style is deleted, so a focus change during the refill cannot write
    // through a dangling pointer.
    m_current = nullptr;
    g_model.styleList.DeleteStyle(style);
    const int count = FillList();
    // Deleting row 2 of three leaves two rows, so row 1 is selected; deleting the sole row gives
    // -1 and m_current stays null.
    SelectRow(m_curIndex > count - 1 ? count - 1 : m_curIndex);
    LoadSelection();
}

void CStyleEditDlg::OnMove(int step)
{
    const int count = static_cast<int>(g_model.styleList.GetCount());
    const int target = m_curIndex + step;
    // Moving row 0 up gives target -1 and is ignored, as is moving the last row down.
    if (!m_current || target < 0 || target >= count)
        return;
    g_model.styleList.MoveTo(m_current, static_cast<std::size_t>(target));
    m_curIndex = target;
    FillList();
    SelectRow(m_curIndex);
    LoadSelection();
}

void RunStyleEditDialog(QWidget* parent)
{
    CStyleEditDlg dlg(parent);
    dlg.exec();
}
