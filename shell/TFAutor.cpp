// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TFAutor.h"

#include "ui/Layout.h"
#include "ui/ResourcePictures.h"

namespace lumora::shell {

namespace {

const QList<ui::ControlRow> kLayout = {
    { .name = "FAutor", .geometry = { 0, 0, 209, 224 }, .color = QColor(0xD6, 0xD6, 0xD6) },
    { .name = "Image2", .geometry = { 0, 0, 209, 224 } },
    // The title's size as it measures itself, given here: measured, it would
    // load the bold face at start for a window that may never be opened.
    { .name = "Label1", .geometry = { 16, 24, 71, 15 }, .caption = "Lumora 2.5", .fontColor = Qt::white, .fontPx = 13, .bold = true },
    { .name = "Label2", .geometry = { 16, 56, 177, 33 }, .caption = "Program o przyrodzie dla uczniów szkoły podstawowej.", .fontColor = Qt::white, .wordWrap = true },
    { .name = "Label4", .geometry = { 16, 88, 177, 41 }, .caption = "Rysunki, dźwięki i pytania: zespół Lumory. Zdjęcia: autorzy z Wikimedia Commons.", .fontColor = Qt::white, .wordWrap = true },
    { .name = "Label3", .geometry = { 16, 136, 177, 57 }, .caption = "Autorzy zdjęć i licencje są wymienieni w plikach tekstowych w folderze Data.", .fontColor = Qt::white, .wordWrap = true },
};

ui::Label* label(QWidget* parent, const char* name)
{
    auto* l = new ui::Label(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

TFAutor::TFAutor(QWidget* parent)
    : Form(parent)
{
    setObjectName(QStringLiteral("FAutor"));
    setFont(ui::programFont());
    setAccessibleName(QStringLiteral("O programie"));
    Image2 = new ui::ImageControl(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Label1 = label(this, "Label1");
    Label2 = label(this, "Label2");
    Label4 = label(this, "Label4");
    Label3 = label(this, "Label3");
    ui::applyLayout(this, kLayout);
    setAccessibleDescription(QStringLiteral("Escape przenosi klawiaturę do menu."));
    speech = new ui::Announcer(this);
    // Without its picture the window still shows its grey and the texts.
    Image2->setPictureSource([] {
        Result<QImage> picture = ui::loadPicture(QStringLiteral("TFAutor"));
        return picture ? std::move(picture.value()) : QImage();
    });
}

void TFAutor::FormShow()
{
    speech->say(accessibleName());
    for (const ui::Label* l : { Label1, Label2, Label4, Label3 })
        speech->say(l->caption());
    speech->say(accessibleDescription());
}

} // namespace lumora::shell
