target_sources(fusenpad_ui PRIVATE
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
)
