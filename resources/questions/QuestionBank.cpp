// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/questions/QuestionBank.h"

#include "resources/questions/QuestionTable.h"

namespace lumora {

namespace {

// Looks the id up in one bank; nullptr when the bank has no such id.
const char *findInBank(const char *const *bank, int firstId, int size, int id)
{
    // Compared as offsets from the first id so that no id, however large
    // or negative, overflows.
    if (id < firstId || id - firstId >= size)
        return nullptr;
    return bank[id - firstId];
}

} // namespace

QString LoadQuestionRecord(int id)
{
    const char *text = findInBank(questiontable::bankA, BankAFirstId, BankASize, id);
    if (!text)
        text = findInBank(questiontable::bankB, BankBFirstId, BankBSize, id);
    if (!text)
        return QString();
    return QString::fromUtf8(text).left(QuestionRecordLimit);
}

} // namespace lumora
