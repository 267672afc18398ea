list(APPEND PANEWORKS_SOURCES ${CMAKE_CURRENT_LIST_DIR}/mycontrolwindow.cpp ${CMAKE_CURRENT_LIST_DIR}/mycoloredtext.cpp ${CMAKE_CURRENT_LIST_DIR}/myedithex.cpp)
