# tavik_library(NAME DIRS d1 [d2...] PUBLIC_LIBS ... PRIVATE_LIBS ...)
# Builds tavik_NAME from the .cpp files directly inside the listed folders. A folder with
# no sources yet gives an INTERFACE library, so the layering is declared before it fills.
function(tavik_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  set(target tavik_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_PUBLIC_LIBS})
  endif()
endfunction()

# tavik_test_suite(NAME DIR LIBS ...): one GoogleTest executable per tests/ subfolder.
function(tavik_test_suite name dir)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(tests_${name} ${sources})
  target_link_libraries(tests_${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(tests_${name} PRIVATE
    TAVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TAVIK_BINARY_DIR="${PROJECT_BINARY_DIR}"
    TAVIK_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/${dir}/data")
  # Disabled tests (recorders run by hand) stay out of ctest, whose summary is then the last line.
  # Each build folder has scratch space of its own, so that two checkouts testing on one machine
  # never share a fixed name under /tmp.
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/test-tmp)
  gtest_discover_tests(tests_${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-*DISABLED_*"
                       PROPERTIES ENVIRONMENT "TAVIK_TEST=1"
                       ENVIRONMENT_MODIFICATION "TMPDIR=set:${PROJECT_BINARY_DIR}/test-tmp")
endfunction()
