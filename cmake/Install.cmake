# What `cmake --install` (and `make install`) puts where, and the Debian package
# (`cpack -G DEB`). The layout is the usual one under the prefix:
#   bin/stackora                              the program
#   share/stackora/assets/                    its pictures, prefabs, texts and sounds
#   share/applications/stackora.desktop       the desktop entry
#   share/icons/hicolor/scalable/apps/stackora.svg, .../NxN/apps/stackora.png
# The program finds its assets relative to its own folder (engine/platform/ProgramAssets.h),
# so an install works wherever the prefix is and whatever folder it is started from.

include(GNUInstallDirs)

set(STACKORA_INSTALL_ASSETS_DIR "${CMAKE_INSTALL_DATADIR}/stackora/assets")
# From the program's folder to its assets, the same under any prefix.
file(RELATIVE_PATH STACKORA_INSTALLED_ASSETS_RELATIVE "/prefix/${CMAKE_INSTALL_BINDIR}"
     "/prefix/${STACKORA_INSTALL_ASSETS_DIR}")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/engine/platform/ProgramAssets.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             STACKORA_INSTALLED_ASSETS_RELATIVE="${STACKORA_INSTALLED_ASSETS_RELATIVE}")

if(CMAKE_CROSSCOMPILING)
  return()  # the web page packs its own data (web/CMakeLists.txt)
endif()

install(TARGETS stackora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${STACKORA_ASSETS_DIR}/ DESTINATION ${STACKORA_INSTALL_ASSETS_DIR})
install(DIRECTORY ${STACKORA_GENERATED_ASSETS_DIR}/sound DESTINATION ${STACKORA_INSTALL_ASSETS_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/stackora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(STACKORA_ICON_SVG ${STACKORA_ASSETS_DIR}/icons/stackora.svg)
install(FILES ${STACKORA_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The icon's PNG sizes, drawn from the SVG by the rasteriser the game itself uses.
set(STACKORA_ICON_SIZES 16 24 32 48 64 128 256 512)
set(STACKORA_ICON_PNG_DIR ${CMAKE_BINARY_DIR}/icons)
set(STACKORA_ICON_PNGS)
foreach(size ${STACKORA_ICON_SIZES})
  list(APPEND STACKORA_ICON_PNGS ${STACKORA_ICON_PNG_DIR}/${size}x${size}/stackora.png)
endforeach()
add_executable(icon_png tools/icon/main.cpp)
target_link_libraries(icon_png PRIVATE PkgConfig::SDL2)
add_custom_command(
  OUTPUT ${STACKORA_ICON_PNGS}
  COMMAND icon_png ${STACKORA_ICON_SVG} ${STACKORA_ICON_PNG_DIR} ${STACKORA_ICON_SIZES}
  DEPENDS icon_png ${STACKORA_ICON_SVG}
  COMMENT "Drawing the icon's PNG sizes"
  VERBATIM)
add_custom_target(icon_pngs ALL DEPENDS ${STACKORA_ICON_PNGS})
foreach(size ${STACKORA_ICON_SIZES})
  install(FILES ${STACKORA_ICON_PNG_DIR}/${size}x${size}/stackora.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The Debian package: the libraries' packages come from the program's own links
# (dpkg-shlibdeps); the fonts are read at run time, so they are named here.
set(CPACK_PACKAGE_NAME stackora)
set(CPACK_PACKAGE_VENDOR "Stackora")
set(CPACK_PACKAGE_CONTACT "Stackora developers <dev@stackora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics tower stacking game")
set(CPACK_PACKAGE_DESCRIPTION
    "Drag a shape sideways to aim it and let go: it falls under 2D physics onto the tower.\nPerfect landings in a row set the shapes on fire; a run ends when a shape falls into the water.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-droid-fallback")
set(CPACK_STRIP_FILES ON)
include(CPack)
