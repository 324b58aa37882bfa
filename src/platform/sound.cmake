target_sources(fusenpad_platform PRIVATE Sound.cpp)
