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
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${KV_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} kv_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE KV_DATA_DIR="${KV_DATA_DIR}" KV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${target} PROPERTIES LABELS ${label} ENVIRONMENT "KV_DATA_DIR=${KV_DATA_DIR}" DISCOVERY_TIMEOUT 120)
endfunction()
