// SPDX-License-Identifier: GPL-3.0-or-later
#include "CPPCommon.h"

#include <QLineEdit>
#include <utility>

#include "CSettingBinder.h"
#include "memo/CUpDownEdit.h"
#include "model/Settings.h"
#include "platform/Autostart.h"
#include "ui_options_common.h"

// Edits the common settings on member copies, so nothing outside the page changes while it is
// open. The constructor binds the controls, loads them and only then connects its handlers.
// LoadData carries members to controls; SaveData and the grid clicks carry them back. The gap and
// spacing fields are handled apart from the bound controls because each is checked only while it
// is editable, which m_bGrid and m_bGridSort decide.
CPPCommon::CPPCommon(QWidget* parent)
    : QWidget(parent)
    , m_bAutostart(IsAutostartEnabled() ? 1 : 0)
    , m_ui(std::make_unique<Ui::CPPCommon>())
    , m_bindings(new CSettingBinder(this))
{
    m_ui->setupUi(this);
    m_bindings->Bind(m_ui->checkBoxSortNew, "Common", "SortNew", m_bSortNew);
    m_bindings->Bind(m_ui->checkBoxSortDel, "Common", "SortDel", m_bSortDel);
    m_bindings->Bind(m_ui->checkBoxSortPos, "Common", "SortPos", m_bSortPos);
    m_bindings->Bind(m_ui->checkBoxSortCont, "Common", "SortCont", m_bSortCont);
    m_bindings->Bind(m_ui->checkBoxGridSort, "Common", "GridSort", m_bGridSort);
    m_bindings->Bind(m_ui->checkBoxTaskBar, "Common", "TaskBar", m_bTaskBar);
    m_bindings->Bind(m_ui->checkBoxAllDesktops, "Common", "AllDesktops", m_bAllDesktops);
    m_bindings->Bind(m_ui->checkBoxGrid, "Common", "Grid", m_bGrid);
    m_bindings->Bind(m_ui->checkBoxIMEMode, "Common", "IMEMode", m_bIMEMode);
    m_bindings->Bind(m_ui->checkBoxDelConf, "Common", "DelConf", m_bDelConf);
    m_bindings->Bind(m_ui->editLogPath, "Common", "LogPath", m_strLogPath);
    // The page checks these itself: a field out of reach keeps its value.
    m_bindings->BindValue("Common", "MemoGap", m_nMemoGap);
    m_bindings->BindValue("Common", "GridSize", m_nGridSize);
    m_bindings->BindValue("Common", "TaskIcon", m_nTaskIcon);
    m_bindings->BindForm();
    // A spin widget's edit is named after the value it holds.
    m_ui->spinMemoGap->findChild<QLineEdit*>()->setObjectName(QStringLiteral("editMemoGap"));
    m_ui->spinGridSize->findChild<QLineEdit*>()->setObjectName(QStringLiteral("editGridSize"));
    for (auto [field, key] :
        { std::pair { m_ui->spinMemoGap, "MemoGap" }, std::pair { m_ui->spinGridSize, "GridSize" } })
        if (const SettingDef* def = FindSetting("Common", key))
            field->setRange(def->minValue, def->maxValue);
    LoadData();
    // A stored icon number outside the list selects no row. The handler is connected after this,
    // so that -1 does not overwrite m_nTaskIcon.
    m_ui->comboTrayIcon->setCurrentIndex(
        m_nTaskIcon >= 0 && m_nTaskIcon < m_ui->comboTrayIcon->count() ? m_nTaskIcon : -1);
    connect(m_ui->comboTrayIcon, &QComboBox::currentIndexChanged, this, &CPPCommon::OnSelChangeTaskIcon);
    connect(m_ui->checkBoxGrid, &QCheckBox::clicked, this, &CPPCommon::OnGridClicked);
    connect(m_ui->checkBoxGridSort, &QCheckBox::clicked, this, &CPPCommon::OnGridClicked);
    EnableControls();
}

CPPCommon::~CPPCommon() = default;

void CPPCommon::LoadData()
{
    m_bindings->Load();
    m_ui->spinMemoGap->setValue(m_nMemoGap);
    m_ui->spinGridSize->setValue(m_nGridSize);
    // The autostart state comes from the login entry and not from a setting, so it is carried by
    // hand beside the bindings.
    m_ui->autostart->setChecked(m_bAutostart != 0);
}

void CPPCommon::SaveChecks()
{
    m_bindings->Take();
    m_bAutostart = m_ui->autostart->isChecked() ? 1 : 0;
}

bool CPPCommon::SaveData()
{
    // The check boxes are taken first because the two tests below read the grid members. A refused
    // gap ends the expression, so the user meets one message at a time.
    SaveChecks();
    // A field the user cannot edit is not checked: it keeps its last valid value.
    return (!GapEditable() || m_ui->spinMemoGap->exchange(m_nMemoGap))
        && (!SpacingEditable() || m_ui->spinGridSize->exchange(m_nGridSize));
}

void CPPCommon::OnSelChangeTaskIcon(int index)
{
    m_nTaskIcon = index;
}

void CPPCommon::OnGridClicked()
{
    // EnableControls decides from the members and not from the boxes, so the clicked state has to
    // be taken first.
    SaveChecks();
    EnableControls();
}

bool CPPCommon::GapEditable() const
{
    // Aligning to the grid replaces the gap between notes by the grid spacing.
    return !m_bGridSort;
}

bool CPPCommon::SpacingEditable() const
{
    // Aligning needs a spacing even with the grid off: Grid 0 and GridSort 1 open the spacing and
    // close the gap, while both at 0 do the reverse.
    return m_bGrid || m_bGridSort;
}

void CPPCommon::EnableControls()
{
    const std::pair<CUpDownEdit*, int*> fields[]
        = { { m_ui->spinMemoGap, &m_nMemoGap }, { m_ui->spinGridSize, &m_nGridSize } };
    const bool editable[] = { GapEditable(), SpacingEditable() };
    for (int i = 0; i < 2; ++i) {
        auto [field, member] = fields[i];
        // Only the change from enabled to disabled matters. With 8 in the member, a valid typed
        // number replaces the 8, while one out of range is dropped and the field shows 8 again.
        if (!editable[i] && field->isEnabled()) {
            // A field that goes out of reach shows the value it keeps.
            int typed = 0;
            if (field->value(typed) && typed >= field->minimum() && typed <= field->maximum())
                *member = typed;
            field->setValue(*member);
        }
        field->setEnabled(editable[i]);
    }
}
