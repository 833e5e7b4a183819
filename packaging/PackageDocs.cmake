# SPDX-License-Identifier: GPL-3.0-or-later
# What the package says about itself: the manual pages, the copyright file
# made from the photos' credits, the Debian changelog and the AppStream
# metadata. Included from Packaging.cmake; everything is built with ALL.

set(pack_dir ${CMAKE_CURRENT_LIST_DIR})
set(out_dir ${CMAKE_BINARY_DIR}/packaging)
set(doc_outputs "")

# The changelog and the metadata name the version the build makes, so a new
# version needs its entry in both first.
file(STRINGS ${pack_dir}/changelog.in changelog_head LIMIT_COUNT 1)
set(package_version ${PROJECT_VERSION}-${LUMORA_DEBIAN_RELEASE})
if(NOT changelog_head MATCHES "^lumora \\(${package_version}\\) ")
  message(FATAL_ERROR "packaging/changelog.in: the newest entry must be for ${package_version}")
endif()
file(READ ${pack_dir}/lumora.metainfo.xml.in metainfo_text)
if(NOT metainfo_text MATCHES "<releases>[ \n]*<release version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "packaging/lumora.metainfo.xml.in: the newest release must be ${PROJECT_VERSION}")
endif()

find_program(LUMORA_GZIP gzip REQUIRED)

# gzip -9n: the best compression and no name or time stamp inside, so that
# the same sources give the same package.
function(add_gzip source)
  add_custom_command(OUTPUT ${source}.gz
    COMMAND ${LUMORA_GZIP} -9nfk ${source}
    DEPENDS ${source}
    VERBATIM)
endfunction()

# Manual pages: each program's source gives the English and the Polish page.
# The editor's page is installed with the editor.
set(manual_programs lumora lumora-pak)
if(TARGET lumora-zestawy)
  list(APPEND manual_programs lumora-zestawy)
endif()
foreach(program IN LISTS manual_programs)
  foreach(lang en pl)
    set(page ${out_dir}/man/${lang}/${program}.1)
    add_custom_command(OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -DSOURCE=${pack_dir}/man/${program}.1.txt -DLANG=${lang}
              -DOUTPUT=${page} -DVERSION=${PROJECT_VERSION} -P ${pack_dir}/man/RenderManual.cmake
      DEPENDS ${pack_dir}/man/${program}.1.txt ${pack_dir}/man/RenderManual.cmake
      VERBATIM)
    add_gzip(${page})
    list(APPEND doc_outputs ${page} ${page}.gz)
    if(lang STREQUAL "en")
      install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    else()
      install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${lang}/man1)
    endif()
  endforeach()
endforeach()

# The copyright file, from every set's Autorzy.txt and the collage's credits.
file(GLOB credit_files CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/content/sets/*/Autorzy.txt ${CMAKE_SOURCE_DIR}/content/collage/CREDITS.md)
file(GLOB credited_pictures CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/content/sets/*/*.jpg ${CMAKE_SOURCE_DIR}/content/sets/*/*.png
     ${CMAKE_SOURCE_DIR}/content/collage/*.jpg)
add_custom_command(OUTPUT ${out_dir}/copyright
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DOUTPUT=${out_dir}/copyright
          -DCONTACT=${LUMORA_MAINTAINER}
          -P ${pack_dir}/MakeCopyright.cmake
  DEPENDS ${pack_dir}/MakeCopyright.cmake ${credit_files} ${credited_pictures}
          ${CMAKE_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt
  COMMENT "Writing the copyright file from the photos' credits"
  VERBATIM)
list(APPEND doc_outputs ${out_dir}/copyright)

configure_file(${pack_dir}/changelog.in ${out_dir}/changelog.Debian @ONLY)
add_gzip(${out_dir}/changelog.Debian)
list(APPEND doc_outputs ${out_dir}/changelog.Debian.gz)

# The commands the package installs, for the software centres' search.
set(LUMORA_PROVIDED_BINARIES "    <binary>lumora</binary>")
foreach(tool lumora-pak lumora-zestawy)
  if(TARGET ${tool})
    string(APPEND LUMORA_PROVIDED_BINARIES "\n    <binary>${tool}</binary>")
  endif()
endforeach()

set(LUMORA_APPSTREAM_ID invalid.lumora.Lumora)
set(LUMORA_METAINFO ${out_dir}/${LUMORA_APPSTREAM_ID}.metainfo.xml)
configure_file(${pack_dir}/lumora.metainfo.xml.in ${LUMORA_METAINFO} @ONLY)

add_custom_target(lumora_package_docs ALL DEPENDS ${doc_outputs})

install(FILES ${out_dir}/copyright ${out_dir}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumora)
install(FILES ${LUMORA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Lintian's overrides, each with its reason.
install(FILES ${pack_dir}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME lumora)
