# Programs of the update-path scenarios: the dialog driver and the test installer package,
# which carries the stand-in wizard (built first) as a resource.
add_executable(e2e_dialog_driver programs/dialog_driver.cpp)
set_target_properties(e2e_dialog_driver PROPERTIES OUTPUT_NAME dialog_driver
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/programs)
add_executable(e2e_test_package WIN32 programs/test_package.cpp programs/test_package.rc)
set_target_properties(e2e_test_package PROPERTIES OUTPUT_NAME test_package
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/programs)
add_dependencies(e2e_test_package e2e_orvend)
set_source_files_properties(programs/test_package.rc PROPERTIES
  OBJECT_DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/programs/Orvend.exe)
target_include_directories(e2e_test_package PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/programs)
foreach(t e2e_dialog_driver e2e_test_package)
  pathmoor_warnings(${t})
  pathmoor_windows(${t})
  target_link_options(${t} PRIVATE -municode -static -static-libgcc -static-libstdc++)
endforeach()
