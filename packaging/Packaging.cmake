# SPDX-License-Identifier: GPL-3.0-or-later
# Installation and the Debian package.
#
#   <prefix>/bin/lumora                   launcher: prepares the user's program
#                                         folder and starts the program there
#   <prefix>/bin/lumora-pak               the set packer
#   <prefix>/bin/lumora-zestawy           the set editor
#   <prefix>/libexec/lumora/lumora        the program
#   <prefix>/share/lumora/                Data/ (sets), Varia/, Wstep.txt, Lumora.html
#   <prefix>/share/applications/lumora.desktop, lumora-zestawy.desktop
#   <prefix>/share/icons/hicolor/NxN/apps/lumora.png, lumora-zestawy.png
#   <prefix>/share/metainfo/              the software centres' description
#   <prefix>/share/man/{,pl/}man1/        manual pages, English and Polish
#   <prefix>/share/doc/lumora/            copyright, changelog.Debian.gz, the licence of the built-in font
#   /var/lib/lumora/Data                  sets a teacher adds for every user
#
# Built with `cpack` in the build folder: lumora_<version>-<release>_<arch>.deb.

include(GNUInstallDirs)

set(LUMORA_SHARED_SETS /var/lib/lumora/Data CACHE PATH
    "Folder of the sets that a teacher adds for every user")

# The project has no domain of its own: the maintainer address, the AppStream
# id and the screenshots' address use the reserved name lumora.invalid, which
# never resolves, until the project has a real address to put here.
set(LUMORA_MAINTAINER "Lumora developers <lumora@lumora.invalid>" CACHE STRING
    "Maintainer of the Debian package, name <address>")
set(LUMORA_SCREENSHOTS_URL "https://lumora.invalid/screenshots" CACHE STRING
    "Where packaging/screenshots/ is published, for the AppStream metadata")
set(LUMORA_DEBIAN_RELEASE 1)

set(LUMORA_BIN_DIR ${CMAKE_INSTALL_BINDIR})
set(LUMORA_LIBEXEC_DIR ${CMAKE_INSTALL_LIBEXECDIR}/lumora)
set(LUMORA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/lumora)

configure_file(${CMAKE_CURRENT_LIST_DIR}/lumora.sh.in ${CMAKE_BINARY_DIR}/packaging/lumora @ONLY)
file(CHMOD ${CMAKE_BINARY_DIR}/packaging/lumora
     PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS lumora RUNTIME DESTINATION ${LUMORA_LIBEXEC_DIR})
if(TARGET lumora-pak)
  install(TARGETS lumora-pak RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET lumora-zestawy)
  install(TARGETS lumora-zestawy RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/lumora-zestawy.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(size 16 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/art/icons/lumora-zestawy-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME lumora-zestawy.png)
  endforeach()
  # The help's picture of the editor, beside Lumora.html.
  if(TARGET lumora_content)
    install(FILES ${LUMORA_PROGRAM_DIR}/lumora-zestawy.jpg DESTINATION ${LUMORA_DATA_DIR})
  endif()
endif()
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/lumora DESTINATION ${CMAKE_INSTALL_BINDIR})

# The data the build made in the program folder: the sets with their credits,
# the naturalists' archive, the introduction and the help. A settings file
# left there by a test run stays out.
install(DIRECTORY ${LUMORA_PROGRAM_DIR}/Data ${LUMORA_PROGRAM_DIR}/Varia
        DESTINATION ${LUMORA_DATA_DIR}
        FILES_MATCHING PATTERN "*.dat" PATTERN "*.txt")
if(TARGET lumora_content)
  install(FILES ${LUMORA_PROGRAM_DIR}/Wstep.txt ${LUMORA_PROGRAM_DIR}/Lumora.html
          DESTINATION ${LUMORA_DATA_DIR})
endif()

install(FILES ${CMAKE_CURRENT_LIST_DIR}/lumora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The licence of the font built into the program.
install(FILES ${CMAKE_SOURCE_DIR}/resources/fonts/LICENSE-LiberationSans.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumora)
foreach(size 16 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/art/icons/lumora-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME lumora.png)
endforeach()

# The shared folder of sets is absolute on purpose: it stays the same for
# every prefix. It comes empty; dpkg keeps it on removal while it holds sets.
install(DIRECTORY DESTINATION ${LUMORA_SHARED_SETS})

include(${CMAKE_CURRENT_LIST_DIR}/PackageDocs.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumora)
set(CPACK_PACKAGE_VENDOR "Lumora")
set(CPACK_PACKAGE_CONTACT "${LUMORA_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learning program about nature for primary-school pupils")
# Lines of at most 80 characters, as the package tools show them; CPack puts
# the summary above them.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lumora is a learning program about nature with a Polish user interface:
two timed quizzes, a picture puzzle, recognising animals, animals on the
continents and a reader about great naturalists. Teachers can add picture
sets for every user.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${LUMORA_DEBIAN_RELEASE})
# dpkg wants the control files at 0644 and the folders at 0755 whatever the
# builder's umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Qt, libjpeg and ALSA come from the binaries; the platform plugins are a
# package of their own that no binary links against. The windows are laid
# out for Liberation Sans: the system's copy comes with fonts-liberation2
# (the program's built-in copy is only for systems without it). Qt's own
# texts (menus, standard buttons, file dialogs) are Polish through
# qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Reading aloud: the text-to-speech library comes through shlibdeps, its
# speechd engine is a plugin loaded at run time; the speech service and its
# Polish voice are recommended (without them the program plays as usual).
# The question import of the editor and lumora-pak opens workbooks and
# documents with QuaZip (named here too, though shlibdeps finds it).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation2, qt6-speech-speechd-plugin, libquazip1-qt6-1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, speech-dispatcher, speech-dispatcher-espeak-ng, espeak-ng")
include(CPack)
