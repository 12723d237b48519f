# Helpers that keep every library, test and benchmark declared the same way.

# tw_library(<name> SOURCES <files...> [DEPS <libraries...>] [PUBLIC_DEPS <external targets...>])
# One static library per source folder. Every DEPS entry must be a tenthwave library that was
# declared earlier; this is what keeps the layering acyclic.
function(tw_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  foreach(dep IN LISTS ARG_DEPS)
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "${name} links ${dep}, which is not declared before it (layering cycle or wrong order)")
    endif()
  endforeach()
  set(compiled ${ARG_SOURCES})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(compiled)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${ARG_PUBLIC_DEPS})
  else()
    # Header-only so far.
    add_library(${name} INTERFACE ${ARG_SOURCES})
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_PUBLIC_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY TW_LIBRARIES ${name})
endfunction()

# tw_test(<name> SOURCES <files...> DEPS <libraries...>)
# One GoogleTest executable per subsystem; each test case becomes a ctest test.
function(tw_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE TW_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120
                       PROPERTIES ENVIRONMENT "TW_RES_DIR=${PROJECT_SOURCE_DIR}/res")
endfunction()

# tw_bench(<name> SOURCES <files...> DEPS <libraries...>)
function(tw_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
