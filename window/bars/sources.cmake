list(APPEND PANEWORKS_SOURCES ${CMAKE_CURRENT_LIST_DIR}/mybar.cpp ${CMAKE_CURRENT_LIST_DIR}/mysplitter.cpp
     ${CMAKE_CURRENT_LIST_DIR}/mytextbargraf.cpp ${CMAKE_CURRENT_LIST_DIR}/paneworks_bars.rc)
list(APPEND PANEWORKS_LIBS comctl32)
