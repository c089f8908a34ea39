# The suites of every target, under wine, with GDI drawing into memory. Each suite is one test,
# as every start of wine costs a second or so.
# GoogleTest is built from the sources that Debian's googletest package ships.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

set(ARTIFACTS ${CMAKE_BINARY_DIR}/artifacts)
file(MAKE_DIRECTORY ${ARTIFACTS})

function(add_windows_suite name library)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${library} gtest_main)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${ARTIFACTS})
  # Pictures for a person to look at in the working directory, as the Linux suites leave them,
  # not in the temporary folder that wine shares with every user of the machine.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT WECHSELSCHALTER_ARTIFACTS=.)
endfunction()

add_windows_suite(platform_tests platform ${PLATFORM_TESTS})
add_windows_suite(window_tests window ${WINDOW_TESTS})
target_compile_definitions(window_tests PRIVATE WECHSELSCHALTER_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
