target_sources(fusenpad_ui PRIVATE
  CStyleEditDlg.cpp
  CStyleEditDlg.h
  CAboutDlg.cpp
  CAboutDlg.h
)
