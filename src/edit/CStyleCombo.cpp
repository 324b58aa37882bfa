// SPDX-License-Identifier: GPL-3.0-or-later
#include "CStyleCombo.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "model/CMemoStl.h"
#include "platform/Codec.h"
#include "platform/SystemColors.h"

// Paints the entries of a style combo box in each style's own colours, in the dropped-down list as
// well as in the closed field. The item delegate and paintEvent both call CStyleCombo::DrawItem,
// which finds the style through the pointer stored as item data and leaves the painting to
// DrawStyleEntry. An entry without a style is drawn in the combo's current colours under a fixed
// caption.
QString StyleListTitle(const std::string& title)
{
    return title.empty() ? QCoreApplication::translate("CStyleCombo", "* ﾀｲﾄﾙ未設定 *") : FromCp932(title);
}

void DrawStyleEntry(
    QPainter& painter, const QRect& rect, COLORREF back, COLORREF text, const QString& title, bool selected)
{
    painter.save();
    painter.fillRect(rect, ToQColor(back));
    painter.setPen(ToQColor(text));
    const QFontMetrics fm(painter.font());
    // drawText takes the baseline, not the top, so the ascent is added to start the text one pixel
    // below the edge.
    painter.drawText(QPoint(rect.left() + 1, rect.top() + 1 + fm.ascent()), title);
    if (selected) {
        painter.setPen(ToQColor(InverseColor(back)));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than the rectangle's size: for 100 by 20 it is
        // given 99 by 19, which keeps it inside the entry.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

namespace {

class StyleItemDelegate : public QStyledItemDelegate {
public:
    explicit StyleItemDelegate(CStyleCombo* combo)
        : QStyledItemDelegate(combo)
        , m_combo(combo)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->setFont(m_combo->font());
        // The row under the pointer is framed like the selected one.
        const bool selected = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
        m_combo->DrawItem(*painter, index.row(), option.rect, selected);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The width follows the text, but the height is fixed so that list rows match the closed
        // field.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), CStyleCombo::kItemHeight);
    }

private:
    CStyleCombo* m_combo;
};

} // namespace

CStyleCombo::CStyleCombo(QWidget* parent)
    : QComboBox(parent)
{
    setItemDelegate(new StyleItemDelegate(this));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The dropped-down list is bounded like a 150-pixel high box.
    setMaxVisibleItems(150 / kItemHeight - 1);
}

CMemoStl* CStyleCombo::StyleAt(int index) const
{
    // Covers -1, the current index of a combo with no choice, which DrawItem then paints as the
    // current settings.
    if (index < 0 || index >= count())
        return nullptr;
    // The pointer must have been stored as void*, or the value reads as null. DrawItem
    // dereferences it, so a style must outlive its entry.
    return static_cast<CMemoStl*>(itemData(index).value<void*>());
}

void CStyleCombo::DrawItem(QPainter& painter, int index, const QRect& rect, bool selected) const
{
    if (const CMemoStl* style = StyleAt(index))
        DrawStyleEntry(painter, rect, style->m_backColor, style->m_textColor, itemText(index), selected);
    else
        DrawStyleEntry(
            painter, rect, m_curBackColor, m_curTextColor, tr("現在の設定"), selected);
}

QSize CStyleCombo::sizeHint() const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(150, kItemHeight), this);
}

QSize CStyleCombo::minimumSizeHint() const
{
    return sizeHint();
}

void CStyleCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // Text and icon are emptied so that the style paints just the control, and DrawItem alone
    // fills the field.
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    // Centres the entry: a field 6 pixels too tall has its top moved down by 3. Moving the top
    // also changes the height, so the height is set afterwards.
    if (field.height() > kItemHeight)
        field.setTop(field.top() + (field.height() - kItemHeight) / 2);
    field.setHeight(kItemHeight);
    painter.setFont(font());
    // Focus takes the place of selection here, so the closed field shows the frame while the combo
    // has the keyboard.
    DrawItem(painter, currentIndex(), field, hasFocus());
}
