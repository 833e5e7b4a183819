# SPDX-License-Identifier: GPL-3.0-or-later
# Renders one manual source into the Polish or the English manual page, or
# into the command list that `lumora-pak --help` prints.
#
# cmake -DSOURCE=<x.1.txt> -DLANG=pl|en|help -DOUTPUT=<file> -DVERSION=<v>
#       -P RenderManual.cmake
#
# A source holds both languages, so a change reaches both pages at once:
#   # ...                           a comment
#   @name lumora-pak                the program (and the page's title)
#   @date 2026-12-16                when the page last changed
#   @manual pl Polecenia użytkownika   the manual's name, per language
#   pl <roff>, en <roff>, * <roff>  a roff line for Polish, English or both
#   pl> COMMAND ARGS | TEXT         a command of the program, in the page as
#   en> COMMAND ARGS | TEXT         a tagged paragraph; the Polish ones are
#                                   also the lines of --help
# Both languages must list the same commands in the same order.

cmake_minimum_required(VERSION 3.25)

foreach(var SOURCE LANG OUTPUT VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RenderManual.cmake needs -D${var}=...")
  endif()
endforeach()

# Text as roff shows it literally: backslashes, hyphens that are minus signs
# in options and names, and a leading dot or quote that would be a request.
function(roff_escape text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(STRINGS ${SOURCE} lines ENCODING UTF-8)
set(name "")
set(date "")
set(manual_pl "")
set(manual_en "")
set(body "")
set(help "")
set(commands_pl "")
set(commands_en "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line MATCHES "^[ \t]*$")
    continue()
  elseif(line MATCHES "^@name (.+)$")
    set(name "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^@date (.+)$")
    set(date "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^@manual (pl|en) (.+)$")
    set(manual_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  elseif(line MATCHES "^(pl|en)> *([^ |]+) *([^|]*[^ |])? *\\| *(.+)$")
    set(lang ${CMAKE_MATCH_1})
    set(command "${CMAKE_MATCH_2}")
    set(args "${CMAKE_MATCH_3}")
    set(text "${CMAKE_MATCH_4}")
    list(APPEND commands_${lang} "${command}")
    if(lang STREQUAL LANG)
      roff_escape("${command}" r_command)
      roff_escape("${args}" r_args)
      roff_escape("${text}" r_text)
      string(APPEND body ".TP\n\\fB${r_command}\\fR \\fI${r_args}\\fR\n${r_text}\n")
    endif()
    if(lang STREQUAL "pl")
      # The same line as the command list of --help: synopsis padded to a
      # column, then the description; a synopsis longer than the column
      # keeps two spaces before its description.
      set(synopsis "  ${name} ${command} ${args}  ")
      string(LENGTH "${synopsis}" width)
      while(width LESS 44)
        string(APPEND synopsis " ")
        math(EXPR width "${width} + 1")
      endwhile()
      string(APPEND help "${synopsis}${text}\n")
    endif()
  elseif(line MATCHES "^(pl|en|\\*) (.*)$")
    if(CMAKE_MATCH_1 STREQUAL LANG OR (CMAKE_MATCH_1 STREQUAL "*" AND NOT LANG STREQUAL "help"))
      string(APPEND body "${CMAKE_MATCH_2}\n")
    endif()
  else()
    message(FATAL_ERROR "${SOURCE}: cannot read the line \"${line}\"")
  endif()
endforeach()

if(NOT commands_pl STREQUAL commands_en)
  message(FATAL_ERROR "${SOURCE}: the Polish commands (${commands_pl}) differ from the English ones (${commands_en})")
endif()
if(name STREQUAL "" OR date STREQUAL "")
  message(FATAL_ERROR "${SOURCE}: @name and @date are needed")
endif()

if(LANG STREQUAL "help")
  # A C++ header with the lines as one UTF-8 string literal.
  string(REPLACE "\\" "\\\\" help "${help}")
  string(REPLACE "\"" "\\\"" help "${help}")
  string(REPLACE "\n" "\\n\"\n    \"" help "${help}")
  string(CONCAT text "// Generated from ${name}'s manual source; edit that, not this.\n#pragma once\n\n"
           "inline constexpr char kManualCommandLines[] =\n    \"${help}\";\n")
  string(REPLACE "\n    \"\";" ";" text "${text}")
else()
  string(TOUPPER "${name}" title)
  roff_escape("${title}" title)
  string(CONCAT text ".\\\" Generated from ${name}'s manual source; edit that, not this.\n"
           ".TH ${title} 1 \"${date}\" \"Lumora ${VERSION}\" \"${manual_${LANG}}\"\n${body}")
endif()
file(WRITE ${OUTPUT}.tmp "${text}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
