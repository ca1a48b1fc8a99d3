# Installation into a prefix (cmake --install build --prefix ~/.local) and the Debian
# package built from it (make package).

install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's, cmake --install --strip) drops the compilers' notes
# in .comment too, as Debian's own packages do.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:quorvel>\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
")
install(FILES resources/quorvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/com.example.tarnwick.quorvel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 48 128)
    install(FILES resources/icons/quorvel-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME quorvel.png)
endforeach()

# The manual page (with the project's version) and the changelog, compressed as Debian
# wants them: at the highest level, with no file name or time in the header.
find_program(GZIP gzip REQUIRED)
configure_file(resources/quorvel.1.in quorvel.1 @ONLY)
configure_file(packaging/changelog changelog COPYONLY)
add_custom_command(OUTPUT quorvel.1.gz changelog.gz
    COMMAND ${GZIP} -9nkf quorvel.1 changelog
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/quorvel.1 ${CMAKE_CURRENT_BINARY_DIR}/changelog
    VERBATIM)
add_custom_target(quorvel_documentation ALL
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/quorvel.1.gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quorvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Compose a message dialog and have it pop up later")
set(CPACK_PACKAGE_DESCRIPTION "Quorvel PRO composes a standard message dialog (text, kind and buttons),
previews it, and shows it on the same desktop after a number of minutes or
at a time of day.")
set(CPACK_PACKAGE_VENDOR "Tarnwick Software Company")
set(CPACK_PACKAGE_CONTACT "Vantrel <vantrel@example.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tarnwick.example.com/")
# The libraries come from the binary itself; the fonts the windows are drawn with are only
# looked up at run time, so they are named here. The program's translations are built into
# it; Qt's own (its edit fields' menus) and a font for Japanese and Chinese are recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-wqy-microhei, qt6-translations-l10n")
include(CPack)
