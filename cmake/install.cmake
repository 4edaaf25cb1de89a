# `cmake --install`: the game, its resources, and what a desktop needs to list and start it.
include(GNUInstallDirs)

set(SWINGBERRY_APP_ID com.brightleaf.swingberry2)
set(SWINGBERRY_WEBSITE "https://swingberry.brightleaf.example" CACHE STRING
    "The game's web site: the metadata's home page; it serves docs/screenshots/ as screenshots/")
# The game finds its resources at ../share/swingberry beside itself: both sit directly under the prefix.
set(SWINGBERRY_INSTALL_GAMESDIR games)
set(SWINGBERRY_INSTALL_RESOURCESDIR share/swingberry)
set(SWINGBERRY_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS swingberry RUNTIME DESTINATION ${SWINGBERRY_INSTALL_GAMESDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Resources/ipad ${CMAKE_SOURCE_DIR}/Resources/iphone
        DESTINATION ${SWINGBERRY_INSTALL_RESOURCESDIR})
install(FILES ${SWINGBERRY_PACKAGING}/${SWINGBERRY_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${SWINGBERRY_PACKAGING}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

configure_file(${SWINGBERRY_PACKAGING}/${SWINGBERRY_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${SWINGBERRY_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${SWINGBERRY_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog are installed compressed, without time stamps (gzip -n).
foreach(document swingberry.6 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${document}.gz
                     COMMAND gzip -9nc ${SWINGBERRY_PACKAGING}/${document} > ${CMAKE_BINARY_DIR}/packaging/${document}.gz
                     DEPENDS ${SWINGBERRY_PACKAGING}/${document} VERBATIM)
endforeach()
add_custom_target(swingberry_documents ALL DEPENDS
                  ${CMAKE_BINARY_DIR}/packaging/swingberry.6.gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/swingberry.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${SWINGBERRY_PACKAGING}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
