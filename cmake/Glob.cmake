# Sources of a folder, picked up recursively so that parallel work on different
# folders never edits the same list. An empty folder still yields a library.
function(hall_glob_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
  if(NOT found)
    string(REPLACE "/" "_" stem ${dir})
    set(empty ${CMAKE_BINARY_DIR}/empty_${stem}.cpp)
    if(NOT EXISTS ${empty})
      file(WRITE ${empty} "// no sources yet\n")
    endif()
    set(found ${empty})
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(hall_add_program name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(srcs)
    add_executable(${name} ${srcs})
    target_link_libraries(${name} PRIVATE client operator)
    target_compile_definitions(${name} PRIVATE HALL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    if(TARGET CLI11::CLI11)
      target_link_libraries(${name} PRIVATE CLI11::CLI11)
    endif()
    # Under the sanitizers their per-check data is hundreds of MB: a position-independent
    # program relocates it into private memory at every start, which the whole-run tests
    # pay once per client they start side by side; at a fixed address it stays shared.
    if(HALL_SANITIZE AND NOT HALL_TSAN)
      target_link_options(${name} PRIVATE -no-pie)
    endif()
  endif()
endfunction()

# Test programs, named after their folder's path (tests/engine/core ->
# tests_engine_core). With `depth` 0 every folder below root that holds test
# sources is one program; with depth N the folders are grouped by their first
# N levels below root (tests/src/PexaBase5/Http -> tests_src_PexaBase5 at 1), so
# that the folders whose programs link the whole client share one program.
# Folders named after `depth` (relative to root) are programs of their own: the
# largest games' tests, so that work on one game links only its own program.
function(hall_add_test_folders root depth)
  if(NOT IS_DIRECTORY ${root})
    return()
  endif()
  set(own ${ARGN})
  list(TRANSFORM own PREPEND ${root}/)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${root}/*.cpp)
  set(groups "")
  foreach(f ${all})
    get_filename_component(d ${f} DIRECTORY)
    file(RELATIVE_PATH below ${root} ${d})
    set(mine "")
    foreach(o ${own})
      string(FIND "${d}/" "${o}/" at)
      if(at EQUAL 0)
        set(mine ${o})
      endif()
    endforeach()
    if(mine)
      set(d ${mine})
    elseif(depth GREATER 0 AND NOT below STREQUAL "")
      string(REPLACE "/" ";" parts ${below})
      list(LENGTH parts n)
      if(n GREATER depth)
        list(SUBLIST parts 0 ${depth} parts)
        string(REPLACE ";" "/" below "${parts}")
        set(d ${root}/${below})
      endif()
    endif()
    list(APPEND groups ${d})
    list(APPEND "srcs_${d}" ${f})
  endforeach()
  list(REMOVE_DUPLICATES groups)
  foreach(d ${groups})
    set(srcs ${srcs_${d}})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${d})
    string(REPLACE "/" "_" name ${rel})
    add_executable(${name} ${srcs} ${CMAKE_SOURCE_DIR}/tests/main/TestMain.cpp)
    target_link_libraries(${name} PRIVATE client testsupport GTest::gtest GTest::gmock)
    target_compile_definitions(${name} PRIVATE HALL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    # ctest starts a test program once per test. Under the sanitizers a position-
    # independent program applies tens of millions of relocations at every start
    # (about a second for the largest); linked at a fixed address it applies none.
    # ThreadSanitizer builds stay position-independent: their runtime expects it.
    if(NOT HALL_TSAN)
      target_link_options(${name} PRIVATE -no-pie)
    endif()
    # Each client test runs whole clients (one, or up to three side by side,
    # a few short ones more) against an embedded operator; on the stepped clock
    # such a run computes its frames back to back, about a core per client.
    # Counted as two slots, an 8-way ctest runs up to four of them at once, or
    # fewer beside short tests. A planted fishing run ("FishRunTest.<List>/
    # <case>") is one client: one slot.
    # The whole runs take minutes each, the other tests seconds. A ctest that has
    # no timings of its own yet (a clean clone, as CI has) orders the tests by
    # this cost: the whole runs start first and the short tests fill the cores
    # beside them, instead of the last whole runs ending alone on an idle machine.
    set(weight 1)
    set(limit 120)
    set(cost 1)
    set(filter "")
    if(name STREQUAL "tests_app_hallclient")
      set(weight 2)
      set(limit 300)
      set(cost 150)
      gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "FishRunTest.*/*"
        PROPERTIES TIMEOUT ${limit} PROCESSORS 1 COST ${cost} ENVIRONMENT "HALL_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
      set(filter "-FishRunTest.*/*")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "${filter}"
      PROPERTIES TIMEOUT ${limit} PROCESSORS ${weight} COST ${cost} ENVIRONMENT "HALL_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  endforeach()
endfunction()

# Fuzz targets (fuzz/<name>.cpp defining LLVMFuzzerTestOneInput). Normally each is
# linked with a replay main and run over its committed corpus as a test; with
# HALL_FUZZ it is linked with libFuzzer for long runs, and the engine and client
# libraries are instrumented too, so the fuzzer steers by the coverage of the
# code under test, not only of the target's own file.
function(hall_add_fuzz_targets root)
  file(GLOB targets CONFIGURE_DEPENDS ${root}/*.cpp)
  list(FILTER targets EXCLUDE REGEX "ReplayMain\\.cpp$")
  if(HALL_FUZZ)
    foreach(lib engine client)
      target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link)
    endforeach()
    # Clang before 16 cannot place the function-type check's prologue data
    # beside some coroutines' split parts once coverage is on ("Cannot represent
    # a difference across sections"; the client's tasks hit it): the client
    # leaves that one check out and keeps its coverage in every file.
    if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
      target_compile_options(client PRIVATE -fno-sanitize=function)
    endif()
    add_custom_target(fuzz_all)
  endif()
  foreach(src ${targets})
    get_filename_component(name ${src} NAME_WE)
    if(HALL_FUZZ)
      add_executable(fuzz_${name} ${src})
      target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
      target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
      add_dependencies(fuzz_all fuzz_${name})
    else()
      add_executable(fuzz_${name} ${src} ${root}/ReplayMain.cpp)
      add_test(NAME fuzz_${name}.replay COMMAND fuzz_${name} ${root}/corpus/${name})
      set_tests_properties(fuzz_${name}.replay PROPERTIES TIMEOUT 300)
    endif()
    target_link_libraries(fuzz_${name} PRIVATE client)
  endforeach()
endfunction()
