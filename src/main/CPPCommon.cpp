#include "CPPCommon.h"

#include <QFile>
#include <QLineEdit>
#include <utility>

#include "memo/CUpDownEdit.h"
#include "model/Settings.h"
#include "platform/Autostart.h"
#include "platform/Codec.h"
#include "ui_options_common.h"

CPPCommon::CPPCommon(QWidget* parent)
    : QWidget(parent)
    , m_nMemoGap(MemoGap)
    , m_bSortNew(SortNew)
    , m_bSortDel(SortDel)
    , m_bSortCont(SortCont)
    , m_bSortPos(SortPos ? 1 : 0)
    , m_bDelConf(DelConf)
    , m_bIMEMode(IMEMode)
    , m_bTaskBar(TaskBar)
    , m_bAllDesktops(AllDesktops)
    , m_bGrid(Grid)
    , m_nGridSize(GridSize)
    , m_bGridSort(GridSort)
    , m_nTaskIcon(TaskIcon)
    , m_strLogPath(LogPath)
    , m_bAutostart(IsAutostartEnabled() ? 1 : 0)
    , m_ui(std::make_unique<Ui::CPPCommon>())
{
    m_ui->setupUi(this);
    // The spin widgets carry the numbers of the arrows, their edits those of the edit controls.
    m_ui->ctl1033->findChild<QLineEdit*>()->setObjectName(QStringLiteral("ctl1032"));
    m_ui->ctl1043->findChild<QLineEdit*>()->setObjectName(QStringLiteral("ctl1042"));
    for (auto [field, key] :
        { std::pair { m_ui->ctl1033, "MemoGap" }, std::pair { m_ui->ctl1043, "GridSize" } })
        if (const SettingDef* def = FindSetting("Common", key))
            field->setRange(def->minValue, def->maxValue);
    LoadData();
    m_ui->ctl1022->setCurrentIndex(
        m_nTaskIcon >= 0 && m_nTaskIcon < m_ui->ctl1022->count() ? m_nTaskIcon : -1);
    connect(m_ui->ctl1022, &QComboBox::currentIndexChanged, this, &CPPCommon::OnSelChangeTaskIcon);
    connect(m_ui->ctl1039, &QCheckBox::clicked, this, &CPPCommon::OnGridClicked);
    connect(m_ui->ctl1044, &QCheckBox::clicked, this, &CPPCommon::OnGridClicked);
    EnableControls();
}

CPPCommon::~CPPCommon() = default;

void CPPCommon::LoadData()
{
    m_ui->ctl1034->setChecked(m_bSortNew != 0);
    m_ui->ctl1035->setChecked(m_bSortDel != 0);
    m_ui->ctl1036->setChecked(m_bSortPos != 0);
    m_ui->ctl1037->setChecked(m_bSortCont != 0);
    m_ui->ctl1044->setChecked(m_bGridSort != 0);
    m_ui->ctl1033->setValue(m_nMemoGap);
    m_ui->ctl1038->setChecked(m_bTaskBar != 0);
    m_ui->ctl1090->setChecked(m_bAllDesktops != 0);
    m_ui->ctl1039->setChecked(m_bGrid != 0);
    m_ui->ctl1043->setValue(m_nGridSize);
    m_ui->ctl1040->setChecked(m_bIMEMode != 0);
    m_ui->ctl1041->setChecked(m_bDelConf != 0);
    m_ui->ctl1064->setText(QFile::decodeName(QByteArray::fromStdString(m_strLogPath)));
    m_ui->autostart->setChecked(m_bAutostart != 0);
}

void CPPCommon::SaveChecks()
{
    m_bSortNew = m_ui->ctl1034->isChecked() ? 1 : 0;
    m_bSortDel = m_ui->ctl1035->isChecked() ? 1 : 0;
    m_bSortPos = m_ui->ctl1036->isChecked() ? 1 : 0;
    m_bSortCont = m_ui->ctl1037->isChecked() ? 1 : 0;
    m_bGridSort = m_ui->ctl1044->isChecked() ? 1 : 0;
    m_bTaskBar = m_ui->ctl1038->isChecked() ? 1 : 0;
    m_bAllDesktops = m_ui->ctl1090->isChecked() ? 1 : 0;
    m_bGrid = m_ui->ctl1039->isChecked() ? 1 : 0;
    m_bIMEMode = m_ui->ctl1040->isChecked() ? 1 : 0;
    m_bDelConf = m_ui->ctl1041->isChecked() ? 1 : 0;
    m_bAutostart = m_ui->autostart->isChecked() ? 1 : 0;
}

bool CPPCommon::SaveData()
{
    SaveChecks();
    m_strLogPath = QFile::encodeName(m_ui->ctl1064->text()).toStdString();
    // A field the user cannot edit is not checked: it keeps its last valid value.
    return (!GapEditable() || m_ui->ctl1033->exchange(m_nMemoGap))
        && (!SpacingEditable() || m_ui->ctl1043->exchange(m_nGridSize));
}

void CPPCommon::OnSelChangeTaskIcon(int index)
{
    m_nTaskIcon = index;
}

void CPPCommon::OnGridClicked()
{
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
    return m_bGrid || m_bGridSort;
}

void CPPCommon::EnableControls()
{
    const std::pair<CUpDownEdit*, int*> fields[]
        = { { m_ui->ctl1033, &m_nMemoGap }, { m_ui->ctl1043, &m_nGridSize } };
    const bool editable[] = { GapEditable(), SpacingEditable() };
    for (int i = 0; i < 2; ++i) {
        auto [field, member] = fields[i];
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
