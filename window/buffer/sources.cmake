list(APPEND PANEWORKS_PORTABLE ${CMAKE_CURRENT_LIST_DIR}/stdbuffer.cpp)
if(STATION_WINDOWS)
  list(APPEND PANEWORKS_SOURCES ${CMAKE_CURRENT_LIST_DIR}/bufferlock_win32.cpp)
else()
  # The native stand-in of the lock, for the sanitizer tests and fuzzers.
  list(APPEND PANEWORKS_PORTABLE ${CMAKE_CURRENT_LIST_DIR}/bufferlock_posix.cpp)
endif()
