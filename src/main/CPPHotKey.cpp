// SPDX-License-Identifier: GPL-3.0-or-later
#include "CPPHotKey.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>

#include "CMainFrame.h"
#include "model/Settings.h"
#include "platform/PortalShortcuts.h"
#include "ui_options_hotkey.h"

namespace {
// Edits four hotkey slots, each a sum of these modifier bits and a virtual-key code. Choosing an
// action shows its slot in the controls; a key choice or modifier click then writes straight into
// the slot of the action chosen at that moment, so nothing is left to collect when the page is
// saved. The key list is filled from KeyTable in order, and the handlers turn rows into codes and
// back by that shared index. COptionsSheet copies the arrays to the settings after OK.
constexpr int kAlt = 1;
constexpr int kCtrl = 2;
constexpr int kShift = 4;
constexpr int kWin = 8;
} // namespace

const std::vector<CPPHotKey::KeyName>& CPPHotKey::KeyTable()
{
    // Built on the first call and kept for the life of the program, so references and iterators
    // into it stay valid. QT_TR_NOOP only marks a name for translation; the constructor translates
    // it when filling the list.
    static const std::vector<KeyName> table = [] {
        std::vector<KeyName> t = {
            { QT_TR_NOOP("(未設定)"), 0x00 },
            { QT_TR_NOOP("変換"), 0x1C },
            { QT_TR_NOOP("無変換"), 0x1D },
            { "Enter", 0x0D },
            { "Space", 0x20 },
            { "BackSpace", 0x08 },
            { "PageUp", 0x21 },
            { "PageDown", 0x22 },
            { "End", 0x23 },
            { "Home", 0x24 },
            { "Insert", 0x2D },
            { "Delete", 0x2E },
            { QT_TR_NOOP("←"), 0x25 },
            { QT_TR_NOOP("↑"), 0x26 },
            { QT_TR_NOOP("→"), 0x27 },
            { QT_TR_NOOP("↓"), 0x28 },
            // The punctuation keys of the Japanese layout.
            { QT_TR_NOOP("－"), 0xBD },
            { QT_TR_NOOP("＾"), 0xDE },
            { QT_TR_NOOP("￥"), 0xDC },
            { QT_TR_NOOP("＠"), 0xC0 },
            { QT_TR_NOOP("［"), 0xDB },
            { QT_TR_NOOP("］"), 0xDD },
            { QT_TR_NOOP("；"), 0xBB },
            { QT_TR_NOOP("："), 0xBA },
            { QT_TR_NOOP("，"), 0xBC },
            { QT_TR_NOOP("．"), 0xBE },
            { QT_TR_NOOP("／"), 0xBF },
            { QT_TR_NOOP("＼"), 0xE2 },
        };
        static const char* const digits[] = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9" };
        static const char* const letters[] = { "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L",
            "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z" };
        static const char* const pad[] = { "10key 0", "10key 1", "10key 2", "10key 3", "10key 4", "10key 5",
            "10key 6", "10key 7", "10key 8", "10key 9" };
        static const char* const functions[]
            = { "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12" };
        // Each run below has consecutive codes, so name and code advance together: digit 9 is
        // 0x39, Z is 0x41 + 25 = 0x5A, keypad 9 is 0x69 and F12 is 0x7B.
        for (int i = 0; i < 10; ++i)
            t.push_back({ digits[i], 0x30 + i });
        for (int i = 0; i < 26; ++i)
            t.push_back({ letters[i], 0x41 + i });
        for (int i = 0; i < 10; ++i)
            t.push_back({ pad[i], 0x60 + i });
        // These codes are written out because the run has a gap: 0x6C, the separator key, gets no
        // row.
        t.push_back({ "10key *", 0x6A });
        t.push_back({ "10key +", 0x6B });
        t.push_back({ "10key -", 0x6D });
        t.push_back({ "10key .", 0x6E });
        t.push_back({ "10key /", 0x6F });
        for (int i = 0; i < 12; ++i)
            t.push_back({ functions[i], 0x70 + i });
        return t;
    }();
    return table;
}

CPPHotKey::CPPHotKey(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CPPHotKey>())
{
    // Both settings arrays are copied whole into arrays of four, so they must not grow beyond four
    // elements unless the members grow too.
    std::copy(std::begin(Settings::HotKeyFlag), std::end(Settings::HotKeyFlag), m_nFlags);
    std::copy(std::begin(Settings::HotKeyVKey), std::end(Settings::HotKeyVKey), m_nKeys);
    m_ui->setupUi(this);
    m_nKeyCount = static_cast<int>(KeyTable().size());
    for (const KeyName& key : KeyTable())
        m_ui->comboHotKeyKey->addItem(tr(key.name));
    // Filling an empty combo box selects its first item. Going back to -1 makes even a choice of
    // row 0 a change that is signalled, and doing it before the connections keeps the handlers
    // from running here.
    m_ui->comboHotKeyKey->setCurrentIndex(-1);
    m_ui->comboHotKeyAction->setCurrentIndex(-1);
    // Nothing can be edited before an action is chosen.
    EnableEditing(false);
    connect(m_ui->comboHotKeyAction, &QComboBox::currentIndexChanged, this, &CPPHotKey::OnSelChangeAction);
    connect(m_ui->comboHotKeyKey, &QComboBox::currentIndexChanged, this, &CPPHotKey::OnSelChangeKey);
    // clicked, unlike toggled, is not emitted by setChecked. Otherwise OnSelChangeAction, while
    // setting the boxes one after another, would store a mixture of the old and new slots'
    // modifiers.
    for (QCheckBox* box : { m_ui->checkBoxAlt, m_ui->checkBoxCtrl, m_ui->checkBoxShift, m_ui->checkBoxWin })
        connect(box, &QCheckBox::clicked, this, &CPPHotKey::OnModifierClicked);
    // In a Wayland session without the portal's shortcuts the key grabs see only the keys
    // that go to X windows.
    const CMainFrame* frame = CMainFrame::Instance();
    // Without a main frame the portal counts as not in use, so the note is shown.
    if (PortalShortcuts::IsWaylandSession() && !(frame && frame->PortalHotKeys())) {
        auto* note
            = new QLabel(tr("Waylandのｾｯｼｮﾝでは、ﾎｯﾄｷｰはXのﾌﾟﾛｸﾞﾗﾑにﾌｫｰｶｽがあるときだけ働きます。"), this);
        note->setObjectName(QStringLiteral("waylandNote"));
        note->setWordWrap(true);
        if (auto* box = qobject_cast<QBoxLayout*>(layout()))
            box->insertWidget(box->count() - 1, note); // above the closing spacer
    }
}

CPPHotKey::~CPPHotKey() = default;

void CPPHotKey::EnableEditing(bool on)
{
    for (QCheckBox* box : { m_ui->checkBoxAlt, m_ui->checkBoxCtrl, m_ui->checkBoxShift, m_ui->checkBoxWin })
        box->setEnabled(on);
    m_ui->comboHotKeyKey->setEnabled(on);
}

void CPPHotKey::OnSelChangeAction(int slot)
{
    // Index -1 means that no action is chosen; the test also keeps the index inside the arrays of
    // four.
    if (slot < 0 || slot > 3)
        return;
    EnableEditing(true);
    // The slot's bits are spread over the boxes: 6 checks Ctrl (2) and Shift (4) and clears the
    // other two.
    const int flags = m_nFlags[slot];
    m_ui->checkBoxAlt->setChecked(flags & kAlt);
    m_ui->checkBoxCtrl->setChecked(flags & kCtrl);
    m_ui->checkBoxShift->setChecked(flags & kShift);
    m_ui->checkBoxWin->setChecked(flags & kWin);
    const auto& table = KeyTable();
    const auto found
        = std::find_if(table.begin(), table.end(), [&](const KeyName& k) { return k.code == m_nKeys[slot]; });
    if (found == table.end()) {
        // A code the list cannot show is dropped rather than kept invisibly.
        m_nKeys[slot] = 0;
        return;
    }
    // The row only mirrors the slot here; unblocked, the change would run OnSelChangeKey and write
    // the same code back. Code 0x0D selects row 3, and code 0 selects row 0, the "not set" entry.
    const QSignalBlocker block(m_ui->comboHotKeyKey);
    m_ui->comboHotKeyKey->setCurrentIndex(static_cast<int>(found - table.begin()));
}

void CPPHotKey::OnSelChangeKey(int row)
{
    const int slot = m_ui->comboHotKeyAction->currentIndex();
    if (slot < 0 || slot > 3 || row < 0 || row >= m_nKeyCount)
        return;
    // The row is the table index: row 3 stores 0x0D for Enter, and row 0 stores 0, which leaves
    // the slot without a key.
    m_nKeys[slot] = KeyTable()[static_cast<std::size_t>(row)].code;
}

void CPPHotKey::OnModifierClicked()
{
    const int slot = m_ui->comboHotKeyAction->currentIndex();
    if (slot < 0 || slot > 3)
        return;
    // The mask is rebuilt from the four boxes, so any other bit in the stored value is lost. The
    // bits are distinct, so adding equals combining them: Win and Ctrl give 8 + 2 = 10.
    m_nFlags[slot] = (m_ui->checkBoxWin->isChecked() ? kWin : 0) + (m_ui->checkBoxCtrl->isChecked() ? kCtrl : 0)
        + (m_ui->checkBoxAlt->isChecked() ? kAlt : 0) + (m_ui->checkBoxShift->isChecked() ? kShift : 0);
}
