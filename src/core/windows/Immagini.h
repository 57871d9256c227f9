#pragma once

#include "platform/ui/widgets/Form.h"

#include <QPixmap>

// The picture library: a window never shown that holds the pictures other
// windows copy into their buttons and backgrounds (imgSelezion, imgImporta,
// ImgDichiar, imgStampa, imgMail, imgBackup, imgHelp, imgExit, ImgVX7310,
// imgSfondoMain, imgSfondoForm, imgRecupero, ImgConferma, ...). The
// start-up loads it; a window that needs it first loads it itself.
class Immagini : public kl::Form<Immagini> {
    Q_OBJECT
public:
    Immagini();

    // The picture named so; AppError 481 (picture not valid) when the
    // library holds none of that name.
    QPixmap immagine(const QString& nome) const;
};
