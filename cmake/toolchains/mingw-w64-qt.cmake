# 64-bit Windows programs with Qt, built on Debian with MinGW-w64 against the Qt kit that
# scripts/qt-windows-kit makes (LUMIVARA_QT_KIT, else the newest kit in its cache folder), and run
# under Wine. Qt's moc, rcc, uic and Linguist tools are the host's (QT_HOST_PATH).
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

# Qt's DLLs use the shared C++ runtime, so the programs that load them must too: no -static here.
# The screen saver and the report tool, which run without Qt's DLLs (the saver from the system
# folder), link the runtime statically on their own (saver/, tools/report/).
set(CMAKE_EXE_LINKER_FLAGS_INIT "")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "")

set(LUMIVARA_QT_KIT "$ENV{LUMIVARA_QT_KIT}")
if(NOT LUMIVARA_QT_KIT)
  if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(cache "$ENV{XDG_CACHE_HOME}")
  else()
    set(cache "$ENV{HOME}/.cache")
  endif()
  file(GLOB kits LIST_DIRECTORIES true "${cache}/lumivara/qt-*-mingw-w64")
  list(SORT kits COMPARE NATURAL ORDER DESCENDING)
  list(GET kits 0 LUMIVARA_QT_KIT)
endif()
if(NOT EXISTS "${LUMIVARA_QT_KIT}/lumivara-kit")
  message(FATAL_ERROR "No Qt kit for Windows: run scripts/qt-windows-kit (make test-windows-qt does)")
endif()

list(APPEND CMAKE_FIND_ROOT_PATH "${LUMIVARA_QT_KIT}")
set(CMAKE_PREFIX_PATH "${LUMIVARA_QT_KIT}")
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
