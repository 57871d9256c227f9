#pragma once

#include "services/ClientCompanyLoader.h"
#include "services/ServiceProtocol.h"

#include <QString>
#include <QStringList>

#include <functional>

// The refresh of the client companies' approved data (AziendeCorsi) from a
// new download of the working-context dossier, which the declaration window
// runs before the companies of a closing declaration are shown.

// What the reply's files are called in the program folder.
inline const QString kFileAziendeScaricate = QStringLiteral("kl_AziendeCorsi.txt");
inline const QString kFileAziendeVerifica = QStringLiteral("perc18AziendeCorsi.txt");

// The client-company file as it is read, line by line: each line without
// the blanks at its ends, split into its fields (ScomponiRecord: 5 for a
// last field not closed, 9 for a non-empty field past the 51st), then its
// work row (ValoriAziendaProvvisoria, a point for decimals: 13 or 6 for a
// decimal field that is no number or out of range). The dossier is the one
// of the last line (fields 22 and 23).
struct FileAziendeVerifica {
    QList<QList<ValoreColonna>> righe;
    QString numPratica;
    QString annGest;
};
FileAziendeVerifica LeggiFileAziendeVerifica(const QStringList& linee);

// Loads the client-company file `nomeFile` (program folder; 24 fields a
// line, a point for decimals, an empty ContribPrivato or CoeffQuotaPri read
// as 0) through the dossier loader's procedure (services/ClientCompanyLoader.h):
// the work copy AziendeCorsi_Provvi, the refusal of a transmitted final
// report, the questions "Aggiornamento Aziende Committenti" when the set of
// companies changed, the three stage rows of each company. True when the
// file was dealt with: applied, empty, refused or declined. One transaction:
// any error (a field its column cannot take, none of the file's activities
// among the courses, a stored company without one of its stage rows, a
// failed variation check) leaves every table as it was, is logged, and gives
// False.
bool AggAziendeCorsi18(const QString& nomeFile);

// The dossier-data download (DATIPRATICHE through the bridge, with the
// identity; in the "DEBUG" run mode the test database chosen) for
// g_NumPratica of g_AnnGest, under the hourglass and the window's wait
// panel; `statoLinea` tells "Elaborazione dati scaricati in corso ..." and
// "Elaborazione dati scaricati completata.". The names of the files the
// reply wrote into the program folder; none when the request failed (the
// user has seen why). Errors of the settings reach the caller.
QStringList RichiestaDatiPraticaAziende(FinestraServizi& finestra,
                                        const std::function<void(const QString&)>& statoLinea);

// The whole refresh. In the "DEBUG" run mode the user is first asked
// whether to download ("SCARICARE? (SOLO IN DEBUG)"): No gives True. Then
// the download; when it brought no kl_AziendeCorsi.txt the files it brought
// are deleted (a later start must not load them as a pending dossier) and
// the result is False. Otherwise kl_AziendeCorsi.txt becomes
// perc18AziendeCorsi.txt, the reply's other files are deleted (files the
// reply did not bring, such as a pending download's, stay), and the copy is
// loaded (AggAziendeCorsi18): loaded, it goes to "Car\perc18AziendeCorsi.car"
// and the result is True; rejected, to "bad\perc18AziendeCorsi.bad" and
// False. Errors of the files and of the settings reach the caller.
bool ScaricoDatiVerificaAziende(FinestraServizi& finestra, const std::function<void(const QString&)>& statoLinea);
