# Native Linux build with clang: sanitizer unit tests, fuzzers and simulators.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
