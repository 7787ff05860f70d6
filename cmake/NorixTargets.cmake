# Each module folder becomes a static library of every source in it, so adding a file needs no CMake edit.
function(norix_module target dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(srcs)
    add_library(${target} STATIC ${srcs})
  else()
    add_library(${target} INTERFACE)
  endif()
  norix_link(${target} ${ARGN})
endfunction()

# Links with the right keyword whether the target has sources or not.
function(norix_link target)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} INTERFACE ${ARGN})
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
  else()
    target_link_libraries(${target} PUBLIC ${ARGN})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  endif()
endfunction()

# One test executable per folder of tests; registered with CTest case by case.
function(norix_tests target dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE NORIX_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    NORIX_SOURCE_CONTENT="${CMAKE_SOURCE_DIR}/content")
  string(REGEX MATCH "^test_([a-z]+)" _ ${target})
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${CMAKE_MATCH_1}
    ENVIRONMENT "NORIX_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content;NORIX_GENERATED_DIR=${NORIX_GENERATED_DIR}")
  set_property(GLOBAL APPEND PROPERTY NORIX_TEST_TARGETS_${CMAKE_MATCH_1} ${target})
endfunction()

function(norix_include target)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} SYSTEM INTERFACE ${ARGN})
  else()
    target_include_directories(${target} SYSTEM PUBLIC ${ARGN})
  endif()
endfunction()
