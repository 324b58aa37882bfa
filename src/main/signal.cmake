target_sources(fusenpad_main PRIVATE
  CTimeSignal.cpp
  CTimeSignal.h
)
