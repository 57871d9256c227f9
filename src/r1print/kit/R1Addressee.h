#pragma once

#include <QImage>
#include <QString>

// The addressee of a dossier's final report, printed on the R/1 front pages.
// The province code is taken trimmed and in capitals, for the name and the
// logo as for the address.
// A province that the installation lists in section "PROVINCE" of
// KL5500.ini (key: the two-letter code, value: the province's name) is
// addressed as "Provincia di " and that name, with its logo "<code>.gif" of
// the program folder; any other code, the region's own "RV" and the empty
// code are addressed to "Regione Valdorna", without a logo. The address
// comes from the ProvinceIndir row of the code ("RV" for the empty code):
// the first row, Null columns empty, all empty without a row.
struct DestinatarioR1 {
    QString nome;
    QString direzione;
    QString settore;
    QString indirizzo;
    QString cap;
    QString comune;
    QImage logo;  // null: no province logo
};

DestinatarioR1 leggiDestinatarioR1(const QString& provincia);
