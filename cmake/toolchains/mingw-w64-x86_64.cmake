# 64-bit Windows programs built on Debian with MinGW-w64 (the posix thread model, for std::thread)
# and run under Wine: the tests go through CTest's emulator, scripts/wine-run.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime and the thread library linked in, so that every .exe runs by itself, under Wine
# as on a Windows machine without MinGW's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

# Without Wine the Windows tests cannot run: that is an error, not a reason to skip them.
find_program(LUMIVARA_WINE NAMES wine64 PATHS /usr/lib/wine NO_CACHE)
if(NOT LUMIVARA_WINE)
  message(FATAL_ERROR "Wine (wine64) is needed to run the Windows tests: run scripts/install-deps")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine-run")
