# Helpers shared by every directory of the build.
#
# Two builds use the same tree:
#   STATION_WINDOWS  the 32-bit Windows deliverables, their unit tests (run
#                    under Wine by ctest) and the bench programs;
#   STATION_NATIVE   the platform-neutral sources built natively with clang
#                    under ASan/UBSan, the libFuzzer targets and the device
#                    simulators.
# Every binary of the Windows build lands in ${STATION_BIN} (one flat folder,
# so that the loader finds the DLLs beside the programs and the tests).

include_guard(GLOBAL)

set(STATION_BIN ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${STATION_BIN})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${STATION_BIN})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

set(STATION_WARNINGS -Wall -Wextra)

if(STATION_WINDOWS)
  # Czech texts are CP1250 bytes in the binaries; sources stay UTF-8.
  add_compile_options(-fexec-charset=CP1250 ${STATION_WARNINGS})
  add_compile_definitions(WINVER=0x0501 _WIN32_WINNT=0x0501 _WIN32_IE=0x0501 STRICT)
  set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 1250")
  # windres writes no dependency file of its own: its preprocessor does, so
  # that a change to an included template (.rci) or header rebuilds the
  # resources that include it.
  set(CMAKE_RC_COMPILE_OBJECT
      "<CMAKE_RC_COMPILER> -O coff <DEFINES> <INCLUDES> <FLAGS> --preprocessor-arg=-MD --preprocessor-arg=-MF<DEP_FILE> --preprocessor-arg=-MT<OBJECT> <SOURCE> <OBJECT>")
  # No static runtime: classes and exceptions cross the DLL boundaries.
  set(STATION_RUNTIME_DIRS /usr/lib/gcc/i686-w64-mingw32/12-posix /usr/i686-w64-mingw32/lib)
  set(STATION_RUNTIME_DLLS libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
  file(MAKE_DIRECTORY ${STATION_BIN})
  foreach(dll ${STATION_RUNTIME_DLLS})
    find_file(STATION_RT_${dll} ${dll} PATHS ${STATION_RUNTIME_DIRS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT STATION_RT_${dll})
      message(FATAL_ERROR "MinGW runtime ${dll} not found")
    endif()
    file(COPY ${STATION_RT_${dll}} DESTINATION ${STATION_BIN})
    install(FILES ${STATION_RT_${dll}} DESTINATION .)
  endforeach()
  # dist/ is what goes to a station PC: the runtime as Debian packs it
  # carries its debug sections (libstdc++ alone 21 MB).  `cmake --install
  # --strip` strips our own targets; the copied runtime is stripped here,
  # the same way.  The build tree keeps the unstripped files for debugging.
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(dll ${STATION_RUNTIME_DLLS})
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${dll}\"
                        RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
          message(FATAL_ERROR \"strip of \${dll} failed\")
        endif()
      endforeach()
    endif()")
else()
  set(STATION_SAN -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${STATION_WARNINGS} -g)
endif()

# station_dll(<target> SOURCES ... [LINKS ...] [DEFINE <macro>] [DEF <file.def>])
# A shared library of the product, installed into dist/.
function(station_dll target)
  cmake_parse_arguments(A "" "DEFINE;DEF;SUFFIX" "SOURCES;LINKS" ${ARGN})
  add_library(${target} SHARED ${A_SOURCES})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${target})
  if(A_SUFFIX)
    set_target_properties(${target} PROPERTIES SUFFIX ${A_SUFFIX})
  endif()
  if(A_DEFINE)
    target_compile_definitions(${target} PRIVATE ${A_DEFINE})
  endif()
  if(A_DEF)
    target_sources(${target} PRIVATE ${A_DEF})
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${A_LINKS})
  target_link_options(${target} PRIVATE -Wl,--enable-stdcall-fixup)
  install(TARGETS ${target} RUNTIME DESTINATION . LIBRARY DESTINATION .)
endfunction()

# station_plugin(<target> SOURCES ... LINKS ... DEF <file.def>)
# A tester or test library: a DLL named <target>.test, installed into dist/.
function(station_plugin target)
  station_dll(${target} SUFFIX .test ${ARGN})
endfunction()

# station_program(<target> SOURCES ... [LINKS ...])
# A GUI program of the product, installed into dist/.
function(station_program target)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${target} WIN32 ${A_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${A_LINKS})
  install(TARGETS ${target} RUNTIME DESTINATION .)
endfunction()

# station_wine_test(<name> SOURCES ... [LINKS ...] [PROPERTIES ...] [NOMAIN])
# A GoogleTest executable run under Wine by ctest: one ctest entry per
# executable.  PROPERTIES are passed to set_tests_properties.  Each run
# has a bench of its own (scripts/own-bench): tests need no locks on ports,
# the display or the pointer.
function(station_wine_test name)
  cmake_parse_arguments(A "NOMAIN;CONSOLE" "" "SOURCES;LINKS;PROPERTIES" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(A_NOMAIN)
    target_link_libraries(${name} PRIVATE ${A_LINKS} GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${A_LINKS} station_gtest_main)
  endif()
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${STATION_BIN})
  set_tests_properties(${name} PROPERTIES LABELS wine TIMEOUT 600 ${A_PROPERTIES})
endfunction()

# station_native_test(<name> SOURCES ... [LINKS ...])
# A GoogleTest executable of platform-neutral code, under ASan and UBSan.
function(station_native_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS;PROPERTIES" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${STATION_SAN})
  target_link_options(${name} PRIVATE ${STATION_SAN})
  target_link_libraries(${name} PRIVATE ${A_LINKS} GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS native TIMEOUT 600 ${A_PROPERTIES})
endfunction()

# station_native_lib(<target> SOURCES ...)
# Platform-neutral product sources compiled natively with the sanitizers, for
# the native tests and fuzzers.  Defines STATION_NATIVE_BUILD.
function(station_native_lib target)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${target} STATIC ${A_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${STATION_SAN} -fsanitize=fuzzer-no-link)
  target_link_libraries(${target} PUBLIC ${A_LINKS})
endfunction()

# station_fuzzer(<name> SOURCES ... [LINKS ...] [SECONDS n])
# A libFuzzer target; ctest runs it for a bounded time (FUZZ_SECONDS, default
# 30) with a fixed random seed (FUZZ_SEED, default 1; 0 picks a new one each
# run) from its committed seed corpus in tests/fuzz/corpus/<name>, if any.
set(FUZZ_SECONDS 30 CACHE STRING "seconds each fuzzer runs in the test suite")
set(FUZZ_SEED 1 CACHE STRING "libFuzzer's random seed in the test suite (0: a new one each run)")
function(station_fuzzer name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${STATION_SAN} -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE ${STATION_SAN} -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${A_LINKS})
  set(corpus ${CMAKE_BINARY_DIR}/fuzz-corpus/${name})
  set(seeds ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${name})
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -E env ${PROJECT_SOURCE_DIR}/scripts/run-fuzzer
                   $<TARGET_FILE:${name}> ${corpus} ${seeds} ${FUZZ_SECONDS} ${FUZZ_SEED})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 900)
endfunction()

# station_sim(<name> SOURCES ...)
# A device simulator: a native Linux program that plays a unit on a pty.
# Simulators include no product header.
function(station_sim name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/sim)
  target_link_libraries(${name} PRIVATE ${A_LINKS} util pthread)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/sim)
endfunction()

# station_subdirs(): add every direct sub-folder that has a CMakeLists.txt,
# in sorted order, so that a new deliverable or test folder needs no edit of a
# shared file.
macro(station_subdirs)
  file(GLOB _station_kids LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _station_kids)
  foreach(_kid ${_station_kids})
    if(IS_DIRECTORY ${_kid} AND EXISTS ${_kid}/CMakeLists.txt)
      add_subdirectory(${_kid})
    endif()
  endforeach()
endmacro()

# libmodbus (Debian's libmodbus-dev), the outside ModBus peer of the native
# tests and benchmarks: the imported target "libmodbus" when it is installed.
if(STATION_NATIVE AND NOT TARGET libmodbus)
  find_path(MODBUS_INCLUDE modbus.h PATH_SUFFIXES modbus)
  find_library(MODBUS_LIB modbus)
  if(MODBUS_INCLUDE AND MODBUS_LIB)
    add_library(libmodbus UNKNOWN IMPORTED)
    set_target_properties(libmodbus PROPERTIES IMPORTED_LOCATION ${MODBUS_LIB}
                                               INTERFACE_INCLUDE_DIRECTORIES ${MODBUS_INCLUDE})
  else()
    message(WARNING "libmodbus-dev is missing (scripts/setup-deps.sh): its peer tests are not built")
  endif()
endif()

# station_require_targets(<who> <target>...): stops configuration with an
# error when the tree defines none of these targets.  The check runs at the
# end of configuration, so a target of a folder configured later counts as
# well; a missing piece is a broken tree, never a reason to leave a target
# or a test out silently.
function(station_require_targets who)
  foreach(_t ${ARGN})
    cmake_language(EVAL CODE
      "cmake_language(DEFER DIRECTORY \"${PROJECT_SOURCE_DIR}\" CALL _station_check_target \"${who}\" \"${_t}\")")
  endforeach()
endfunction()

function(_station_check_target who target)
  if(NOT TARGET ${target})
    message(FATAL_ERROR "${who} needs the target ${target}, which the tree does not define")
  endif()
endfunction()

# station_port_server(<target> [PORTABLE <src>...] SERVER <src>...)
# A port server of Connect: a DLL with its frame code (PORTABLE, free of
# <windows.h>) and its server thread (SERVER), on Connect and Paneworks, with
# BUILDING_<TARGET> set.  Natively the frame code alone is built, as
# <target in lower case>_native, for the sanitizer tests and fuzzers.
function(station_port_server target)
  cmake_parse_arguments(A "" "" "PORTABLE;SERVER" ${ARGN})
  string(TOUPPER ${target} _upper)
  string(TOLOWER ${target} _lower)
  if(STATION_WINDOWS)
    station_dll(${target}
      SOURCES ${A_PORTABLE} ${A_SERVER} dllmain.cpp
      DEFINE BUILDING_${_upper}
      LINKS Connect Paneworks)
  elseif(A_PORTABLE)
    station_native_lib(${_lower}_native SOURCES ${A_PORTABLE})
  endif()
endfunction()
