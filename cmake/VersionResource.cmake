# lumivara_version_resource(<out-var> FILE <file name> DESCRIPTION <text> VERSION <a.b.c.d>)
# Writes the resource script of a Windows program file: its VERSIONINFO (file and product version
# VERSION, which the about boxes read back) and the program icon. <out-var> names the script,
# to be added to the program's sources.
function(lumivara_version_resource out)
  cmake_parse_arguments(R "" "FILE;DESCRIPTION;VERSION" "" ${ARGN})
  string(REPLACE "." "," commas "${R_VERSION}")
  set(LUMIVARA_RC_FILE "${R_FILE}")
  set(LUMIVARA_RC_DESCRIPTION "${R_DESCRIPTION}")
  set(LUMIVARA_RC_VERSION "${R_VERSION}")
  set(LUMIVARA_RC_VERSION_COMMAS "${commas}")
  string(MAKE_C_IDENTIFIER "${R_FILE}" name)
  set(LUMIVARA_RC_ICON ${LUMIVARA_PROGRAM_ICON})
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}.rc")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/Version.rc.in" "${script}" @ONLY)
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS ${LUMIVARA_RC_ICON})
  set(${out} "${script}" PARENT_SCOPE)
endfunction()
