// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/puzzle/ProgramPictures.h"

#include "data/PictureData.h"
#include "shell/ProgramState.h"

namespace lumora {

const QStringList& ProgramPictures::SetTexts() const
{
    static const QStringList none;
    return program().data ? program().data->SetTexts : none;
}

int ProgramPictures::TextCount() const
{
    return program().data ? program().data->TextCount : 0;
}

QString ProgramPictures::unusableSetText() const
{
    return program().data ? program().data->unusableSetText() : NoPictureSetText;
}

Status ProgramPictures::LoadSetPicture(int N, QImage& SetPicture)
{
    if (!program().data)
        return Error { QStringLiteral("Dane obrazków nie zostały wczytane.") };
    return program().data->LoadSetPicture(N, SetPicture);
}

} // namespace lumora
