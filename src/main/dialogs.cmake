target_sources(fusenpad_ui PRIVATE
  CStyleEditDlg.cpp
  CStyleEditDlg.h
  CVersionDlg.cpp
  CVersionDlg.h
)
