#include "maintenance/redownload/R140TraineeFiles.h"

#include "rendiconto/EnrolmentCompanies.h"
#include "rendiconto/EnrolmentReload.h"
#include "rendiconto/TraineeReload.h"

bool CaricaAllieviR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella) {
    OpzioniAnagrafeAllievi opzioni;
    opzioni.nome = QStringLiteral("CaricaAllieviR140");
    opzioni.nomeFile = nomeFile;
    opzioni.tabella = tabella;
    opzioni.didascalia = QStringLiteral("Caricamento R140_ALLIEVI.txt  -  Caricamento Allievi");
    opzioni.dimensionaBarra = false;
    opzioni.ritenta = {rendiconto::RitentaInDebug::Prova::RigaDiComando, rendiconto::RitentaInDebug::Messaggio::Testo,
                       QStringLiteral("resume")};
    return CaricaAnagrafeAllievi(contesto, opzioni);
}

bool CaricaFrequenzeR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella) {
    OpzioniIscrizioni opzioni;
    opzioni.nomeFile = nomeFile;
    opzioni.tabella = tabella;
    opzioni.ritenta = {rendiconto::RitentaInDebug::Prova::ModoEsecuzione,
                       rendiconto::RitentaInDebug::Messaggio::Errore};
    opzioni.attivita = AttivitaRicaricate::DellaPratica;
    return CaricaIscrizioni(contesto, opzioni);
}

bool CaricaFreqAziR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella) {
    return CaricaAziendeIscrizioni(contesto, QStringLiteral("CaricaFreqAziR140"), nomeFile, tabella,
                                   AttivitaRicaricate::DellaPratica);
}
