# The string catalogue's tests: the test program reads both builds of Vantel.dll and carries a
# fixture catalogue of its own, made by the same generator; the generator's handling of bad
# input is tested directly.
set(vantel_strings_generator ${CMAKE_SOURCE_DIR}/tools/vantel_strings/make_strings_rc.py)
set(vantel_strings_fixture_rc ${CMAKE_BINARY_DIR}/generated/vantel_strings_fixture.rc)
add_custom_command(OUTPUT ${vantel_strings_fixture_rc}
  COMMAND ${Python3_EXECUTABLE} ${vantel_strings_generator} --out ${vantel_strings_fixture_rc}
          ${CMAKE_CURRENT_LIST_DIR}/fixture/encoding.tsv
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fixture/encoding.tsv ${vantel_strings_generator}
  COMMENT "Generating the string tables of the catalogue's encoding fixture" VERBATIM)

target_sources(win_vantel_strings_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/fixture/encoding.rc)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/fixture/encoding.rc PROPERTIES
  OBJECT_DEPENDS ${vantel_strings_fixture_rc})
target_include_directories(win_vantel_strings_tests PRIVATE ${CMAKE_BINARY_DIR}/generated)
add_dependencies(win_vantel_strings_tests Vantel)

# The shipped 32-bit build lives in the win32 tree beside this one; the test skips it when that
# tree has not been built.
cmake_path(SET vantel_dll32 NORMALIZE "${CMAKE_BINARY_DIR}/../win32/vantel/Vantel.dll")
set_property(TEST win_vantel_strings_tests APPEND PROPERTY ENVIRONMENT
  "VANTEL_DLL64=$<TARGET_FILE:Vantel>" "VANTEL_DLL32=${vantel_dll32}")

add_test(NAME vantel_strings_generator
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/generator_test.py ${vantel_strings_generator})
set_tests_properties(vantel_strings_generator PROPERTIES LABELS tools)
