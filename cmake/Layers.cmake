# One static library per layer, built from every source below its folder. A layer links only the
# layers below it, so a wrong-way include fails to link.
set(KV_WARNINGS -Wall -Wextra -Wpedantic -Werror)
# GCC 12's flow warnings misfire on code inlined from the standard library: a std::optional's or
# std::string's storage "may be used uninitialized", string copies "overlap", and with the
# sanitizers' instrumentation splitting the flow, buffers "overflow", indices leave "array bounds"
# and pointers are "dereferenced" null where none is. They are known false positives of that
# release, and a newcomer reads them as faults, so GCC leaves them out; clang's -Wall, which the
# tree is also built with, keeps reporting real uninitialised reads.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND KV_WARNINGS -Wno-maybe-uninitialized -Wno-restrict)
  if(KV_SANITIZE)
    list(APPEND KV_WARNINGS -Wno-stringop-overflow -Wno-array-bounds -Wno-null-dereference)
  endif()
endif()

function(kv_layer name folder)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp")
  if(NOT sources)  # a layer whose first sources have not landed yet
    set(sources "${CMAKE_BINARY_DIR}/empty_${name}.cpp")
    file(WRITE ${sources} "")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_compile_options(${name} PRIVATE ${KV_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# A GoogleTest executable for one layer, every case registered with CTest and labelled by layer.
function(kv_layer_tests label folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target ${label}_tests)
  kv_test_program(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} kv_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE KV_DATA_DIR="${KV_DATA_DIR}" KV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(NOT KV_TESTS_CHECK_ONLY)
    gtest_discover_tests(${target} PROPERTIES LABELS ${label} ENVIRONMENT "KV_DATA_DIR=${KV_DATA_DIR}" DISCOVERY_TIMEOUT 120)
  endif()
endfunction()

# A test program, or with KV_TESTS_CHECK_ONLY its sources only read by the compiler with every warning
# and nothing linked (a second compiler's build checks the tests' code without generating it again).
# Test code is compiled without optimisation: it only drives the layers, which keep theirs, and
# optimising it took about 40 % of the tests' compile time.
function(kv_test_program target)
  if(KV_TESTS_CHECK_ONLY)
    add_library(${target} OBJECT ${ARGN})
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${CMAKE_SOURCE_DIR}/scripts/lib/check-only-compile")
  else()
    add_executable(${target} ${ARGN})
  endif()
  target_compile_options(${target} PRIVATE ${KV_WARNINGS} -O0)
endfunction()
