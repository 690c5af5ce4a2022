# Helpers shared by every CMakeLists of the project.

# Warnings are errors in every tree, for the project's own targets only (GoogleTest and
# generated third-party code keep their own flags).
function(pathmoor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wshadow -Wno-missing-field-initializers)
endfunction()

# Windows settings common to every Windows target of the project.
function(pathmoor_windows target)
  if(WIN32)
    target_compile_definitions(${target} PRIVATE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN
                                                _WIN32_WINNT=0x0601 WINVER=0x0601)
  endif()
endfunction()

# A program that must run on a user's Windows: everything of the runtime linked in, so that
# it imports system DLLs only; unreferenced code dropped and symbols stripped.
function(pathmoor_static_program target)
  if(WIN32)
    target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
    target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++
                        -Wl,--gc-sections -s -Wl,--dynamicbase -Wl,--nxcompat)
  endif()
endfunction()

# Copies a deliverable into the tree's dist folder after it is built.
function(pathmoor_dist target)
  if(PATHMOOR_DIST_DIR)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PATHMOOR_DIST_DIR}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${target}> ${PATHMOOR_DIST_DIR}/
      VERBATIM)
  endif()
endfunction()
