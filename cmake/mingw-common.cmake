# Shared by both MinGW-w64 toolchain files. The posix-thread variants are used so that
# std::thread and friends exist; -static keeps their runtime out of the shipped files.
set(CMAKE_C_COMPILER ${PATHMOOR_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PATHMOOR_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${PATHMOOR_MINGW_TRIPLE}-windres)
set(CMAKE_OBJDUMP ${PATHMOOR_MINGW_TRIPLE}-objdump)
set(CMAKE_STRIP ${PATHMOOR_MINGW_TRIPLE}-strip)
set(CMAKE_FIND_ROOT_PATH /usr/${PATHMOOR_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Resource scripts are UTF-8 throughout.
set(CMAKE_RC_FLAGS_INIT "-c 65001")
