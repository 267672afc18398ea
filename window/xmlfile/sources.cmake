list(APPEND PANEWORKS_PORTABLE ${CMAKE_CURRENT_LIST_DIR}/mytag.cpp ${CMAKE_CURRENT_LIST_DIR}/myxmlfile.cpp)
if(STATION_WINDOWS)
  list(APPEND PANEWORKS_SOURCES ${CMAKE_CURRENT_LIST_DIR}/xmlfileio_win32.cpp)
else()
  # The native stand-in of the file calls, for the sanitizer tests and fuzzers.
  list(APPEND PANEWORKS_PORTABLE ${CMAKE_CURRENT_LIST_DIR}/xmlfileio_posix.cpp)
endif()
