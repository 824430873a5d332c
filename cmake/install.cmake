# What `cmake --install` puts in place, and the Debian package made of the same files.

set(KESTRIN_DATA ${CMAKE_CURRENT_SOURCE_DIR}/res/desktop)
set(KESTRIN_GENERATED ${CMAKE_CURRENT_BINARY_DIR}/generated)

configure_file(${KESTRIN_DATA}/kestrin.desktop.in
               ${KESTRIN_GENERATED}/${KESTRIN_DESKTOP_ID}.desktop @ONLY)
configure_file(${KESTRIN_DATA}/kestrin.metainfo.xml.in
               ${KESTRIN_GENERATED}/${KESTRIN_DESKTOP_ID}.metainfo.xml @ONLY)
configure_file(${KESTRIN_DATA}/kestrin.1.in ${KESTRIN_GENERATED}/kestrin.1 @ONLY)

set(KESTRIN_PACKAGE_MAINTAINER "The Kestrin developers <kestrin@example.org>")
# The Debian copyright file (machine-readable, DEP-5) carries the licence from LICENSE, the one
# place it is kept: its holder and its text, every line indented, blank lines as " .".
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE KESTRIN_LICENCE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" found "${KESTRIN_LICENCE}")
set(KESTRIN_COPYRIGHT ${CMAKE_MATCH_1})
string(FIND "${KESTRIN_LICENCE}" "Permission" start)
string(SUBSTRING "${KESTRIN_LICENCE}" ${start} -1 KESTRIN_LICENCE_TEXT)
string(STRIP "${KESTRIN_LICENCE_TEXT}" KESTRIN_LICENCE_TEXT)
string(REPLACE "\n\n" "\n.\n" KESTRIN_LICENCE_TEXT "${KESTRIN_LICENCE_TEXT}")
string(REPLACE "\n" "\n " KESTRIN_LICENCE_TEXT " ${KESTRIN_LICENCE_TEXT}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/res/debian/copyright.in ${KESTRIN_GENERATED}/copyright @ONLY)

# The manual page and the changelog are installed compressed, as Debian has them (gzip -9n: no
# name or time stamp, so the same input gives the same bytes).
find_program(GZIP gzip REQUIRED)
set(KESTRIN_COMPRESSED ${KESTRIN_GENERATED}/compressed)
add_custom_command(OUTPUT ${KESTRIN_COMPRESSED}/kestrin.1.gz ${KESTRIN_COMPRESSED}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KESTRIN_COMPRESSED}
  COMMAND ${CMAKE_COMMAND} -E copy ${KESTRIN_GENERATED}/kestrin.1 ${CMAKE_CURRENT_SOURCE_DIR}/res/debian/changelog
          ${KESTRIN_COMPRESSED}
  COMMAND ${GZIP} -9nf ${KESTRIN_COMPRESSED}/kestrin.1 ${KESTRIN_COMPRESSED}/changelog
  DEPENDS ${KESTRIN_GENERATED}/kestrin.1 ${CMAKE_CURRENT_SOURCE_DIR}/res/debian/changelog
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(kestrin_compressed_docs DEPENDS ${KESTRIN_COMPRESSED}/kestrin.1.gz ${KESTRIN_COMPRESSED}/changelog.gz)
# What the program installs is made with it.
add_dependencies(kestrin kestrin_compressed_docs)

install(TARGETS kestrin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${KESTRIN_GENERATED}/${KESTRIN_DESKTOP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KESTRIN_GENERATED}/${KESTRIN_DESKTOP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KESTRIN_DESKTOP_ID}.svg)
foreach(size ${KESTRIN_ICON_SIZES})
  install(FILES ${ICON_DIR}/kestrin${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${KESTRIN_DESKTOP_ID}.png)
endforeach()
install(FILES ${KESTRIN_COMPRESSED}/kestrin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES LICENSE README.md docs/rule-files.md ${KESTRIN_GENERATED}/copyright ${KESTRIN_COMPRESSED}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES docs/rules/decibel.yaml DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
# The built-in duplex rule as the rule file it is read from: to check, copy or start one's own from.
install(FILES res/rules/duplex.yaml DESTINATION ${CMAKE_INSTALL_DATADIR}/kestrin/rules)
# The help pages are compiled into the program, which reads them from there.

# make package: a .deb whose dependencies dpkg-shlibdeps computes from the program's libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrin)
set(CPACK_PACKAGE_VENDOR "The Kestrin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "slide-rule simulator")
# Lines of at most 79 characters, as Debian's policy asks of a package description.
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrin shows a single-sided slide rule: a stator with the K, DF, D and A\n"
    "scales, a slide with eight scales on its two faces and a cursor with a red\n"
    "hairline. The slide and the cursor move with scroll bars, keys, the mouse\n"
    "wheel or a typed number, and a readout prints every scale's value exactly.\n"
    "Menus, messages and help are in English or Japanese.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KESTRIN_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The face asks for Arial; Liberation Sans has its metrics. Japanese needs a CJK font, or every
# text is a row of empty boxes, and Qt's own translations for the texts of Qt's widgets.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-ipafont-gothic | fonts-noto-cjk, qt6-translations-l10n")
include(CPack)
