#pragma once

#include "services/ServiceProtocol.h"

#include <QDate>
#include <QString>

// The number of the release-of-balance report, asked of the central
// services: the system date (DATASISTEMA, through the bridge), which the
// report date may not pass, then the number (NUMVERBALE, a direct service,
// whose test twin takes the dossier as "numPratica"), each on the test
// database chosen when the command line is exactly "DEBUG".

// What the report-data window lends to the request.
class FinestraNumeroVerbale : public FinestraServizi {
public:
    // txtNumVerbale.
    virtual QString numeroVerbale() const = 0;
    virtual void impostaNumeroVerbale(const QString& numero) = 0;
    // DataSistemaCentrale.
    virtual void impostaDataSistemaCentrale(const QDate& data) = 0;
    // The service login FrmPwd, shown modally; the request goes on only
    // when it leaves g_Email not empty.
    virtual void mostraAccessoServizi() = 0;
    // While the number is asked: the busy pointer, the report frames and
    // the commands disabled, the wait panel shown; and back.
    virtual void richiestaInCorso(bool inCorso) = 0;
    // The end of a request that reached the number call: tab 1 shown, then
    // tab 0 again.
    virtual void richiestaConclusa() = 0;
};

// The click of cmdNumVerbale: nothing but "Il numero di verbale è già stato
// scaricato." when a number is shown; otherwise the connection notice
// (OK/Cancel), the login, the system date ("La data di sistema è <date>";
// a field 3 that does not end with a whole central date, DataCampoDataSistema,
// is told by AvvisaDataSistemaNonLeggibile and asks no number), then the
// number. Every failure is told by its message and leaves the
// number box as it was (empty). Errors of the settings and of the work file
// reach the caller, after the window is given back its commands.
void RichiestaNumeroVerbale(FinestraNumeroVerbale& finestra);

// Reads the number of an accepted reply (line breaks removed) through the
// work file tmpFiles.txt of the program folder, deleted before and after:
// a line "#<number>#" whose number is a whole number from 1 to 2147483647
// (InteroDiRisposta: the range of NumVerbale) puts it in the box, in plain
// digits; a line "#<other text>#" shows "ANOMALIA: numero verbale acquisito
// non valido!" with the line naming the field and what it holds
// (RigaCampoRifiutato), any other line that message alone (critical,
// "Richiesta Numero Verbale"); both empty the box. True when a number was
// read.
bool AcquisisciNumeroVerbale(FinestraNumeroVerbale& finestra, const QString& risposta);
