// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the picture games tell the pupil when the current picture set gives
// them no picture: one wording per cause, the same in every game.
// PictureData::unusableSetText picks the one that applies.

#include <QString>

namespace lumora {

// No set in the Data folder.
extern const QString NoPictureSetText;

// The Data folder is there but can't be listed; `reason` says why.
QString unreadableDataFolderText(const QString& reason);

// The current set's captions can't be read, or hold no line; `file` is the
// set's file name as it is in the Data folder.
QString unreadableCaptionsText(const QString& file);
QString emptyCaptionsText(const QString& file);

// The current set holds quiz questions and no pictures.
QString questionsOnlySetText(const QString& file);

} // namespace lumora
