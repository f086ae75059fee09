# The Debian package: `make package` (cmake --build --preset release --target package) makes
# build/release/chronovital_<version>_<arch>.deb from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chronovital)
set(CPACK_PACKAGE_VENDOR Lumivara)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${LUMIVARA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "organ clock: activity of the twelve meridians, with tips")
# The long description; CPack puts the summary above it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Chronovital shows, for any chosen moment, how active each of the twelve
meridians of the Chinese organ clock is, from the date, the time of day and
the user's birth date. It draws the day of all twelve meridians as colored
bars of their good, 50/50 and bad zones, marks the lucky points and gives
tips in English or Russian, also from the tray.
.
The package also holds the screen saver Chronovital.scr (full screen, or as
an XScreenSaver hack) and chronovital-report, which prints the same numbers
as text or JSON in a terminal.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LUMIVARA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the programs link come from dpkg-shlibdeps; what they load at run time is named
# here: Qt's SQLite driver (the database) and a sans with Cyrillic letters. The Tahoma look-alike and Qt's own Russian texts (its
# buttons and dialogs) are welcome, not needed; XScreenSaver is what the "Screen saver" command
# hands the saver to.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver")
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGING_INSTALL_PREFIX "")
  set(CPACK_PACKAGE_FILE_NAME "chronovital-${PROJECT_VERSION}-windows-x64")
else()
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()
include(CPack)

# Windows with Qt: make package-windows installs the build into one folder, which becomes both the
# portable zip and the NSIS setup program (packaging/windows/installer.nsi).
if(WIN32 AND LUMIVARA_QT)
  find_program(LUMIVARA_MAKENSIS makensis)
  set(stage_root ${CMAKE_BINARY_DIR}/package)
  set(portable chronovital-${PROJECT_VERSION}-windows-x64)
  set(stage ${stage_root}/${portable})
  set(setup ${CMAKE_BINARY_DIR}/Lumivara-${PROJECT_VERSION}-setup.exe)
  set(zip ${CMAKE_BINARY_DIR}/${portable}.zip)
  add_custom_target(package-windows
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage_root}
    COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${stage} --strip
    COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
    COMMAND ${CMAKE_COMMAND} -E chdir ${stage_root} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${portable}
    COMMAND ${CMAKE_COMMAND} -DSTAGE=${stage} -DFILES=${stage_root}/files.nsh -DUNFILES=${stage_root}/unfiles.nsh
            -P ${PROJECT_SOURCE_DIR}/packaging/windows/InstallerFiles.cmake
    COMMAND $<IF:$<BOOL:${LUMIVARA_MAKENSIS}>,${LUMIVARA_MAKENSIS},makensis-not-found> -V2 -NOCD
            -DVERSION=${PROJECT_VERSION} -DSTAGE=${stage} -DICON=${LUMIVARA_PROGRAM_ICON} -DOUTFILE=${setup}
            -DFILES=${stage_root}/files.nsh -DUNFILES=${stage_root}/unfiles.nsh
            ${PROJECT_SOURCE_DIR}/packaging/windows/installer.nsi
    DEPENDS ${LUMIVARA_PROGRAM_ICON}
    COMMENT "Making ${portable}.zip and Lumivara-${PROJECT_VERSION}-setup.exe"
    VERBATIM)
endif()
