# Installation into a prefix (cmake --install build --prefix ~/.local) and the Debian
# package built from it (make package).

install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/quorvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/com.example.tarnwick.quorvel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 48 128)
    install(FILES resources/icons/quorvel-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME quorvel.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Compose a message dialog and have it pop up later")
set(CPACK_PACKAGE_DESCRIPTION "Quorvel PRO composes a standard message dialog (text, kind and buttons),
previews it, and shows it on the same desktop after a number of minutes or at a time of day.")
set(CPACK_PACKAGE_VENDOR "Tarnwick Software Company")
set(CPACK_PACKAGE_CONTACT "Vantrel <vantrel@example.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tarnwick.example.com/")
# The libraries come from the binary itself; the fonts the windows are drawn with are only
# looked up at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
include(CPack)
