# kelm_library(NAME [INCLUDE dirs...] DEPS...): a static library of every .cpp
# below the calling folder (tests/ and a program's programme/ aside), and its
# test program from tests/.
function(kelm_library nom)
  cmake_parse_arguments(ARG "" "" "INCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/tests/|/programme/")
  if(sources)
    add_library(${nom} STATIC ${sources})
    set(portee PUBLIC)
  else()
    # Headers only, until the folder has code.
    add_library(${nom} INTERFACE)
    set(portee INTERFACE)
  endif()
  # Callers name headers by folder: "foundation/listes.h", "frame/engine/...".
  target_include_directories(${nom} ${portee} ${CMAKE_SOURCE_DIR} ${ARG_INCLUDE})
  target_link_libraries(${nom} ${portee} ${ARG_DEPS})
  kelm_tests(${nom})
endfunction()

# One GoogleTest program per library; tests run from the programs' folder so
# the installed data sits beside them.
function(kelm_tests nom)
  # A fuzzing build makes only the fuzz targets.
  if(KELM_FUZZ)
    return()
  endif()
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  list(FILTER tests EXCLUDE REGEX "/tests/programmes/")
  if(NOT tests)
    return()
  endif()
  add_executable(${nom}_tests ${tests})
  # Small programs the tests start (second instances, argument recorders):
  # tests/programmes/NAME.cpp becomes the executable NAME beside the tests.
  file(GLOB programmes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/programmes/*.cpp)
  foreach(source ${programmes})
    get_filename_component(programme ${source} NAME_WE)
    add_executable(${programme} ${source})
    target_link_libraries(${programme} PRIVATE ${nom})
    add_dependencies(${nom}_tests ${programme})
  endforeach()
  target_link_libraries(${nom}_tests PRIVATE ${nom} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${nom}_tests PRIVATE
    KELM_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    KELM_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    KELM_BIN_DIR="${KELM_BIN_DIR}")
  add_dependencies(${nom}_tests kelm_data)
  gtest_discover_tests(${nom}_tests WORKING_DIRECTORY ${KELM_BIN_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 60)
endfunction()

# A program of the suite: an executable in the programs' folder.
function(kelm_program nom)
  add_executable(${nom} ${ARGN})
  add_dependencies(${nom} kelm_data)
endfunction()
