# What `cmake --install` puts in place, and the Debian package made of the same files.

set(KESTRIN_DATA ${CMAKE_CURRENT_SOURCE_DIR}/res/desktop)
set(KESTRIN_GENERATED ${CMAKE_CURRENT_BINARY_DIR}/generated)

configure_file(${KESTRIN_DATA}/kestrin.desktop.in
               ${KESTRIN_GENERATED}/${KESTRIN_DESKTOP_ID}.desktop @ONLY)
configure_file(${KESTRIN_DATA}/kestrin.metainfo.xml.in
               ${KESTRIN_GENERATED}/${KESTRIN_DESKTOP_ID}.metainfo.xml @ONLY)
configure_file(${KESTRIN_DATA}/kestrin.1.in ${KESTRIN_GENERATED}/kestrin.1 @ONLY)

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
install(FILES ${KESTRIN_GENERATED}/kestrin.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES LICENSE README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The help pages are compiled into the program, which reads them from there.

# make package: a .deb whose dependencies dpkg-shlibdeps computes from the program's libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrin)
set(CPACK_PACKAGE_VENDOR "The Kestrin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "slide-rule simulator")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrin shows a single-sided slide rule: a stator with the K, DF, D and A scales,\n"
    "a slide with eight scales on its two faces and a cursor with a red hairline.\n"
    "The slide and the cursor move with scroll bars, keys, the mouse wheel or a typed\n"
    "number, and a readout prints every scale's value exactly.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Kestrin developers <kestrin@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The face asks for Arial; Liberation Sans has its metrics. Japanese menus need a CJK font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic | fonts-noto-cjk")
include(CPack)
