// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ResourcePictures.h"

#include "ui/ImageControl.h"

namespace lumora::ui {

namespace {
PictureLoader& loader()
{
    static PictureLoader l;
    return l;
}
} // namespace

void setPictureLoader(PictureLoader l)
{
    loader() = std::move(l);
}

Result<QImage> loadPicture(const QString& name)
{
    if (!loader())
        return Error { QStringLiteral("Brak zasobu %1").arg(name) };
    return loader()(name);
}

Status LoadResourceJpeg(const QString& name, ImageControl& image)
{
    Result<QImage> r = loadPicture(name);
    if (!r)
        return r.error();
    image.setPicture(std::move(r.value()));
    return success();
}

} // namespace lumora::ui
