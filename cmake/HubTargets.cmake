# Every top folder is one library made of its own sources and those of the
# subfolders it lists.
function(hub_library name)
  cmake_parse_arguments(ARG "" "" "SUBDIRS;LINK;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  foreach(dir IN LISTS ARG_SUBDIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  # EXCLUDE: regular expressions of sources that another target builds.
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
    return()
  endif()
  # Shared, so the start hooks every object file registers are always linked in.
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
endfunction()

# One GoogleTest executable per top folder, from every test source under tests/<folder>.
# POINTER_TESTS: a GoogleTest filter of tests that move the display's one pointer;
# they run one at a time.
function(hub_test_executable name folder)
  cmake_parse_arguments(ARG "" "POINTER_TESTS" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINK} hub_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  # GTK's settings stay in memory: nothing of a test lands in the home folder.
  # One value per property: the discovered tests' properties are written out as
  # a flat list, where a list value would split into stray property names.
  set(environment ENVIRONMENT "HUB_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                  ENVIRONMENT_MODIFICATION "GSETTINGS_BACKEND=set:memory")
  if(ARG_POINTER_TESTS)
    gtest_discover_tests(${name}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      DISCOVERY_TIMEOUT 60
      TEST_FILTER "-${ARG_POINTER_TESTS}"
      PROPERTIES ${environment})
    gtest_discover_tests(${name}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      DISCOVERY_TIMEOUT 60
      TEST_FILTER "${ARG_POINTER_TESTS}"
      PROPERTIES ${environment} RESOURCE_LOCK display_pointer)
  else()
    gtest_discover_tests(${name}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ${environment})
  endif()
endfunction()
