# Windows tests, built for x86_64 and run under Wine through the emulator wrapper, in one
# Wine prefix and one Xvfb display inside the build tree that a fixture starts and stops.
set(PATHMOOR_WINE_SESSION ${CMAKE_SOURCE_DIR}/scripts/wine-session.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${CMAKE_BINARY_DIR} CACHE STRING "" FORCE)

set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

add_test(NAME wine_session_start COMMAND ${PATHMOOR_WINE_SESSION} start ${CMAKE_BINARY_DIR})
add_test(NAME wine_session_stop COMMAND ${PATHMOOR_WINE_SESSION} stop ${CMAKE_BINARY_DIR})
set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine)

# Adds a Windows test program run under Wine; extra arguments are its sources.
function(pathmoor_wine_gtest name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE pathmoor_win gtest gtest_main ws2_32)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  pathmoor_warnings(${name})
  pathmoor_windows(${name})
  target_link_options(${name} PRIVATE -static -static-libgcc -static-libstdc++)
  add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${CMAKE_BINARY_DIR}
           $<TARGET_FILE:${name}> --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine LABELS wine
    ENVIRONMENT "PATHMOOR_SOURCE_DIR=${CMAKE_SOURCE_DIR};PATHMOOR_BUILD_DIR=${CMAKE_BINARY_DIR}")
endfunction()

file(GLOB win_areas LIST_DIRECTORIES true ${CMAKE_CURRENT_LIST_DIR}/*)
foreach(dir IN LISTS win_areas)
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  get_filename_component(area ${dir} NAME)
  file(GLOB area_tests CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(area_tests)
    pathmoor_wine_gtest(win_${area}_tests ${area_tests})
  endif()
  # An area may need more than its test program (fixture programs, signed files): a
  # CMake fragment beside its tests adds those.
  if(EXISTS ${dir}/extra.cmake)
    include(${dir}/extra.cmake)
  endif()
endforeach()
