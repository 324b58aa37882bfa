#include "CMemoApp.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif
#include <vector>

#include "CQtSettingsStore.h"
#include "ExitSignals.h"
#include "main/CMainFrame.h"
#include "memo/CMemoWnd.h"
#include "model/MemoFile.h"
#include "model/Settings.h"
#include "platform/DialogLook.h"
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"

std::string g_startDir;
int g_bBusy = 0;

std::string DataFilePath(const std::string& name)
{
    return g_startDir + "/" + name;
}

bool SaveMemoFile()
{
    const FileResult r = SaveMemos(DataFilePath(kMemoFileName), g_memoList);
    if (!r.ok)
        MessageBox::Show(QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ"), MessageBox::Stop);
    return r.ok;
}

bool SaveStyleFile()
{
    const FileResult r = SaveStyles(DataFilePath(kStyleFileName), g_styleList);
    if (!r.ok)
        MessageBox::Show(QStringLiteral("ｽﾀｲﾙﾌｧｲﾙ保存ｴﾗｰ"), MessageBox::Stop);
    return r.ok;
}

std::string SetAsideBrokenFile(const std::string& path)
{
    const QString original = QFile::decodeName(path.c_str());
    const QString stem = original + QStringLiteral(".broken-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = stem;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(original, target) && !QFile::copy(original, target))
        return {};
    return QFile::encodeName(QFileInfo(target).fileName()).toStdString();
}

namespace {
// Tells the user that a data file could not be read whole and what became of it.
void ReportBrokenFile(const char* kind, const std::string& path, const FileResult& r, std::size_t kept,
    const char* unit, const std::string& aside)
{
    QString text = QString::fromUtf8(kind) + QStringLiteral("を最後まで読み込めませんでした。\n\n")
        + QFile::decodeName(path.c_str()) + QLatin1Char('\n')
        + QStringLiteral("理由: %1（%2ﾊﾞｲﾄ目）\n\n").arg(QString::fromStdString(r.error)).arg(r.offset)
        + QStringLiteral("読み込めた%1件の%2で起動します。\n").arg(kept).arg(QString::fromUtf8(unit));
    if (aside.empty())
        text += QStringLiteral("元のﾌｧｲﾙを別名で残せませんでした。保存すると上書きされます。");
    else
        text += QStringLiteral("元のﾌｧｲﾙは「%1」として残しました。").arg(QFile::decodeName(aside.c_str()));
    MessageBox::Show(text, MessageBox::Warning);
}
} // namespace

// Once a damaged file is aside, the records read whole are written under its name at once
// (before the message box, which an exit request may interrupt): otherwise the next start
// would find nothing.
void LoadMemoFile()
{
    const std::string path = DataFilePath(kMemoFileName);
    std::vector<CMemo> records;
    const FileResult r = LoadMemos(path, records);
    for (const CMemo& record : records)
        new CMemoWnd(&record);
    RaiseTopmostMemos();
    if (r.ok || r.missing)
        return;
    const std::string aside = SetAsideBrokenFile(path);
    if (!aside.empty())
        SaveMemoFile();
    ReportBrokenFile("ﾃﾞｰﾀﾌｧｲﾙ", path, r, records.size(), "ﾒﾓ", aside);
}

void LoadStyleFile()
{
    const std::string path = DataFilePath(kStyleFileName);
    const std::size_t before = g_styleList.GetCount();
    const FileResult r = LoadStyles(path, g_styleList);
    if (r.ok || r.missing)
        return;
    const std::string aside = SetAsideBrokenFile(path);
    if (!aside.empty())
        SaveStyleFile();
    ReportBrokenFile("ｽﾀｲﾙﾌｧｲﾙ", path, r, g_styleList.GetCount() - before, "ｽﾀｲﾙ", aside);
}

void InstallFontSubstitutions()
{
    static const char* const pairs[][2] = {
        { "ＭＳ Ｐゴシック", "IPAPGothic" },
        { "ＭＳ ゴシック", "IPAGothic" },
        { "ＭＳ 明朝", "IPAMincho" },
        { "ＭＳ Ｐ明朝", "IPAPMincho" },
        { "MS PGothic", "IPAPGothic" },
        { "MS Gothic", "IPAGothic" },
        { "MS Mincho", "IPAMincho" },
        { "MS PMincho", "IPAPMincho" },
    };
    for (const auto& pair : pairs)
        QFont::insertSubstitution(QString::fromUtf8(pair[0]), QString::fromUtf8(pair[1]));
}

CMemoApp::CMemoApp() = default;

CMemoApp::~CMemoApp()
{
    ExitInstance();
}

bool CMemoApp::InitInstance()
{
    g_startDir = QFile::encodeName(QDir::currentPath()).toStdString();

    m_instanceLock = std::make_unique<SingleInstance>(QStringLiteral("Fusenpad97"));
    if (!m_instanceLock->TryAcquire())
        return false;

    QApplication::setQuitOnLastWindowClosed(false);
    m_store = std::make_unique<CQtSettingsStore>();
    SetSettingsStoreInstance(m_store.get());
    LoadSettings(*m_store);
    InstallFontSubstitutions();
    InstallClassicDialogLook();

    m_mainFrame = std::make_unique<CMainFrame>();
    CMainFrame* frame = m_mainFrame.get();
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, frame, [this, frame](QSessionManager&) {
        m_exitRequested = true;
        frame->DestroyWindow();
    });
#endif
    InstallExitSignals(frame, [this, frame] {
        m_exitRequested = true;
        frame->RequestExit();
    });

    LoadMemoFile();
    LoadStyleFile();
    // A request that came while a start-up message was open may already have closed
    // everything; the event loop must not start after that, or the program would hang.
    if (m_exitRequested) {
        frame->DestroyWindow();
        return false;
    }
    frame->ShowTaskbarEntry(TaskBar != 0);
    return true;
}

int CMemoApp::ExitInstance()
{
    m_mainFrame.reset();
    if (m_store) {
        if (SettingsStoreInstance() == m_store.get())
            SetSettingsStoreInstance(nullptr);
        m_store.reset();
    }
    if (m_instanceLock) {
        m_instanceLock->Release();
        m_instanceLock.reset();
    }
    return 0;
}
