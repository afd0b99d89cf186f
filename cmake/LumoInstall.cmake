# What `cmake --install` puts under the prefix: the two programs (and lumo-cli's drawing module), and what a
# desktop needs to list Lumo Viewer in its menu, open sweep files with it, show its icon, and find its manual
# pages and completion.
# Nothing is written outside the prefix: the desktop's caches (MIME, icons, menus) are refreshed by the
# package manager's triggers, or by the user after a private install.

include(GNUInstallDirs)

set(LUMO_APP_ID org.lumoviewer.Viewer)
set(LUMO_DESKTOP_DIR ${LUMO_ROOT}/desktop)

install(TARGETS lumo-viewer lumo-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# lumo-cli's drawing module (cmake/LumoCli.cmake), in the package's private library folder; loaded, not run.
install(TARGETS ${LUMO_CLI_MODULE_NAME} LIBRARY DESTINATION ${LUMO_CLI_MODULE_DIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

install(FILES ${LUMO_DESKTOP_DIR}/${LUMO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LUMO_DESKTOP_DIR}/${LUMO_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${LUMO_DESKTOP_DIR}/${LUMO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The icon at the fixed sizes menus and panels ask for, drawn from the one SVG at build time.
find_program(LUMO_RSVG_CONVERT rsvg-convert)
if(NOT LUMO_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert is needed to draw the program icon: run scripts/install-deps.sh")
endif()
set(LUMO_ICON_SIZES 16 24 32 48 64 128 256)
set(desktop_outputs)
foreach(size ${LUMO_ICON_SIZES})
  set(png ${CMAKE_BINARY_DIR}/desktop/icons/${size}x${size}/${LUMO_APP_ID}.png)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/desktop/icons/${size}x${size})
  add_custom_command(OUTPUT ${png}
                     COMMAND ${LUMO_RSVG_CONVERT} --width ${size} --height ${size} --keep-aspect-ratio
                             --output ${png} ${LUMO_DESKTOP_DIR}/${LUMO_APP_ID}.svg
                     DEPENDS ${LUMO_DESKTOP_DIR}/${LUMO_APP_ID}.svg
                     COMMENT "Drawing the ${size}x${size} program icon" VERBATIM)
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  list(APPEND desktop_outputs ${png})
endforeach()

configure_file(${LUMO_DESKTOP_DIR}/${LUMO_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/desktop/${LUMO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${LUMO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages are installed gzipped, as Debian keeps them (-n: no name or time stamp in the header, so the
# same page always gives the same file).
find_program(LUMO_GZIP gzip REQUIRED)
foreach(page lumo-viewer lumo-cli)
  set(roff ${CMAKE_BINARY_DIR}/desktop/${page}.1)
  configure_file(${LUMO_DESKTOP_DIR}/${page}.1.in ${roff} @ONLY)
  add_custom_command(OUTPUT ${roff}.gz
                     COMMAND ${LUMO_GZIP} -9 -n -c ${roff} > ${roff}.gz
                     DEPENDS ${roff}
                     COMMENT "Compressing the manual page ${page}(1)")
  install(FILES ${roff}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  list(APPEND desktop_outputs ${roff}.gz)
endforeach()

# The package's copyright (machine-readable) and changelog, where Debian keeps them for every package.
set(LUMO_PACKAGE_MAINTAINER "Lumo Viewer developers <lumo-viewer@localhost>")
set(LUMO_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/lumo-viewer)
set(changelog ${CMAKE_BINARY_DIR}/desktop/changelog.Debian)
configure_file(${LUMO_DESKTOP_DIR}/changelog.Debian.in ${changelog} @ONLY)
add_custom_command(OUTPUT ${changelog}.gz
                   COMMAND ${LUMO_GZIP} -9 -n -c ${changelog} > ${changelog}.gz
                   DEPENDS ${changelog}
                   COMMENT "Compressing the package's changelog")
list(APPEND desktop_outputs ${changelog}.gz)
install(FILES ${LUMO_DESKTOP_DIR}/copyright ${changelog}.gz DESTINATION ${LUMO_PACKAGE_DOCDIR})

add_custom_target(lumo-desktop-files ALL DEPENDS ${desktop_outputs})

install(FILES ${LUMO_DESKTOP_DIR}/lumo-cli.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME lumo-cli)

# `cpack -G DEB` in the build folder: a Debian package installed under /usr. The libraries it needs are read
# from the programs (dpkg-shlibdeps); the fonts are named here, as the charts draw with them: a sans face, a
# Hangul face for the information panel, and the symbol font (the program draws a fallback without it).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumo-viewer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LUMO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core | fonts-noto-core, fonts-nanum | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-material-design-icons-iconfont")
include(CPack)
