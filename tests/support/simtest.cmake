include_guard(GLOBAL)
# Include from a test folder: include(${PROJECT_SOURCE_DIR}/tests/support/simtest.cmake)
# sim_wine_test(<name> SIMS sim:COMn[:args] ... SOURCES ... LINKS ...)
# A GoogleTest executable run under Wine with the given simulators on their
# ports (scripts/with-sims), in a bench of its own.
function(sim_wine_test name)
  cmake_parse_arguments(A "" "" "SIMS;SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_LINKS} benchsupport GTest::gtest_main)
  add_test(NAME ${name}
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-sims ${A_SIMS} --
                   ${PROJECT_SOURCE_DIR}/scripts/wine-run $<TARGET_FILE:${name}>
           WORKING_DIRECTORY ${STATION_BIN})
  set_tests_properties(${name} PROPERTIES LABELS "wine;sim" TIMEOUT 600)
endfunction()
