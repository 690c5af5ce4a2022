# The resource library's tests read both builds of Vantel.dll: the 64-bit one of this tree and
# the shipped 32-bit one of the win32 tree beside it (skipped when that tree is not built).
target_link_libraries(win_vantel_tests PRIVATE version)
add_dependencies(win_vantel_tests Vantel)
set(PATHMOOR_VANTEL_DLL32 "${CMAKE_BINARY_DIR}/../win32/vantel/Vantel.dll" CACHE FILEPATH
    "The 32-bit Vantel.dll that the resource library's tests read as a data file")
cmake_path(SET vantel_dll32 NORMALIZE "${PATHMOOR_VANTEL_DLL32}")
set_property(TEST win_vantel_tests APPEND PROPERTY ENVIRONMENT
  "VANTEL_DLL64=$<TARGET_FILE:Vantel>" "VANTEL_DLL32=${vantel_dll32}")

# A contact sheet of the bitmaps and cursors, for a person to look at after a build.
find_program(PATHMOOR_CONVERT convert)
if(PATHMOOR_CONVERT)
  set(vantel_contact_sheet ${CMAKE_BINARY_DIR}/vantel/contact_sheet.png)
  add_custom_command(OUTPUT ${vantel_contact_sheet}
    COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tools/vantel_art/contact_sheet.py
            --art ${VANTEL_ART_DIR} --out ${vantel_contact_sheet}
    DEPENDS ${VANTEL_ART_DIR}/made.stamp ${CMAKE_SOURCE_DIR}/tools/vantel_art/contact_sheet.py
    COMMENT "Laying out the Vantel pictures on vantel/contact_sheet.png" VERBATIM)
  add_custom_target(vantel_contact_sheet ALL DEPENDS ${vantel_contact_sheet})
  add_dependencies(vantel_contact_sheet vantel_art)
else()
  message(STATUS "ImageMagick's convert not found: no contact sheet of the Vantel pictures")
endif()
