# SPDX-License-Identifier: GPL-3.0-or-later
# Checks every record of both built-in quiz banks through the lookup the
# quiz uses, and that the built-in table matches the bank files line by line.
lumora_add_test(test_question_banks
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_question_banks.cpp
  LIBS lumora_resources)
target_compile_definitions(test_question_banks PRIVATE
  LUMORA_QUESTION_DIR="${PROJECT_SOURCE_DIR}/resources/questions")
