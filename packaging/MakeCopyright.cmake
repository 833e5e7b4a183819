# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the package's copyright file in Debian's machine-readable format
# from the credits that travel with the photos, so that the file cannot
# drift from what is shipped:
#   content/sets/<set>/Autorzy.txt   one block per picture of the set
#   content/collage/CREDITS.md       one table row per photo of the collage
# A picture without a credit, a credit without its picture or a licence this
# script does not know stops the build.
#
# cmake -DSOURCE=<source tree> -DOUTPUT=<file> -DCONTACT=<name <address>>
#       -P MakeCopyright.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var SOURCE OUTPUT CONTACT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "MakeCopyright.cmake needs -D${var}=...")
  endif()
endforeach()

set(used_licences "")
set(photo_paragraphs "")

# The SPDX-style short name of a licence as the credits write it, in Polish
# ("domena publiczna", "CC BY-SA 4.0 (uznanie ...)") or in English
# ("Public Domain", "CC0-1.0").
function(licence_id text out)
  string(REGEX REPLACE " *\\(.*$" "" text "${text}")
  string(STRIP "${text}" text)
  string(TOLOWER "${text}" lower)
  if(lower STREQUAL "domena publiczna" OR lower STREQUAL "public domain")
    set(id public-domain)
  elseif(text MATCHES "^CC0[ -]1\\.0$")
    set(id CC0-1.0)
  elseif(text MATCHES "^CC[ -](BY|BY-SA)[ -]([234]\\.0)$")
    set(id "CC-${CMAKE_MATCH_1}-${CMAKE_MATCH_2}")
  else()
    set(id "")
  endif()
  set(${out} "${id}" PARENT_SCOPE)
endfunction()

# One Files paragraph for one photo; remembers the licence for the end.
function(add_photo file author licence_text origin note)
  licence_id("${licence_text}" id)
  if(id STREQUAL "")
    message(FATAL_ERROR "${file}: unknown licence \"${licence_text}\"")
  endif()
  if(author STREQUAL "" OR origin STREQUAL "")
    message(FATAL_ERROR "${file}: the credit needs an author and an original address")
  endif()
  string(APPEND photo_paragraphs
    "\nFiles: ${file}\nCopyright: ${author}\nLicense: ${id}\n"
    "Comment: ${note}\n Original: ${origin}\n")
  set(photo_paragraphs "${photo_paragraphs}" PARENT_SCOPE)
  set(licences ${used_licences} ${id})
  list(REMOVE_DUPLICATES licences)
  set(used_licences "${licences}" PARENT_SCOPE)
endfunction()

# The pictures of a set folder by number, as the packer takes them.
function(set_pictures dir out)
  file(GLOB pictures RELATIVE ${dir} ${dir}/Im*.jpg ${dir}/Im*.png ${dir}/[0-9]*.jpg ${dir}/[0-9]*.png)
  set(${out} "${pictures}" PARENT_SCOPE)
endfunction()

file(GLOB set_dirs LIST_DIRECTORIES true ${SOURCE}/content/sets/*)
list(SORT set_dirs)
foreach(dir IN LISTS set_dirs)
  if(NOT IS_DIRECTORY ${dir} OR NOT EXISTS ${dir}/Teksty.txt)
    continue()
  endif()
  get_filename_component(set ${dir} NAME)
  set_pictures(${dir} pictures)
  if(pictures AND NOT EXISTS ${dir}/Autorzy.txt)
    message(FATAL_ERROR "content/sets/${set}: pictures without Autorzy.txt")
  endif()
  if(NOT pictures)
    continue()
  endif()
  file(STRINGS ${dir}/Autorzy.txt lines ENCODING UTF-8)
  # A block: "Zdjęcie N (ImN.jpg, NAME)" then "autor:", "licencja:" and
  # "oryginał:" lines; a block ends at the next heading or the file's end.
  set(credited "")
  set(picture "")
  list(APPEND lines "Zdjęcie END")
  foreach(line IN LISTS lines)
    if(line MATCHES "^Zdjęcie ")
      if(NOT picture STREQUAL "")
        list(FIND pictures "${picture}" found)
        if(found EQUAL -1)
          message(FATAL_ERROR "content/sets/${set}/Autorzy.txt: ${picture} is not in the set")
        endif()
        add_photo("content/sets/${set}/${picture}" "${author}" "${licence}" "${origin}"
                  "Picture ${number} (${animal}) of the set ${set}.dat, cropped and scaled\n to 384x256.")
        list(APPEND credited "${picture}")
      endif()
      set(picture "")
      set(author "")
      set(licence "")
      set(origin "")
      if(line MATCHES "^Zdjęcie ([0-9]+) \\(([^,]+), (.+)\\)$")
        set(number ${CMAKE_MATCH_1})
        set(picture ${CMAKE_MATCH_2})
        set(animal ${CMAKE_MATCH_3})
      endif()
    elseif(line MATCHES "^ +autor: *(.+)$")
      set(author "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ +licencja: *(.+)$")
      set(licence "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ +oryginał: *(.+)$")
      set(origin "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  foreach(picture IN LISTS pictures)
    list(FIND credited "${picture}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "content/sets/${set}/${picture}: no credit in Autorzy.txt")
    endif()
  endforeach()
endforeach()

# The collage's photos: a Markdown table "| file | author | licence | original |".
set(collage ${SOURCE}/content/collage)
if(EXISTS ${collage}/CREDITS.md)
  file(GLOB collage_photos RELATIVE ${collage} ${collage}/*.jpg ${collage}/*.png)
  file(STRINGS ${collage}/CREDITS.md rows ENCODING UTF-8 REGEX "^\\|")
  set(credited "")
  foreach(row IN LISTS rows)
    if(NOT row MATCHES "^\\| *([^ |]+\\.(jpg|png)) *\\| *([^|]+[^ |]) *\\| *([^|]+[^ |]) *\\| *([^ |]+) *\\|")
      continue()
    endif()
    set(photo ${CMAKE_MATCH_1})
    list(FIND collage_photos "${photo}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "content/collage/CREDITS.md: ${photo} is not in the folder")
    endif()
    add_photo("content/collage/${photo}" "${CMAKE_MATCH_3}" "${CMAKE_MATCH_4}" "${CMAKE_MATCH_5}"
              "Part of the picture that opens the continents game\n (resources/art/GdzieCzolo.jpg, built into the program).")
    list(APPEND credited "${photo}")
  endforeach()
  foreach(photo IN LISTS collage_photos)
    list(FIND credited "${photo}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "content/collage/${photo}: no credit in CREDITS.md")
    endif()
  endforeach()
endif()

# A licence text as a DEP-5 field continuation: every line indented by one
# space, blank lines as " .".
function(continuation_lines file out)
  file(STRINGS ${file} lines ENCODING UTF-8)
  set(text "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*$")
      string(APPEND text " .\n")
    else()
      string(APPEND text " ${line}\n")
    endif()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(text "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Lumora
Upstream-Contact: ${CONTACT}
Comment: The photos' credits are generated from the credit files that come
 with them (content/sets/*/Autorzy.txt, content/collage/CREDITS.md).

Files: *
Copyright: 2026 The Lumora developers
License: GPL-3+

Files: content/* resources/art/* resources/questions/*.txt
Copyright: 2026 The Lumora developers
License: CC-BY-SA-4.0
Comment: Our own texts, questions and artwork: the naturalists' texts and
 portraits, the captions of the picture sets, the introduction, the help, the
 question banks, the backgrounds, icons and sounds. The collage
 resources/art/GdzieCzolo.jpg is laid out from the photos in content/collage.
")
string(APPEND text "${photo_paragraphs}")

string(APPEND text "
License: GPL-3+
 This program is free software: you can redistribute it and/or modify it
 under the terms of the GNU General Public License as published by the Free
 Software Foundation, either version 3 of the License, or (at your option)
 any later version.
 .
 This program is distributed in the hope that it will be useful, but WITHOUT
 ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or
 FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for
 more details.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in /usr/share/common-licenses/GPL-3.
")

# CC BY-SA 4.0 covers our own content, so its text is always here in full.
list(APPEND used_licences CC-BY-SA-4.0)
list(REMOVE_DUPLICATES used_licences)
list(SORT used_licences)
foreach(id IN LISTS used_licences)
  if(id STREQUAL "CC-BY-SA-4.0")
    continuation_lines(${SOURCE}/LICENSES/CC-BY-SA-4.0.txt body)
    string(APPEND text "\nLicense: CC-BY-SA-4.0\n${body}")
  elseif(id STREQUAL "CC0-1.0")
    string(APPEND text "
License: CC0-1.0
 To the extent possible under law, the author has dedicated all copyright and
 related and neighboring rights to this work to the public domain worldwide.
 This work is distributed without any warranty.
 .
 On Debian systems, the complete text of the CC0 1.0 Universal Public Domain
 Dedication can be found in /usr/share/common-licenses/CC0-1.0.
")
  elseif(id STREQUAL "public-domain")
    string(APPEND text "
License: public-domain
 The author released the photo into the public domain, or it is in the public
 domain as a work of a government agency whose works are not protected by
 copyright (the original's page says which). It may be used for any purpose
 without conditions.
")
  elseif(id MATCHES "^CC-(BY|BY-SA)-([0-9.]+)$")
    string(TOLOWER "${CMAKE_MATCH_1}" kind)
    set(version ${CMAKE_MATCH_2})
    set(name Attribution)
    if(kind STREQUAL "by-sa")
      set(name Attribution-ShareAlike)
    endif()
    string(APPEND text "
License: ${id}
 Creative Commons ${name} ${version} licence. You may share and adapt
 the work for any purpose, provided that you give appropriate credit, provide
 a link to the licence and indicate if changes were made.
 .
 The complete text of the licence is at
 https://creativecommons.org/licenses/${kind}/${version}/legalcode
")
  endif()
endforeach()

file(WRITE ${OUTPUT}.tmp "${text}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
