# Installing and packaging: `cmake --install` puts the programs under bin/, the packaged asset
# folder under share/tavik/, the desktop entry, the AppStream metainfo and the icon (rasterised
# from the logo's SVG source) where desktops look; `cpack` (or the target `package`) makes a .deb.
# The programs find the installed asset folder relative to themselves (app/AssetFolder.h).
include(GNUInstallDirs)

set(TAVIK_APP_ID example.tavik.Tavik)
set(TAVIK_INSTALL_ASSET_DIR ${CMAKE_INSTALL_DATADIR}/tavik)
file(RELATIVE_PATH tavik_installed_assets ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TAVIK_INSTALL_ASSET_DIR})

foreach(program IN ITEMS tavik tavik-story)
  if(TARGET ${program})
    target_compile_definitions(${program} PRIVATE TAVIK_INSTALLED_ASSETS="${tavik_installed_assets}")
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

if(TAVIK_ASSETS)
  install(DIRECTORY ${TAVIK_ASSET_DIR}/ DESTINATION ${TAVIK_INSTALL_ASSET_DIR} PATTERN "*.part" EXCLUDE)
endif()

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${packaging}/${TAVIK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${TAVIK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the logo's SVG as the scalable one, and PNGs at the sizes desktops ask for most.
set(logo ${PROJECT_SOURCE_DIR}/content/art/ui/LOGO.svg)
set(icon_root ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${logo} DESTINATION ${icon_root}/scalable/apps RENAME ${TAVIK_APP_ID}.svg)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_outputs "")
foreach(size IN ITEMS 48 64 128 256 512)
  set(icon ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${TAVIK_APP_ID}.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${logo}
    DEPENDS ${logo}
    COMMENT "Rasterising the ${size}x${size} icon"
    VERBATIM)
  list(APPEND icon_outputs ${icon})
  install(FILES ${icon} DESTINATION ${icon_root}/${size}x${size}/apps)
endforeach()
add_custom_target(tavik_icons ALL DEPENDS ${icon_outputs})

# The .deb: its dependencies are the Debian packages of the shared libraries the programs link
# (dpkg-shlibdeps finds them: SDL2 and its image, font and mixer libraries, libcurl, SQLite, the
# C++ runtime), and the Vorbis decoder the mixer plays the music with; the fonts travel in the
# asset folder. SDL opens addresses with xdg-open.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavik)
set(CPACK_PACKAGE_VENDOR "The Tavik developers")
set(CPACK_PACKAGE_CONTACT "The Tavik developers <maintainers@tavik.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "school-life visual novel in Indonesian, English and Korean")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Tavik is a portrait, choice-driven school-life visual novel with a small life simulation underneath. "
       "You register a student and live six semesters at an Indonesian senior high school; every answer moves "
       "five stats and your relationships, an exam closes each semester and an ending plays after the sixth.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tavik.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS libvorbisfile3)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The installed game and the package, tested as a player's machine gets them (see
# packaging/InstallTest.cmake). The validators come with Debian's desktop-file-utils and
# appstream (scripts/deps.sh); without them the tests fail and say so.
if(TAVIK_TESTS AND TARGET tavik AND TARGET tavik-story AND TAVIK_ASSETS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  foreach(tool IN ITEMS DESKTOP_FILE_VALIDATE APPSTREAMCLI)
    if(NOT ${tool})
      set(${tool} "${tool}-is-missing:install-it-with-scripts/deps.sh")
    endif()
  endforeach()
  set(install_test_args -DBUILD=${PROJECT_BINARY_DIR} -DAPP_ID=${TAVIK_APP_ID}
                        -DDESKTOP_FILE_VALIDATE=${DESKTOP_FILE_VALIDATE} -DAPPSTREAMCLI=${APPSTREAMCLI})
  add_test(NAME packaging.install_and_start
           COMMAND ${CMAKE_COMMAND} ${install_test_args} -DPREFIX=${PROJECT_BINARY_DIR}/install-test
                   -P ${packaging}/InstallTest.cmake)
  add_test(NAME packaging.deb_unpack_and_start
           COMMAND ${CMAKE_COMMAND} ${install_test_args} -DPREFIX=${PROJECT_BINARY_DIR}/deb-test -DDEB=ON
                   -P ${packaging}/InstallTest.cmake)
  add_test(NAME packaging.desktop_entry_valid COMMAND ${DESKTOP_FILE_VALIDATE} ${packaging}/${TAVIK_APP_ID}.desktop)
  add_test(NAME packaging.metainfo_valid
           COMMAND ${APPSTREAMCLI} validate --no-net ${packaging}/${TAVIK_APP_ID}.metainfo.xml)
endif()
