# Install layout, Debian package and release archive.
#
# The program, its updater and its help file always go to "/opt/Varnok Software/Ohmex":
# only a copy in exactly that folder counts as installed and keeps its settings in the
# user's config folder. Desktop entry, AppStream data and icons go below the prefix
# (/usr/local for `cmake --install`, /usr in the Debian package).

set(OHMEX_PROGRAMMORDNER "/opt/Varnok Software/Ohmex")
include(GNUInstallDirs)
set(OHMEX_MENUEORDNER ${CMAKE_INSTALL_DATADIR}/applications)
set(OHMEX_METAINFOORDNER ${CMAKE_INSTALL_DATADIR}/metainfo)
set(OHMEX_SYMBOLE ${CMAKE_BINARY_DIR}/symbole)  # the PNG sizes src/app makes
set(OHMEX_SYMBOLZIEL ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set(OHMEX_HANDBUCHORDNER ${CMAKE_INSTALL_MANDIR}/man1)
set(OHMEX_DOKUORDNER ${CMAKE_INSTALL_DATADIR}/doc/ohmex)
set(OHMEX_LINTIANORDNER ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
# Every folder a rule below fills (the icon sizes are found at install time), for the record
# of what the install made; the uninstall reads it.
set(OHMEX_ZIELE "${OHMEX_PROGRAMMORDNER}" ${CMAKE_INSTALL_BINDIR} ${OHMEX_MENUEORDNER} ${OHMEX_METAINFOORDNER}
    ${OHMEX_SYMBOLZIEL}/scalable/apps ${OHMEX_HANDBUCHORDNER} ${OHMEX_DOKUORDNER} ${OHMEX_LINTIANORDNER})
configure_file(${CMAKE_CURRENT_LIST_DIR}/installationsprotokoll.cmake.in ${CMAKE_BINARY_DIR}/installationsprotokoll.cmake @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/deinstallieren.cmake.in ${CMAKE_BINARY_DIR}/deinstallieren.cmake @ONLY)
install(CODE "include(\"${CMAKE_BINARY_DIR}/installationsprotokoll.cmake\")\nohmex_vorher()")

install(TARGETS OhmexV121 Nachlader1 ohmex RUNTIME DESTINATION "${OHMEX_PROGRAMMORDNER}")
# A stripped install (the Debian package) also drops the compiler's notes, as Debian's own tools do.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  foreach(p OhmexV121 Nachlader1 ohmex)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment \"\$ENV{DESTDIR}${OHMEX_PROGRAMMORDNER}/\${p}\" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()")
# The command "ohmex": a link to the starter in the program folder, which starts the newest version.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/befehl)
file(CREATE_LINK "${OHMEX_PROGRAMMORDNER}/ohmex" ${CMAKE_BINARY_DIR}/befehl/ohmex SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/befehl/ohmex DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/hilfe/OhmexV121.html DESTINATION "${OHMEX_PROGRAMMORDNER}")
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/de.varnok.Ohmex.desktop DESTINATION ${OHMEX_MENUEORDNER})
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/de.varnok.Ohmex.metainfo.xml DESTINATION ${OHMEX_METAINFOORDNER})
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/ohmex.svg
        DESTINATION ${OHMEX_SYMBOLZIEL}/scalable/apps RENAME de.varnok.Ohmex.svg)
install(DIRECTORY ${OHMEX_SYMBOLE}/ DESTINATION ${OHMEX_SYMBOLZIEL})
# Debian wants the changelog and the manual page compressed, reproducibly (no name, no time stamp).
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/resources/desktop/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/resources/desktop/changelog)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/ohmex.1.gz
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/resources/desktop/ohmex.1 > ${CMAKE_BINARY_DIR}/ohmex.1.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/resources/desktop/ohmex.1)
add_custom_target(ohmex_debiandateien ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz ${CMAKE_BINARY_DIR}/ohmex.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/ohmex.1.gz DESTINATION ${OHMEX_HANDBUCHORDNER})
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/copyright ${CMAKE_BINARY_DIR}/changelog.gz
        DESTINATION ${OHMEX_DOKUORDNER})
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/lintian-overrides
        DESTINATION ${OHMEX_LINTIANORDNER} RENAME ohmex)
install(CODE "ohmex_nachher()")

# Debian package: `cmake --build build --target package`.
set(CPACK_GENERATOR DEB)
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
# Not linked, but needed at run time: the display plugins of Qt; recommended: the fonts the pages
# are laid out for, the elevation of the updater and Qt's German standard texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-liberation2, pkexec, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/resources/desktop/prerm)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debianpaket_ohne_opt.cmake)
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
  # Both run the build's install rules, which write into the build folder; one at a time.
  set_tests_properties(Installation Debianpaket PROPERTIES RESOURCE_LOCK installationsregeln
    ENVIRONMENT "XDG_RUNTIME_DIR=${OHMEX_LAUFZEITORDNER}")
endif()
