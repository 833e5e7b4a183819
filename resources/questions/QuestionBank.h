// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The two built-in quiz banks. Bank A ("Sprawdź, ile wiesz") holds its
// records under the ids 1..262, bank B ("Rekordy w świecie przyrody") under
// 401..483. A record is one line: question*answer1*answer2*answer3*key.
//
//   QString record = lumora::LoadQuestionRecord(lumora::BankBFirstId + 4);
//   if (record.isEmpty()) { /* no question under that id */ }
namespace lumora {

inline constexpr int BankAFirstId = 1;
inline constexpr int BankASize = 262;
inline constexpr int BankBFirstId = 401;
inline constexpr int BankBSize = 83;

// The quiz reads at most this many characters of a record.
inline constexpr int QuestionRecordLimit = 200;

// The record stored under the id, cut to QuestionRecordLimit characters;
// an empty string when no record has that id.
QString LoadQuestionRecord(int id);

} // namespace lumora
