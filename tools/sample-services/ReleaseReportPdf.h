#pragma once

#include <QByteArray>
#include <QDate>
#include <QStringList>

namespace sample_services {

// The release-of-balance report as the central archive keeps it: its
// reference date (the auditor request's, else the day the stand-in runs),
// the trainees and the hours planned for the dossier's activities, its
// approved budget (the approved expenses) and the advances received, as
// KL5500.mdb holds them. The archive has the balance's figures only once
// the region has paid it: none for the sample.
struct VerbaleCentrale {
    QByteArray dataRiferimento;
    QByteArray allieviPrevisti;
    QByteArray orePreviste;
    QByteArray preventivo;
    QByteArray anticipi;
    QStringList servizi;  // the requests that record a print of it
};

// The report as the central service prints it (STAMPAVERBALE), on the day
// `stampa`: a PDF (textPdf) whose lines are the sample dossier, its
// management year and operator, the report's number, the central data of
// the report as CTRLDATIVERBALE gives them (the amounts in euro with two
// decimals) and the day of the print.
QByteArray verbalePdf(const VerbaleCentrale& verbale, const QByteArray& numero, const QDate& stampa);

}  // namespace sample_services
