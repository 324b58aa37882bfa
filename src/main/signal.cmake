target_sources(fusenpad_ui PRIVATE
  CStyleRegDlg.cpp
  CStyleRegDlg.h
  CTimeSignal.cpp
  CTimeSignal.h
)
