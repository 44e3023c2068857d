# The window backend: SDL2, SDL2_image, SDL2_ttf, SDL2_mixer and libcurl.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
find_package(CURL REQUIRED)
file(GLOB sdl_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/platform/sdl/*.cpp")
if(sdl_sources)
  add_library(tavik_platform_sdl STATIC ${sdl_sources})
  target_include_directories(tavik_platform_sdl PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(tavik_platform_sdl PUBLIC tavik_platform PRIVATE PkgConfig::SDL2 CURL::libcurl)
endif()

# The test scenes of the window (assets/Scenes/Test*.json) draw a few small pictures of their
# own; they are packaged next to the game's under IMG/TEST/, so "tavik --scene TestWindow"
# runs from the packaged asset folder.
if(TAVIK_ASSETS)
  file(GLOB sdl_test_pictures CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/sdl/data/IMG/TEST/*.png")
  set(sdl_test_picture_outputs "")
  foreach(picture IN LISTS sdl_test_pictures)
    get_filename_component(name ${picture} NAME)
    set(output ${PROJECT_BINARY_DIR}/assets/IMG/TEST/${name})
    add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E copy ${picture} ${output}
                       DEPENDS ${picture} COMMENT "Copying the test picture IMG/TEST/${name}" VERBATIM)
    list(APPEND sdl_test_picture_outputs ${output})
  endforeach()
  add_custom_target(tavik_sdl_test_pictures ALL DEPENDS ${sdl_test_picture_outputs})
endif()
