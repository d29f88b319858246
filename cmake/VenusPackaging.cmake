# The Debian package: cpack -G DEB in the build folder. The libraries the
# program links are found by dpkg-shlibdeps; the packages it needs without
# linking them are named here.
set(CPACK_PACKAGE_NAME venusschatten)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The project has no mail address of its own: .invalid marks the placeholder.
set(CPACK_PACKAGE_CONTACT "venusschatten developers <venusschatten@maintainer.invalid>")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The text is drawn in the Liberation fonts, which no library links. (Qt's
# platform plugins for X11 and the headless batch run come with libqt6gui6.)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's own German, for the buttons of Qt's dialogs in a German run; without
# it they are English and the program works as before.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# CPack puts the summary on the first line and indents the rest itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "venusschatten computes the positions of the Sun and of Venus for a chosen
moment and draws the Earth as a globe, seen from the Sun, with the shadow of
Venus over it. It writes a report, saves snapshots and films as GIF pictures,
lists the contact times for a place picked on the globe or for a city named
in German or English, finds the transits of five thousand years and draws a
world map of where each phase of a transit is seen. German and English
texts, chosen by the locale.")

# What Debian asks of every package: the copyright in its machine-readable
# form, the changelog compressed, and the reason for the files lintian would
# flag (the Windows-1252 data files).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(venus_packaging ${CMAKE_SOURCE_DIR}/packaging)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9nc ${venus_packaging}/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${venus_packaging}/changelog)
add_custom_target(venusschatten_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${venus_packaging}/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${venus_packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME venusschatten)
include(CPack)
