#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

// The public closing maturato of an activity by macro-item, from what
// TblMaturatiParziali holds for it (the caller loads it first, afresh:
// RicaricaParziali).
struct MaturatoMacrovoci {
    struct Riga {
        QString descrizione;  // Descr_Breve of the macro-item
        double euro = 0;      // Tot_Spesa
    };
    bool fatto = false;  // false after the error message
    QList<Riga> righe;   // QryMacrovoci of the activity, in its order
    double totale = 0;   // the sum of the rows' euro
    // Some macro-item of the activity carries a private group (lbl17).
    bool contributoPrivato = false;
};

// Rewrites the activity's TblMaturati: one row per macro-item with the sum
// of its items to two decimals (Format "########0.00"). With conContributo,
// when the private contribution concerns the activity
// (VerificaConcorreFonti), the closing declaration's ContribPrivatoEuro
// (computed by CalcolaContrPrivato and stored back when it is 0) replaces
// the maturato of the first macro-item of a private group. The rebuild and
// the contribution run in one transaction. Then the rows of QryMacrovoci of
// the activity are read for the grid.
//
// A failure shows "Errore in CaricaMacrovoci <description>" (critical,
// "ERRORE") and leaves TblMaturati and Spese_Sostenute as they were (with
// the "DEBUG" command line the step may be retried, a bounded number of
// times); the answer then has fatto false. A Null contribution (a closing
// declaration saved before version 5.2.0) shows the message that the
// declaration must be confirmed again and ends the program (EndProgram).
//
// `contributoApprovato` answers whether the private contribution concerns
// the activity; without it VerificaConcorreFonti does.
MaturatoMacrovoci CaricaMacrovoci(qint32 IdAttivita, bool conContributo,
                                  const std::function<bool()>& contributoApprovato = {});

// The approved budget by macro-item of the P-layout window: the same
// rebuild and reading without the closing contribution. A failure shows
// "CaricaMacroVoci - " with the error's number and description (critical,
// titled "Contattare il servizio di assistenza V.M.T. riportando questo
// messaggio"), without a retry, and leaves TblMaturati as it was; the
// answer then has fatto false and no rows.
MaturatoMacrovoci CaricaMacroVociPreventivo(qint32 IdAttivita);
