#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

// The automatic adjustment of an activity's CIF quote shares (GiustifCorsi
// rows with ProgrGiustificativo "000000") to the recognised direct costs, on
// the whole-table handle g_dbVX7310 opened by the caller.

struct QuotaCIFAnnualita {
    QString AnnualitaCIF;
    double Importo = 0;
};
// Entries numbered from 0 (entry 0 unused); rebuilt by
// RipartisciRiconosciutoCIFAnnualita for one activity, read by the
// adjustment right afterwards.
extern QVector<QuotaCIFAnnualita> g_QuoteCIFAnnualita;

// The number n of the activity's CIF shares (at most 255). With n other than
// 1, g_QuoteCIFAnnualita becomes entries 0..n, entries 1..n the shares in
// ascending AnnualitaCIF with their recognised amounts capped so that their
// running sum does not pass `massimo`: the earliest keep theirs, the one that
// crosses keeps the remainder, the later ones 0. A failure reaches the
// caller; with the command line "DEBUG" the box "Resume" first offers to run
// the failing step again.
quint8 RipartisciRiconosciutoCIFAnnualita(qint32 IdAttivita, double massimo);

// When the working directive admits the flat-rate CIF in the receipts
// database (DirettivaFlagForfaitCIFDAO), with D and C the recognised direct
// and indirect sums (DAO):
//  - flat-rate choice (LeggiSceltaForfaitCIFDAO "S"): every CIF share of the
//    activity gets Round(D / 100 * 20, 2);
//  - otherwise, when C is above M = Round(D * 0.25, 2): one share or none
//    gets M; several are capped by annuality (RipartisciRiconosciutoCIFAnnualita),
//    a share left with 0 or less deleted; then the report "Per l'attività
//    ... è stato necessario ridurre da euro C ad euro M ..." ("Resoconto
//    aggiornamento automatico").
// The changes are one transaction. True when the adjustment ended normally;
// on a database error nothing is changed and the result is False (with the
// command line "DEBUG" the error is first shown and the adjustment can run
// again).
bool AdeguaQuotaParteCIFForfait(qint32 IdAttivita);
