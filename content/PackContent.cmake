# SPDX-License-Identifier: GPL-3.0-or-later
# lumora_pack_content(<target> SOURCE <dir> DESTINATION <program dir>)
#
# Makes the program folder's data from a content folder with lumora-pak:
#   sets/<dir>/ holding Teksty.txt   -> Data/<name>.dat (+ Data/<name>-Autorzy.txt),
#                                       <name> from the first line of <dir>/Nazwa.txt
#                                       (the set's Polish name), else <dir>
#   naturalists/*.txt, *.jpg         -> Varia/Mens.dat (texts in Windows-1250)
#   Wstep.txt                        -> Wstep.txt in Windows-1250
#   help/Lumora.html                 -> Lumora.html (and Lumora.chm with chmcmd)
#   help/*.jpg                       -> beside Lumora.html (the help's pictures)
# Any of these may be missing; what is there is made. The target is built
# with ALL.
#
# A cross build (Windows) runs the packer of a Linux build folder,
# LUMORA_HOST_PAK (the lumora-pak of a Linux build), instead of its own.
function(lumora_pack_content target)
  cmake_parse_arguments(C "" "SOURCE;DESTINATION" "" ${ARGN})
  if(CMAKE_CROSSCOMPILING)
    set(pak ${LUMORA_HOST_PAK})
    set(pak_depends ${pak})
  else()
    set(pak lumora-pak)
    set(pak_depends lumora-pak)
  endif()
  set(outputs)

  file(GLOB set_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${C_SOURCE}/sets/*)
  foreach(dir IN LISTS set_dirs)
    if(NOT IS_DIRECTORY ${dir} OR NOT EXISTS ${dir}/Teksty.txt)
      continue()
    endif()
    get_filename_component(name ${dir} NAME)
    # The packed file carries the set's own name: the program's chooser
    # shows it ("Zestaw nr 2 – Zwierzęta świata").
    if(EXISTS ${dir}/Nazwa.txt)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dir}/Nazwa.txt)
      file(STRINGS ${dir}/Nazwa.txt polish_name LIMIT_COUNT 1 ENCODING UTF-8)
      string(STRIP "${polish_name}" polish_name)
      if(polish_name AND NOT polish_name STREQUAL name)
        # A build folder made before the set had its name still holds the
        # set under the folder's name: it would be listed twice.
        file(REMOVE ${C_DESTINATION}/Data/${name}.dat ${C_DESTINATION}/Data/${name}-Autorzy.txt)
        set(name "${polish_name}")
      endif()
    endif()
    file(GLOB set_files CONFIGURE_DEPENDS ${dir}/*)
    set(set_out ${C_DESTINATION}/Data/${name}.dat)
    add_custom_command(OUTPUT ${set_out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${C_DESTINATION}/Data
      COMMAND ${pak} create ${set_out} ${dir}
      DEPENDS ${pak_depends} ${set_files}
      COMMENT "Packing the picture set \"${name}\""
      VERBATIM)
    list(APPEND outputs ${set_out})
    if(EXISTS ${dir}/Autorzy.txt)
      set(authors_out ${C_DESTINATION}/Data/${name}-Autorzy.txt)
      add_custom_command(OUTPUT ${authors_out}
        COMMAND ${CMAKE_COMMAND} -E copy ${dir}/Autorzy.txt ${authors_out}
        DEPENDS ${dir}/Autorzy.txt
        VERBATIM)
      list(APPEND outputs ${authors_out})
    endif()
  endforeach()

  file(GLOB naturalist_files CONFIGURE_DEPENDS ${C_SOURCE}/naturalists/*.txt ${C_SOURCE}/naturalists/*.jpg)
  if(naturalist_files)
    list(SORT naturalist_files)
    set(mens_out ${C_DESTINATION}/Varia/Mens.dat)
    add_custom_command(OUTPUT ${mens_out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${C_DESTINATION}/Varia
      COMMAND ${pak} pack-raw --1250 ${mens_out} ${naturalist_files}
      DEPENDS ${pak_depends} ${naturalist_files}
      COMMENT "Packing the naturalists' archive"
      VERBATIM)
    list(APPEND outputs ${mens_out})
  endif()

  if(EXISTS ${C_SOURCE}/Wstep.txt)
    add_custom_command(OUTPUT ${C_DESTINATION}/Wstep.txt
      COMMAND ${pak} to1250 ${C_SOURCE}/Wstep.txt ${C_DESTINATION}/Wstep.txt
      DEPENDS ${pak_depends} ${C_SOURCE}/Wstep.txt
      VERBATIM)
    list(APPEND outputs ${C_DESTINATION}/Wstep.txt)
  endif()

  if(EXISTS ${C_SOURCE}/help/Lumora.html)
    add_custom_command(OUTPUT ${C_DESTINATION}/Lumora.html
      COMMAND ${CMAKE_COMMAND} -E copy ${C_SOURCE}/help/Lumora.html ${C_DESTINATION}/Lumora.html
      DEPENDS ${C_SOURCE}/help/Lumora.html
      VERBATIM)
    list(APPEND outputs ${C_DESTINATION}/Lumora.html)
    file(GLOB help_pictures CONFIGURE_DEPENDS ${C_SOURCE}/help/*.jpg)
    foreach(picture IN LISTS help_pictures)
      get_filename_component(picture_name ${picture} NAME)
      add_custom_command(OUTPUT ${C_DESTINATION}/${picture_name}
        COMMAND ${CMAKE_COMMAND} -E copy ${picture} ${C_DESTINATION}/${picture_name}
        DEPENDS ${picture}
        VERBATIM)
      list(APPEND outputs ${C_DESTINATION}/${picture_name})
    endforeach()

    # The same help compiled for Windows' help viewer, where Free Pascal's
    # CHM compiler is installed (Debian's fp-utils); Linux opens the HTML.
    find_program(LUMORA_CHMCMD chmcmd)
    if(LUMORA_CHMCMD AND EXISTS ${C_SOURCE}/help/Lumora.hhp)
      set(chm_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_chm)
      file(MAKE_DIRECTORY ${chm_dir})
      add_custom_command(OUTPUT ${C_DESTINATION}/Lumora.chm
        COMMAND ${CMAKE_COMMAND} -E copy ${C_SOURCE}/help/Lumora.html ${C_SOURCE}/help/Lumora.hhp ${help_pictures} ${chm_dir}
        COMMAND ${LUMORA_CHMCMD} Lumora.hhp
        COMMAND ${CMAKE_COMMAND} -E copy ${chm_dir}/Lumora.chm ${C_DESTINATION}/Lumora.chm
        WORKING_DIRECTORY ${chm_dir}
        DEPENDS ${C_SOURCE}/help/Lumora.html ${C_SOURCE}/help/Lumora.hhp ${help_pictures}
        COMMENT "Compiling the help into Lumora.chm"
        VERBATIM)
      list(APPEND outputs ${C_DESTINATION}/Lumora.chm)
    endif()
  endif()

  add_custom_target(${target} ALL DEPENDS ${outputs})
  set(${target}_OUTPUTS ${outputs} PARENT_SCOPE)
endfunction()
