# What `cmake --install` puts where: the program in bin/, its data files in share/vantrel/, and
# what a desktop needs to offer it (menu entry, icons, AppStream metadata, manual page, bash
# completion). Included from the top CMakeLists.txt after the vantrel target.
include(GNUInstallDirs)

set(VANTREL_APP_ID example.vantrel.Vantrel)
# Debian keeps games in /usr/games (scripts/package sets games); elsewhere bin/ is the place.
set(VANTREL_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "Where the program is installed, under the prefix")
set(VANTREL_INSTALLED_ASSETS "${CMAKE_INSTALL_DATADIR}/vantrel")

# The installed program finds its data files from where it is, so a staged install (DESTDIR) and
# any --prefix work; the program in its build folder reads the source tree's.
file(RELATIVE_PATH VANTREL_ASSETS_FROM_BIN "${CMAKE_INSTALL_PREFIX}/${VANTREL_INSTALL_BINDIR}"
     "${CMAKE_INSTALL_PREFIX}/${VANTREL_INSTALLED_ASSETS}")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/engine/core/AssetsFolder.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             VANTREL_BUILD_DIR="$<TARGET_FILE_DIR:vantrel>"
             VANTREL_ASSETS_FROM_BIN="${VANTREL_ASSETS_FROM_BIN}"
             VANTREL_INSTALLED_ASSETS_DIR="${CMAKE_INSTALL_PREFIX}/${VANTREL_INSTALLED_ASSETS}")

# The release these files describe: the newest entry of packaging/changelog, which must be this
# project's version.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog VANTREL_CHANGELOG)
list(GET VANTREL_CHANGELOG 0 VANTREL_CHANGELOG_TOP)
if(NOT VANTREL_CHANGELOG_TOP MATCHES "^vantrel \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with '${VANTREL_CHANGELOG_TOP}': add an entry for ${PROJECT_VERSION}")
endif()
list(FILTER VANTREL_CHANGELOG INCLUDE REGEX "^ -- ")
list(GET VANTREL_CHANGELOG 0 VANTREL_CHANGELOG_SIGNED)
if(NOT VANTREL_CHANGELOG_SIGNED MATCHES ", ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog: no date in '${VANTREL_CHANGELOG_SIGNED}'")
endif()
set(VANTREL_MONTHS Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND VANTREL_MONTHS ${CMAKE_MATCH_2} VANTREL_MONTH)
math(EXPR VANTREL_MONTH "${VANTREL_MONTH} + 1" OUTPUT_FORMAT DECIMAL)
if(VANTREL_MONTH LESS 10)
  set(VANTREL_MONTH 0${VANTREL_MONTH})
endif()
set(VANTREL_RELEASE_DATE "${CMAKE_MATCH_3}-${VANTREL_MONTH}-${CMAKE_MATCH_1}")

set(VANTREL_MAN_ASSETS "${CMAKE_INSTALL_PREFIX}/${VANTREL_INSTALLED_ASSETS}")
configure_file(packaging/vantrel.6.in ${CMAKE_BINARY_DIR}/install/vantrel.6 @ONLY)
configure_file(packaging/${VANTREL_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/install/${VANTREL_APP_ID}.metainfo.xml @ONLY)

# The icon in the sizes desktops ask for, drawn by a tool of ours at build time.
add_executable(vantrel_icon tools/icon/IconPainter.cpp)
target_link_libraries(vantrel_icon PRIVATE vantrel_engine_sdl)
set(VANTREL_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(VANTREL_ICONS)
foreach(size IN LISTS VANTREL_ICON_SIZES)
  set(icon ${CMAKE_BINARY_DIR}/install/icons/${size}x${size}/vantrel.png)
  add_custom_command(OUTPUT ${icon}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/install/icons/${size}x${size}
                     COMMAND vantrel_icon ${size} ${icon}
                     DEPENDS vantrel_icon VERBATIM)
  list(APPEND VANTREL_ICONS ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Bash completion, written by the program itself from the option table its --help prints.
set(VANTREL_COMPLETION ${CMAKE_BINARY_DIR}/install/completion/vantrel)
add_custom_command(OUTPUT ${VANTREL_COMPLETION}
                   COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vantrel> -DOUTPUT=${VANTREL_COMPLETION}
                           -P ${CMAKE_SOURCE_DIR}/cmake/WriteCompletion.cmake
                   DEPENDS vantrel ${CMAKE_SOURCE_DIR}/cmake/WriteCompletion.cmake VERBATIM)

add_custom_target(vantrel_install_files ALL DEPENDS ${VANTREL_ICONS} ${VANTREL_COMPLETION})

install(TARGETS vantrel RUNTIME DESTINATION ${VANTREL_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${VANTREL_INSTALLED_ASSETS})
install(FILES packaging/${VANTREL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/install/${VANTREL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/install/vantrel.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${VANTREL_COMPLETION} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES packaging/copyright packaging/changelog DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vantrel)
