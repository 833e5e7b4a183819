// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/questions/QuestionBank.h"

// The records of both banks as UTF-8 text, in id order. The definitions are
// generated at build time from bank_a.txt and bank_b.txt.
namespace lumora::questiontable {

extern const char *const bankA[];
extern const char *const bankB[];

} // namespace lumora::questiontable
