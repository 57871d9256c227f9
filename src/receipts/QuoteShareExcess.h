#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// The check, shared by the consuntivo and the recognised totals, that no
// activity of a dossier spends above its quote shares.
namespace quote_parte {

struct Eccedenza {
    QString procedura;                                  // the check's name, heading its error box
    QString tabella;                                    // the totals' table: Consuntivi, Riconosciuti
    QString alias;                                      // the name of the sum in the query
    std::function<QString()> tipi;                      // the activity types read, "('P', ...)"
    double (*sommaQuote)(qint32 IdAttivita) = nullptr;  // Q of an activity
};

enum class EsitoEccedenza {
    Nessuna,          // every activity read, none above its quote shares
    Eccede,           // an activity above its quote shares
    NonVerificabile,  // the dossier or an activity could not be read
};

// Eccede when an activity of the dossier NumPratica of the types `tipi` has
// a Sum(Totale_Spesa_Euro) in `tabella` above Round(Q, 2) + 0.1, Q being
// `sommaQuote` of the activity with g_TipologiaCorso set to its kind; an
// excess shows nothing. On g_cnVX7310 as the caller left it. A failure of
// the reading or of one activity's step ends the scan with NonVerificabile
// after the box "<procedura> - <number> - <description>" (the activity
// named when its step failed); with the command line "DEBUG" the box
// "Resume" first offers to run the failing step again.
EsitoEccedenza esitoEccedenza(const QString& NumPratica, const Eccedenza& verifica);

}  // namespace quote_parte
