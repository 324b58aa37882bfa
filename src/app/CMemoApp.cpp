// SPDX-License-Identifier: GPL-3.0-or-later
#include "CMemoApp.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <cstdio>
#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

#include "ExitSignals.h"
#include "doc/DataFiles.h"
#include "doc/DataWatcher.h"
#include "doc/ProgramState.h"
#include "edit/CEditFrame.h"
#include "main/CMainFrame.h"
#include "memo/MemoLoading.h"
#include "memo/MemoReload.h"
#include "model/CMemoList.h"
#include "model/MemoFile.h"
#include "model/Settings.h"
#include "platform/DialogLook.h"
#include "platform/MenuTickStyle.h"
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"
#include "settings/CQtSettingsStore.h"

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

namespace {
constexpr const char* kNewNoteRequest = "new-note";
} // namespace

CMemoApp::CMemoApp() = default;

CMemoApp::~CMemoApp()
{
    ExitInstance();
}

bool CMemoApp::InitInstance()
{
    m_instanceLock = std::make_unique<SingleInstance>(QStringLiteral("Fusenpad97"));
    if (!m_instanceLock->TryAcquire()) {
        if (m_newNote) {
            if (m_instanceLock->Send(kNewNoteRequest))
                return false;
            std::fprintf(stderr, "fusenpad97: %s\n",
                qPrintable(QCoreApplication::translate(
                    "CMemoApp", "動いている Fusenpad97 が新しいメモの依頼を受け取りませんでした。")));
        } else {
            std::fprintf(stderr, "fusenpad97: %s\n",
                qPrintable(QCoreApplication::translate(
                    "CMemoApp", "Fusenpad97 は既に動いています。この起動では何もしません。")));
        }
        return false;
    }

    QApplication::setQuitOnLastWindowClosed(false);
    m_store = std::make_unique<CQtSettingsStore>();
    m_store->SetFailureHandler(&CMemoApp::TellSettingsWriteFailure);
    SetSettingsStoreInstance(m_store.get());
    LoadSettings(*m_store);
    InstallFontSubstitutions();
    InstallClassicDialogLook();
    InstallMenuTickStyle();

    m_mainFrame = std::make_unique<CMainFrame>();
    CMainFrame* frame = m_mainFrame.get();
    frame->SetNotesEndWithProcess(m_notesEndWithProcess);
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, frame, [this, frame](QSessionManager&) {
        m_exitRequested = true;
        g_doc.bUnattendedExit = true;
        frame->DestroyWindow();
    });
#endif
    // Also while the notes are being made: the exit's save makes the rest first.
    InstallExitSignals(frame, [this, frame] {
        m_exitRequested = true;
        g_doc.bUnattendedExit = true;
        frame->RequestExit();
    });

    frame->SetFirstStart(!QFileInfo::exists(
        QFile::decodeName(g_doc.startDir.c_str()) + QLatin1Char('/') + QLatin1String(kMemoFileName)));
    InstallMemoReload();
    ResumeRecoveries();
    // The notes are made from the event loop, so the tray, the hotkeys and the menus answer
    // meanwhile; the styles are there for the first new note.
    StartLoadingMemos(
        [frame](std::size_t made, std::size_t total) { frame->ShowLoadingProgress(made, total); });
    LoadStyleFile();
    ReportResumedRecoveries();
    ReportRescueCopies();
    // A request that came while a start-up message was open may already have closed
    // everything; the event loop must not start after that, or the program would hang.
    if (m_exitRequested) {
        frame->DestroyWindow();
        return false;
    }
    frame->ShowTaskbarEntry(Settings::TaskBar != 0);
    m_dataWatcher = std::make_unique<DataWatcher>();
    QObject::connect(m_dataWatcher.get(), &DataWatcher::PhraseFileChanged, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* edit = qobject_cast<CEditFrame*>(w))
                edit->LoadPhrases();
    });
    // Only now: a request that came while the notes were made would meet a half-made list.
    m_instanceLock->Listen([frame](const QByteArray& request) {
        if (request == kNewNoteRequest)
            frame->EditMemo(nullptr);
    });
    if (m_newNote)
        QMetaObject::invokeMethod(
            frame, [frame] { frame->EditMemo(nullptr); }, Qt::QueuedConnection);
    return true;
}

void CMemoApp::TellSettingsWriteFailure()
{
    // Nobody may be there to close a box while a signal or the session's end closes us.
    if (!g_doc.bUnattendedExit)
        MessageBox::Show(QCoreApplication::translate("DataFiles", "設定ﾌｧｲﾙ保存ｴﾗｰ"), MessageBox::Stop);
}

int CMemoApp::ExitInstance()
{
    // No note is made for a main frame that is gone.
    StopLoadingMemos();
    m_dataWatcher.reset();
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
