target_sources(fusenpad_main PRIVATE
  COptionsSheet.cpp
  COptionsSheet.h
  CPPCommon.cpp
  CPPCommon.h
  CPPFmt.cpp
  CPPFmt.h
  CPPHotKey.cpp
  CPPHotKey.h
  CPPTimeSignal.cpp
  CPPTimeSignal.h
  CSettingBinder.cpp
  CSettingBinder.h
)
