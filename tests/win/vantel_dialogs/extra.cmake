# Dialog templates of Vantel.dll (win64 tree).
#
# The tests read both builds of the library: the 32-bit one from the win32 tree beside this
# tree (as a data file) and the 64-bit one built here (as a module).
add_dependencies(win_vantel_dialogs_tests Vantel)
cmake_path(SET vantel32_dll NORMALIZE ${CMAKE_BINARY_DIR}/../win32/vantel/Vantel.dll)
set_property(TEST win_vantel_dialogs_tests APPEND PROPERTY ENVIRONMENT
  "PATHMOOR_VANTEL32_DLL=${vantel32_dll}" "PATHMOOR_VANTEL64_DLL=$<TARGET_FILE:Vantel>")

# The templates are written from layout descriptions and kept in the source tree; this test
# fails when they no longer match.
add_test(NAME vantel_dialogs_generated
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/vantel/dialogs/layout/make_dialogs.py --check)

# Contact sheet of every dialog as Wine draws it, for review:
#   cmake --build <win64 tree> --target vantel_dialog_sheet
# writes <win64 tree>/dialog_sheet/png/<id>.png, sheet-<n>.png (six dialogs each) and all.png.
add_executable(dialog_sheet_render ${CMAKE_CURRENT_LIST_DIR}/sheet/dialog_sheet_win.cpp)
target_link_libraries(dialog_sheet_render PRIVATE comctl32 gdi32 user32)
target_link_options(dialog_sheet_render PRIVATE -static -static-libgcc -static-libstdc++)
pathmoor_warnings(dialog_sheet_render)
pathmoor_windows(dialog_sheet_render)

set(dialog_sheet_dir ${CMAKE_BINARY_DIR}/dialog_sheet)
set(wine_run ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${CMAKE_BINARY_DIR})
add_custom_target(vantel_dialog_sheet
  COMMAND ${CMAKE_COMMAND} -E make_directory ${dialog_sheet_dir}
  # Wine's windows wait for a window manager that Xvfb does not have; as unmanaged windows the
  # dialogs appear at once and Wine draws their frames and captions itself. This setting is
  # the program's own and touches nothing else in the prefix.
  COMMAND ${wine_run} reg add "HKCU\\Software\\Wine\\AppDefaults\\dialog_sheet_render.exe\\X11 Driver"
          /v Managed /d N /f
  COMMAND ${wine_run} $<TARGET_FILE:dialog_sheet_render> $<TARGET_FILE:Vantel> ${dialog_sheet_dir}
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/sheet/make_sheet.sh ${dialog_sheet_dir}
  DEPENDS dialog_sheet_render Vantel
  COMMENT "Rendering the Vantel dialogs under Wine"
  USES_TERMINAL VERBATIM)
