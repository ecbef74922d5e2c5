# Install layout, Debian package and release archive.
#
# The program, its updater and its help file always go to "/opt/Varnok Software/Ohmex":
# only a copy in exactly that folder counts as installed and keeps its settings in the
# user's config folder. Desktop entry, AppStream data and icons go below the prefix
# (/usr/local for `cmake --install`, /usr in the Debian package).

set(OHMEX_PROGRAMMORDNER "/opt/Varnok Software/Ohmex")
include(GNUInstallDirs)

install(TARGETS OhmexV121 Nachlader1 RUNTIME DESTINATION "${OHMEX_PROGRAMMORDNER}")
install(FILES ${PROJECT_SOURCE_DIR}/resources/hilfe/OhmexV121.html DESTINATION "${OHMEX_PROGRAMMORDNER}")
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/de.varnok.Ohmex.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/de.varnok.Ohmex.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/ohmex.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME de.varnok.Ohmex.svg)
install(DIRECTORY ${CMAKE_BINARY_DIR}/symbole/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
# Debian wants the changelog compressed, reproducibly (no name, no time stamp).
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/resources/desktop/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/resources/desktop/changelog)
add_custom_target(ohmex_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/copyright ${CMAKE_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ohmex)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ohmex)

# Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME ohmex)
set(CPACK_PACKAGE_VENDOR "Varnok Software")
set(CPACK_PACKAGE_CONTACT "Varnok Software <ohmex@varnok.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator toolbox for electronics hobbyists (German)")
set(CPACK_PACKAGE_DESCRIPTION "Colour codes of resistors, inductors and capacitors, E-series values
with their series and parallel pairs, voltage and current dividers, LED series
resistors, the LM317 regulator with heat-sink check, the NE555 timer,
constant-current sources and the star-delta transformation.
The user interface is German.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but needed at run time: the display plugins of Qt and the fonts the pages are laid out for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-liberation2, pkexec")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# Release archive "OhmexV<version>.zip": the top-level files the update dialog unpacks and
# the updater copies, executable bits in the entries.
set(OHMEX_VERSIONSNUMMER "${PROJECT_VERSION_MAJOR}${PROJECT_VERSION_MINOR}${PROJECT_VERSION_PATCH}")
set(OHMEX_ARCHIV ${CMAKE_BINARY_DIR}/OhmexV${OHMEX_VERSIONSNUMMER}.zip)
add_custom_command(OUTPUT ${OHMEX_ARCHIV}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/release-archive
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/release-archive
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:OhmexV121> $<TARGET_FILE:Nachlader1>
          ${PROJECT_SOURCE_DIR}/resources/hilfe/OhmexV121.html ${CMAKE_BINARY_DIR}/release-archive
  COMMAND strip --strip-unneeded ${CMAKE_BINARY_DIR}/release-archive/OhmexV121
          ${CMAKE_BINARY_DIR}/release-archive/Nachlader1
  COMMAND ${CMAKE_COMMAND} -E rm -f ${OHMEX_ARCHIV}
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/release-archive
          ${CMAKE_COMMAND} -E tar cf ${OHMEX_ARCHIV} --format=zip OhmexV121 Nachlader1 OhmexV121.html
  DEPENDS OhmexV121 Nachlader1 ${PROJECT_SOURCE_DIR}/resources/hilfe/OhmexV121.html
  COMMENT "Release archive OhmexV${OHMEX_VERSIONSNUMMER}.zip")
add_custom_target(release-archive DEPENDS ${OHMEX_ARCHIV})

if(OHMEX_TESTS)
  add_test(NAME Installation COMMAND sh ${PROJECT_SOURCE_DIR}/tests/installation/installation.sh ${CMAKE_BINARY_DIR})
  add_test(NAME Debianpaket COMMAND sh ${PROJECT_SOURCE_DIR}/tests/installation/debianpaket.sh ${CMAKE_BINARY_DIR})
  # Both read the build's install rules and files; one at a time.
  set_tests_properties(Installation Debianpaket PROPERTIES RUN_SERIAL TRUE
    ENVIRONMENT "XDG_RUNTIME_DIR=${OHMEX_LAUFZEITORDNER}")
endif()
