# Installs the build into a fresh prefix and starts the installed game the way a desktop does:
# by its bare name through PATH, from a folder with no assets in it, headless. It must find its
# assets by itself and reach the main menu without an error or a warning; the installed story
# tool's lint must pass on them; and the installed desktop entry and metainfo must validate.
# With -DDEB=ON it makes the .deb with CPack instead, checks its dependencies and unpacks it to
# the prefix, which then gets the same checks.
#   -DBUILD=dir -DPREFIX=dir -DAPP_ID=id -DDESKTOP_FILE_VALIDATE=path -DAPPSTREAMCLI=path [-DDEB=ON]
cmake_minimum_required(VERSION 3.25)

function(run)
  cmake_parse_arguments(R "" "DIR" "COMMAND;EXPECT" ${ARGN})
  if(NOT R_DIR)
    set(R_DIR ${PREFIX})
  endif()
  execute_process(COMMAND ${R_COMMAND} WORKING_DIRECTORY ${R_DIR}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "${R_COMMAND}: exit code ${code}\n${out}${err}")
  endif()
  foreach(needle IN LISTS R_EXPECT)
    string(FIND "${out}${err}" "${needle}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${R_COMMAND}: the output lacks \"${needle}\"\n${out}${err}")
    endif()
  endforeach()
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${PREFIX})
file(MAKE_DIRECTORY ${PREFIX}/nowhere)
if(DEB)
  run(COMMAND cpack -G DEB -B ${PREFIX}/deb DIR ${BUILD})
  file(GLOB deb ${PREFIX}/deb/*.deb)
  run(COMMAND dpkg-deb --field ${deb} Depends)
  # "libc6 (>= 2.34), libcurl4 (>= 7.68.0), ..." to the package names
  string(STRIP "${output}" depends)
  string(REGEX REPLACE " *\\([^)]*\\)" "" names "${depends}")
  string(REPLACE ", " ";" names "${names}")
  foreach(package IN ITEMS libc6 libstdc++6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0
                           libsdl2-mixer-2.0-0 libvorbisfile3 libcurl4 libsqlite3-0)
    if(NOT package IN_LIST names)
      message(FATAL_ERROR "the package does not depend on ${package}: Depends: ${depends}")
    endif()
  endforeach()
  run(COMMAND dpkg-deb --extract ${deb} ${PREFIX}/root)
  set(root ${PREFIX}/root/usr)
else()
  run(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}/root DIR ${BUILD})
  set(root ${PREFIX}/root)
endif()

foreach(file IN ITEMS bin/tavik bin/tavik-story share/tavik/Scenes/Boot.json share/tavik/Sounds/BGM/test1.ogg
                      share/tavik/Fonts/main.ttf share/applications/${APP_ID}.desktop
                      share/metainfo/${APP_ID}.metainfo.xml share/icons/hicolor/scalable/apps/${APP_ID}.svg
                      share/icons/hicolor/48x48/apps/${APP_ID}.png share/icons/hicolor/256x256/apps/${APP_ID}.png)
  if(NOT EXISTS ${root}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(GLOB_RECURSE wavs ${root}/share/tavik/*.wav)
if(wavs)
  message(FATAL_ERROR "WAV files are installed, the sounds are Ogg: ${wavs}")
endif()

set(ENV{PATH} "${root}/bin:$ENV{PATH}")
run(COMMAND tavik --headless --frames 1200 --seed 3 --data-dir ${PREFIX}/data DIR ${PREFIX}/nowhere
    EXPECT "assets ${root}/share/tavik," "game state: loading -> main menu" "tavik ran 1200 frames")
foreach(bad IN ITEMS "[error]" "[warning]")
  string(FIND "${output}" "${bad}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the installed game says ${bad}\n${output}")
  endif()
endforeach()
run(COMMAND tavik-story lint DIR ${PREFIX}/nowhere EXPECT "no problems")
run(COMMAND ${DESKTOP_FILE_VALIDATE} ${root}/share/applications/${APP_ID}.desktop)
if(NOT output STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${output}")
endif()
run(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${root} EXPECT "Validation was successful")
