# Helpers that keep every library, test and benchmark declared the same way.

# The sanitizer build's libraries are shared: each of its nine test executables would otherwise
# carry its own copy of the whole game (the sanitizers' check data make a copy 0.8 GB), and each
# link took 3 to 4 GB of memory. The optimised builds, ./play's among them, stay static.
if(TW_SHARED_LIBS)
  set(TW_LIBRARY_KIND SHARED)
else()
  set(TW_LIBRARY_KIND STATIC)
endif()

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
    add_library(${name} ${TW_LIBRARY_KIND} ${ARG_SOURCES})
    # No <name>_EXPORTS macro (nothing reads it), so libraries can share a precompiled header.
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    if(TW_SHARED_LIBS)
      # A library's calls to its own functions go straight to them, not through the symbol table
      # (as fast as the static build), and every symbol it uses must come from the libraries it
      # links (an upward call fails to link, as it does in the static build).
      target_link_options(${name} PRIVATE -Wl,-Bsymbolic-functions -Wl,-z,defs)
    endif()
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

# The standard headers nearly every source includes. Parsing them is most of a small source's
# compile time, so the larger libraries and test executables read them precompiled (TW_PCH). Only
# the standard library: a game header changes too often to be worth it, the engine's object and UI
# headers were measured and gained nothing (a bigger precompiled header costs every source that
# loads it what it saves the ones that use it), and the JSON library is read by few sources.
set(TW_PCH_HEADERS <algorithm> <any> <array> <cmath> <cstdint> <cstring> <deque> <functional> <limits>
    <map> <memory> <optional> <span> <string> <string_view> <tuple> <unordered_map> <utility> <vector>)

# tw_precompile(<target> [HEADERS <more...>] [REUSE_FROM <other>]): the target's sources start
# from TW_PCH_HEADERS (and the more given) precompiled, its own or those of <other>, a target built
# with the same options.
function(tw_precompile target)
  cmake_parse_arguments(ARG "" "REUSE_FROM" "HEADERS" ${ARGN})
  if(NOT TW_PCH)
    return()
  endif()
  if(ARG_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${TW_PCH_HEADERS} ${ARG_HEADERS})
  endif()
endfunction()

# tw_test(<name> SOURCES <files...> DEPS <libraries...> [NO_SHUFFLE] [SHUFFLE_WITHOUT <filter>]
#         [SHUFFLE_SHARDS <n>])
# One GoogleTest executable per area; each test case becomes a ctest test. Its main (tw_test_main,
# tests/support) fails a test on an error line of the engine's log that the test did not declare.
# NO_SHUFFLE: no whole shuffled run. SHUFFLE_WITHOUT: GoogleTest patterns (a:b:c) of the long
# tests the shuffled run leaves to their own entries. SHUFFLE_SHARDS: the shuffled run split into
# that many entries that run side by side, each over its share of the tests.
function(tw_test name)
  cmake_parse_arguments(ARG "NO_SHUFFLE" "SHUFFLE_WITHOUT;SHUFFLE_SHARDS" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tw_test_main GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120
                       PROPERTIES ENVIRONMENT "TW_RES_DIR=${PROJECT_SOURCE_DIR}/res")
  if(ARG_NO_SHUFFLE)
    return()
  endif()
  # The executable's tests once more in one process, shuffled and repeated, so that a test that
  # passes only in a fresh process (state left behind by another test, or by its own first pass)
  # fails.
  set(args --gtest_shuffle --gtest_repeat=2 --gtest_brief=1)
  if(ARG_SHUFFLE_WITHOUT)
    list(APPEND args "--gtest_filter=-${ARG_SHUFFLE_WITHOUT}")
  endif()
  set(shards 1)
  if(ARG_SHUFFLE_SHARDS)
    set(shards ${ARG_SHUFFLE_SHARDS})
  endif()
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    set(entry ${name}.shuffled)
    set(env "TW_RES_DIR=${PROJECT_SOURCE_DIR}/res")
    if(shards GREATER 1)
      set(entry ${name}.shuffled.${shard})
      list(APPEND env GTEST_TOTAL_SHARDS=${shards} GTEST_SHARD_INDEX=${shard})
    endif()
    add_test(NAME ${entry} COMMAND ${name} ${args})
    # Two passes over a whole area in one process: on a loaded machine the start-up area takes
    # minutes, so it gets more than the single tests' limit.
    set_tests_properties(${entry} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 900)
  endforeach()
endfunction()

# tw_test_area(<area> <folder> [NO_SHUFFLE] [SHUFFLE_WITHOUT <filter>] [SHUFFLE_SHARDS <n>]): the
# executable <area>_tests of every .cpp under the folder, linked with the whole game; the options
# as tw_test takes them.
function(tw_test_area area folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  tw_test(${area}_tests SOURCES ${sources} DEPS tw_root ${ARGN})
endfunction()

# tw_bench(<name> SOURCES <files...> DEPS <libraries...>)
function(tw_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# tw_read_layers(<file>): reads the layer table (lines "<layer> <folder prefix>"; # comments).
function(tw_read_layers file)
  file(STRINGS ${file} lines REGEX "^[a-z]")
  set(prefixes)
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^([a-z]+)[ \t]+([^ \t]+)" _ "${line}")
    list(APPEND prefixes "${CMAKE_MATCH_2}=${CMAKE_MATCH_1}")
  endforeach()
  set_property(GLOBAL PROPERTY TW_LAYER_PREFIXES "${prefixes}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
endfunction()

# tw_layer_of(<path relative to the source root> <out variable>): the layer of a source file:
# "operator" for anything under src/tools/operator/, else the longest listed folder that holds it, "root" for a folder's registration (<name>_registration.h
# or .cpp, which names the folder's state and views alike), or "views" for any file inside a ui/
# folder.
function(tw_layer_of path out)
  # The operator console's folder is one layer, whatever its files are called.
  if(path MATCHES "^src/tools/operator/")
    set(${out} operator PARENT_SCOPE)
    return()
  endif()
  if(path MATCHES "_registration\\.(h|cpp)$")
    set(${out} root PARENT_SCOPE)
    return()
  endif()
  if(path MATCHES "/ui/")
    set(${out} views PARENT_SCOPE)
    return()
  endif()
  get_property(prefixes GLOBAL PROPERTY TW_LAYER_PREFIXES)
  set(best "")
  set(best_len 0)
  foreach(entry IN LISTS prefixes)
    string(REGEX MATCH "^([^=]+)=(.+)$" _ "${entry}")
    set(prefix ${CMAKE_MATCH_1})
    set(layer ${CMAKE_MATCH_2})
    string(LENGTH "${prefix}" len)
    string(SUBSTRING "${path}" 0 ${len} head)
    if(head STREQUAL prefix AND len GREATER best_len)
      set(best ${layer})
      set(best_len ${len})
    endif()
  endforeach()
  if(best STREQUAL "")
    message(FATAL_ERROR "${path} lies in no layer of src/layers.txt")
  endif()
  set(${out} ${best} PARENT_SCOPE)
endfunction()
