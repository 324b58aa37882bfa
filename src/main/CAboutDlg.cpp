// SPDX-License-Identifier: GPL-3.0-or-later
#include "CAboutDlg.h"

#include <QGlyphRun>
#include <QPixmap>
#include <QRawFont>
#include <QRegularExpression>
#include <QStyle>
#include <QSysInfo>
#include <QTextLayout>
#include <algorithm>

#include "doc/BusyState.h"
#include "model/CMemoList.h"
#include "model/ModelState.h"
#include "platform/HelpFiles.h"
#include "platform/WindowActivation.h"
#include "ui_version.h"

static void InitVersionIconResources()
{
    Q_INIT_RESOURCE(fusenpad);
}

// The face Qt draws kanji in with `font`. Its fallback picks a face per script, so a row's
// half-width katakana and digits could come out in other faces than its kanji.
static QString KanjiFace(const QFont& font)
{
    QTextLayout layout(QStringLiteral("通"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
}

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CAboutDlg>())
{
    InitVersionIconResources();
    m_ui->setupUi(this);
    m_ui->labelIcon->setPixmap(QPixmap(QStringLiteral(":/icons/fusenpad32.png")));
    connect(m_ui->buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    SetHelpPage(this, QString::fromLatin1(HelpPage::kContents));
    InstallHelpKeys(this);

    // Taken once: the dialog does not follow notes changing while it is open.
    const CMemoList& memos = g_model.memoList;
    QListWidget* list = m_ui->listSystem;
    // Every row in one face, that of its kanji.
    if (const QString face = KanjiFace(list->font()); !face.isEmpty()) {
        QFont font = list->font();
        font.setFamilies({ face });
        list->setFont(font);
    }
    list->addItem(SystemRow());
    list->addItem(tr("総数：%1").arg(memos.CountMemos(-1, -1, -1)));
    list->addItem(
        tr("通常：%1\t\tｼｰｸﾚｯﾄ：%2").arg(memos.CountMemos(-1, 0, -1)).arg(memos.CountMemos(-1, 1, -1)));
    list->addItem(
        tr("表示：%1\t\t非表示：%2").arg(memos.CountMemos(0, -1, -1)).arg(memos.CountMemos(1, -1, -1)));
    list->addItem(
        tr("固定：%1\t\t非固定：%2").arg(memos.CountMemos(-1, -1, 1)).arg(memos.CountMemos(-1, -1, 0)));
    // Wide enough for the longest row: none is cut off at the right.
    list->setMinimumWidth(std::max(list->minimumWidth(),
        list->sizeHintForColumn(0) + 2 * list->frameWidth()
            + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
}

CAboutDlg::~CAboutDlg() = default;

QString CAboutDlg::SystemRow()
{
    // The kernel's release as major.minor, the way the row has always shown a version.
    const QString kernel = QSysInfo::kernelVersion();
    const QRegularExpressionMatch release = QRegularExpression(QStringLiteral("^\\d+\\.\\d+")).match(kernel);
    return tr("OparatingSystem：%1 %2")
        .arg(QSysInfo::prettyProductName(), release.hasMatch() ? release.captured() : kernel);
}

void RunVersionDialog(QWidget* parent)
{
    CBusyGuard busy;
    CAboutDlg dlg(parent);
    ActivateForUser(&dlg);
    dlg.exec();
}
