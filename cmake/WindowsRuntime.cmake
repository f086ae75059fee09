# A Windows program with Qt runs from one folder that holds everything it loads: Qt's DLLs, the
# plugins Qt loads from subfolders beside the program (platforms, sqldrivers, imageformats,
# styles) and the MinGW-w64 runtime that Qt and the program share. There is no windeployqt here,
# so the list is ours. The build folder's bin/ gets the same files, so that the programs and the
# tests run from it under Wine as they would from an installation.
set(LUMIVARA_QT_DLLS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql)
set(LUMIVARA_QT_PLUGINS
  platforms Qt6::QWindowsIntegrationPlugin
  platforms Qt6::QOffscreenIntegrationPlugin
  sqldrivers Qt6::QSQLiteDriverPlugin
  imageformats Qt6::QICOPlugin
  styles Qt6::QWindowsVistaStylePlugin)

# The compiler's own runtime: the C++ library, the unwinder and the threads.
set(LUMIVARA_MINGW_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The MinGW-w64 runtime ${dll} was not found (${path})")
  endif()
  list(APPEND LUMIVARA_MINGW_RUNTIME ${path})
endforeach()

set(copies)
set(outputs)
set(build_dlls ${LUMIVARA_QT_DLLS})
if(LUMIVARA_BUILD_TESTS)
  list(APPEND build_dlls Qt6::Test)
endif()
foreach(target IN LISTS build_dlls)
  list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${target}> ${LUMIVARA_OUTPUT_DIR})
endforeach()
set(plugins ${LUMIVARA_QT_PLUGINS})
while(plugins)
  list(POP_FRONT plugins folder target)
  list(APPEND copies
    COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMIVARA_OUTPUT_DIR}/${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${target}> ${LUMIVARA_OUTPUT_DIR}/${folder})
  install(FILES $<TARGET_FILE:${target}> DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder})
endwhile()
add_custom_target(chronovital_windows_runtime ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMIVARA_OUTPUT_DIR}
  ${copies}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${LUMIVARA_MINGW_RUNTIME} ${LUMIVARA_OUTPUT_DIR}
  COMMENT "Putting Qt's DLLs, its plugins and the MinGW-w64 runtime beside the programs"
  VERBATIM)

foreach(target IN LISTS LUMIVARA_QT_DLLS)
  install(FILES $<TARGET_FILE:${target}> DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()
install(FILES ${LUMIVARA_MINGW_RUNTIME} DESTINATION ${CMAKE_INSTALL_BINDIR})

# Qt's and the compiler's DLLs come with their symbols (libstdc++ alone is 24 MB, 2 MB without).
install(CODE "
  file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
  execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \${dlls})")
