target_sources(fusenpad_main PRIVATE
  CAboutDlg.cpp
  CAboutDlg.h
  CTrashDlg.cpp
  CTrashDlg.h
)
