# SPDX-License-Identifier: GPL-3.0-or-later
# Turns the question bank files into a C++ source holding one array of
# records per bank. Run in script mode:
#   cmake -DBANK_A=a.txt -DBANK_B=b.txt -DOUTPUT=QuestionTable.cpp -P GenerateQuestionTable.cmake
#
# Each file holds one record per line, UTF-8. The bytes of every record are
# written as \x escapes, so quotes, backslashes, semicolons and Polish letters
# reach the compiler unchanged whatever the source encoding settings are.
# A blank line would silently shift every later record to the wrong id, so it
# stops the build; a byte-order mark, CR before LF and a missing or extra
# final line break are accepted.

foreach(var BANK_A BANK_B OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "GenerateQuestionTable: ${var} is not set")
  endif()
endforeach()

# Sets ${out_var} to the C initialiser lines of the records in ${file}.
function(bank_records file out_var)
  file(READ "${file}" hex HEX)
  string(TOLOWER "${hex}" hex)
  # One " xx" token per byte keeps every later match on a byte boundary.
  string(REGEX REPLACE "(..)" " \\1" bytes "${hex}")
  string(REGEX REPLACE "^ ef bb bf" "" bytes "${bytes}")
  string(REPLACE " 0d 0a" " 0a" bytes "${bytes}")
  string(REGEX REPLACE "( 0a)+$" "" bytes "${bytes}")
  if(bytes STREQUAL "")
    message(FATAL_ERROR "${file}: no records")
  endif()
  if(bytes MATCHES " 0d")
    message(FATAL_ERROR "${file}: stray carriage return")
  endif()
  if(bytes MATCHES " 00")
    message(FATAL_ERROR "${file}: zero byte")
  endif()
  # Hex tokens never contain ';', so the list split is exact.
  string(REPLACE " 0a" ";" lines "${bytes}")
  set(body "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line STREQUAL "")
      message(FATAL_ERROR "${file}: line ${number} is empty")
    endif()
    string(REPLACE " " "\\x" escaped "${line}")
    string(APPEND body "    \"${escaped}\",\n")
  endforeach()
  set(${out_var} "${body}" PARENT_SCOPE)
endfunction()

bank_records("${BANK_A}" records_a)
bank_records("${BANK_B}" records_b)

set(text "// Generated from the question bank files at build time; do not edit.\n")
string(APPEND text "#include \"resources/questions/QuestionTable.h\"\n\n")
string(APPEND text "#include <iterator>\n\n")
string(APPEND text "namespace lumora::questiontable {\n\n")
string(APPEND text "const char *const bankA[] = {\n${records_a}};\n\n")
string(APPEND text "const char *const bankB[] = {\n${records_b}};\n\n")
string(APPEND text "static_assert(std::size(bankA) == BankASize, \"bank_a.txt must hold exactly BankASize records\");\n")
string(APPEND text "static_assert(std::size(bankB) == BankBSize, \"bank_b.txt must hold exactly BankBSize records\");\n\n")
string(APPEND text "} // namespace lumora::questiontable\n")

file(WRITE "${OUTPUT}" "${text}")
