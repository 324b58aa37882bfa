#pragma once

#include <QMainWindow>

#include "model/CMemo.h"

class CMemoWnd;

// The edit window: works on a private copy of a record and writes it back on save.
class CEditFrame : public QMainWindow {
    Q_OBJECT
public:
    // Copies the record; m_pEditMemoWnd = its owner (nullptr for a new note).
    explicit CEditFrame(const CMemo* memo, QWidget* parent = nullptr);
    ~CEditFrame() override;

    CMemo m_memo;
    CMemoWnd* m_pEditMemoWnd = nullptr;

    bool SaveMemo();
    void OnCommand(int id);
};
