# The signature tests read real files: a tiny program and library built here, signed at
# test time with a throw-away authority by scripts/signing, before the tests run.
add_executable(trust_fixture_program ${CMAKE_CURRENT_LIST_DIR}/fixture/tiny_program.c)
add_library(trust_fixture_library SHARED ${CMAKE_CURRENT_LIST_DIR}/fixture/tiny_library.c)
foreach(fixture trust_fixture_program trust_fixture_library)
  pathmoor_warnings(${fixture})
  target_link_options(${fixture} PRIVATE -static -static-libgcc -s)
endforeach()
add_dependencies(win_trust_tests trust_fixture_program trust_fixture_library)

set(trust_files_dir ${CMAKE_BINARY_DIR}/trust-files)
add_test(NAME trust_signed_files
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/make-signed-files.sh ${trust_files_dir}
          $<TARGET_FILE:trust_fixture_program> $<TARGET_FILE:trust_fixture_library> ${PATHMOOR_VENDOR_NAME})
set_tests_properties(trust_signed_files PROPERTIES FIXTURES_SETUP trust_files LABELS wine)
set_property(TEST win_trust_tests APPEND PROPERTY FIXTURES_REQUIRED trust_files)
set_property(TEST win_trust_tests APPEND PROPERTY ENVIRONMENT PATHMOOR_TRUST_FILES=${trust_files_dir})
