target_sources(fusenpad_main PRIVATE
  CAboutDlg.cpp
  CAboutDlg.h
  CSearchDlg.cpp
  CSearchDlg.h
  CTrashDlg.cpp
  CTrashDlg.h
)
