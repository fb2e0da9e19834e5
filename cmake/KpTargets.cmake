# Helpers that give every folder the same shape of targets.
#
#   kp_add_library(<name> [SHARED] [SOURCES <files...>] [DEPS <targets...>])
#     A library of the folder's *.cpp files (or the SOURCES given), with the
#     folder's include/ (when present) and the folder itself as public
#     include paths.
#   kp_add_tests(<name> [DEPS <targets...>] [SOURCES <files...>])
#     One GoogleTest executable of tests/*.cpp, registered with ctest.
#   kp_add_benchmark(<name> [DEPS <targets...>] SOURCES <files...>)
#   kp_add_fuzzer(<name> SOURCES <files...> [LIBS <targets...>] [CORPUS <folder>] [SECONDS <n>])
#     A libFuzzer target (only with KP_BUILD_FUZZERS, clang); its committed
#     seeds lie in CORPUS (default: the folder's fuzz/corpus/<name>).

option(KP_TEST_PCH "Precompile the GoogleTest headers of the test executables" ON)
# Fuzz targets: a build of their own (scripts/fuzz) with clang, whose libraries carry
# -fsanitize=fuzzer-no-link,address,undefined through CMAKE_CXX_FLAGS.
option(KP_BUILD_FUZZERS "Build the libFuzzer targets (clang only)" OFF)

# The shared entry point of the test executables (tests/support).
if(NOT TARGET kp_test_main)
  add_library(kp_test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/../tests/support/kp_test_main.cpp)
  target_link_libraries(kp_test_main PUBLIC GTest::gtest)
  target_include_directories(kp_test_main PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../tests/support)
endif()

# One precompiled GoogleTest header, shared by every test executable: one per executable took 113 MB
# each, 3.4 GB in all.  A header is only used with the code-model options it was made with: the test
# executables that link Qt get -fPIC from it, so every test executable and the header's host (a small
# executable) are compiled with -fPIC.
if(KP_TEST_PCH AND NOT TARGET kp_test_pch)
  add_executable(kp_test_pch ${CMAKE_CURRENT_LIST_DIR}/../tests/support/kp_test_pch.cpp)
  target_link_libraries(kp_test_pch PRIVATE GTest::gtest GTest::gmock)
  target_precompile_headers(kp_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h> <string> <vector> <cmath>)
  target_compile_options(kp_test_pch PRIVATE -fPIC)
endif()

function(kp_add_library name)
  cmake_parse_arguments(A "SHARED;STATIC" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT A_SOURCES)
    file(GLOB A_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT A_SOURCES)
    # A folder whose code has not arrived yet still offers its headers.
    add_library(${name} INTERFACE)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
      target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
    endif()
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    if(A_DEPS)
      target_link_libraries(${name} INTERFACE ${A_DEPS})
    endif()
    return()
  endif()
  if(A_SHARED)
    add_library(${name} SHARED ${A_SOURCES})
  else()
    add_library(${name} STATIC ${A_SOURCES})
  endif()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
  if(A_PRIVATE_DEPS)
    target_link_libraries(${name} PRIVATE ${A_PRIVATE_DEPS})
  endif()
endfunction()

function(kp_add_tests name)
  # LABELLED <label> <gtest filter> ...: the tests of that filter get the ctest label (ctest -L <label>).
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;LABELLED" ${ARGN})
  if(NOT A_SOURCES)
    file(GLOB A_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  endif()
  if(NOT A_SOURCES)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} kp_test_main GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE KP_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  # GoogleTest's headers dominate the build time of the test files: the shared
  # precompiled header.
  if(KP_TEST_PCH)
    target_precompile_headers(${name} REUSE_FROM kp_test_pch)
    target_compile_options(${name} PRIVATE -fPIC)
  endif()
  # The shared test entry point gives every test process its own home folder
  # and the offscreen Qt platform.
  # Parameterised rows are named by their index: printed values of rows
  # without a printer hold raw bytes that change from build to build.
  set(_paren ${A_LABELLED})
  set(_zonder "")
  while(_paren)
    list(POP_FRONT _paren _label _filter)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "${_filter}"
                         PROPERTIES LABELS ${_label})
    list(APPEND _zonder "${_filter}")
  endwhile()
  if(_zonder)
    list(JOIN _zonder ":" _zonder)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "-${_zonder}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  endif()
endfunction()

function(kp_add_benchmark name)
  if(NOT KP_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark kp_bench_main)
endfunction()

function(kp_add_fuzzer name)
  if(NOT KP_BUILD_FUZZERS)
    return()
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KP_BUILD_FUZZERS needs clang (libFuzzer)")
  endif()
  cmake_parse_arguments(A "" "CORPUS;SECONDS" "SOURCES;LIBS" ${ARGN})
  if(NOT A_CORPUS)
    set(A_CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
  endif()
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  # scripts/fuzz builds the target kp_fuzzers and runs every fuzzer listed in fuzzers.txt
  # ("<name> <seed folder> [seconds]") from its seeds; SECONDS sets its own run time.
  if(NOT TARGET kp_fuzzers)
    add_custom_target(kp_fuzzers)
    file(WRITE ${CMAKE_BINARY_DIR}/fuzzers.txt "")
  endif()
  add_dependencies(kp_fuzzers ${name})
  file(APPEND ${CMAKE_BINARY_DIR}/fuzzers.txt "${name} ${A_CORPUS} ${A_SECONDS}\n")
endfunction()

# Tests that run the program's executables themselves (not through the GoogleTest entry point, which gives
# each process a fresh home folder) get a home folder of their own below the build folder: the settings,
# the runtime folder and with it the machine-wide calculation lock are then the test's own, so tests that
# run at the same time, or other checkouts on the same machine, never wait for each other's calculation.
# Called at the end of a folder's CMakeLists.txt; a test that sets its own KPLMT_HOME keeps it.
function(kp_eigen_thuis_voor_testen)
  get_property(_tests DIRECTORY PROPERTY TESTS)
  foreach(_t IN LISTS _tests)
    get_test_property(${_t} ENVIRONMENT _env)
    if(_env MATCHES "KPLMT_HOME=")
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${_t}" _map)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/testhome/${_map})
    set_property(TEST ${_t} APPEND PROPERTY ENVIRONMENT "KPLMT_HOME=${CMAKE_BINARY_DIR}/testhome/${_map}")
  endforeach()
endfunction()
