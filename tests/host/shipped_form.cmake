# The shipped 32-bit launcher is built in the win32 tree beside this one and cannot run
# here; its form is checked from the outside.
set(PATHMOOR_WIN32_TREE ${CMAKE_BINARY_DIR}/../win32 CACHE PATH "The win32 build tree whose deliverables are checked")
add_test(NAME shipped_launcher_form
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check_shipped_form.py
                 ${PATHMOOR_WIN32_TREE}/launcher/Pathmoor.exe)
set_tests_properties(shipped_launcher_form PROPERTIES LABELS form)
