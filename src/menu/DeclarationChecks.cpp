#include "menu/DeclarationChecks.h"

#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DossierActivityPredicates.h"
#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "core/PeriodRegisters.h"
#include "core/ReportedActivityTypes.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

bool ControlliComandoDichiarazione() {
    const QString coeffIstr = DirettivaUtilizzaCoeffIstr();
    const bool committenti = DirettivaCorrenteGestisceCommittenti();
    if (coeffIstr.isEmpty() && committenti) {
        kl::MsgBox(QStringLiteral("Per poter accedere a questa sezione è necessario procedere all'aggiornamento della "
                                  "tabella Direttiva."),
                   kl::vbInformation, QStringLiteral("Base dati non aggiornata."));
        return false;
    }
    if (DirettivaSenzaTipiAttRendiconto()) {
        kl::MsgBox(QStringLiteral(
                       "La tabella delle direttive non è aggiornata, non è possibile individuare le tipologie "
                       "di attività alle quali associare le spese."),
                   kl::vbOKOnly);
        kl::MsgBox(QStringLiteral("E' necessario effettuare lo scarico/riscarico di una pratica tramite la funzione "
                                  "RILASCIO PRATICHE"),
                   kl::vbCritical, QStringLiteral("Rilevazione Spese"));
        return false;
    }
    const QString padri = PraticaPadreMancante(g_NumPratica);
    if (!padri.isEmpty()) {
        kl::MsgBox(QStringLiteral("Attenzione, la pratica ") + g_NumPratica +
                       QStringLiteral(" contiene degli interventi handicap\r\n"
                                      "il cui corso padre appartiene ad una pratica non presente nella base dati.\r\n"
                                      "Per poterla selezionare e gestire è necessario scaricare le seguenti "
                                      "pratiche: \r\n") +
                       padri,
                   kl::vbInformation, QStringLiteral("selezione criteri"));
        return false;
    }
    if (!ControllaRiduzioneParametri()) return false;
    if (!g_RendicontoTrasmesso) {
        const QString titolo = QStringLiteral("Revisore già richiesto.");
        if (g_Quadrimestre == QLatin1String("C") && LeggiDataRichiestaRevisore(g_NumPratica) && SpeseChiusuraComplete())
            kl::MsgBox(QStringLiteral(
                           "Per la pratica selezionata è già stata inviata la richiesta del Revisore, non sarà "
                           "possibile apportare modifiche ai dati."),
                       kl::vbInformation, titolo);
        else if (g_ConsuntivoStampato)
            kl::MsgBox(QStringLiteral("Per la pratica selezionata è già stata prodotta la stampa in originale dei dati "
                                      "di consuntivo, non sarà possibile apportare modifiche ai dati."),
                       kl::vbInformation, titolo);
    }
    return true;
}

bool ControllaRiduzioneParametri() {
    if ((g_CodDiret != 1 && g_CodDiret != 33) || g_AnnGest.trimmed().toInt() != 2006 || !EsistonoAttivitaDaDecurtare())
        return true;
    kl::MsgBox(
        QStringLiteral("ATTENZIONE: La pratica contiene attività per le quali, in base alla Nota Regionale "
                       "del 30/03/2006 , è prevista la riduzione dei parametri di spesa approvati.\r\n"
                       "La pratica deve essere aggiornata in modo da ricalcolarli correttamente."));
    return false;
}

bool EsistonoAttivitaDaDecurtare() {
    auto rs = snapshotAperto(g_dbKL5500,
                             QStringLiteral("SELECT IdAttivita FROM Corsi WHERE DecurtazioneParametro = 'S' AND "
                                            "TipoRapporto = '' AND RendicontoTrasmesso = False AND NumPratica = ") +
                                 sqlTesto(g_NumPratica));
    const bool esistono = !rs->eof();
    rs->close();
    return esistono;
}

void ControllaStampaPrimaDiTrasmettere(const std::function<void()>& apriTrasmissione) {
    auto rs = databaseAperto(g_dbKL5500)
                  .openRecordset(QStringLiteral("SELECT * FROM Stampati WHERE GrupOpe = %1 AND Operatore = %2 AND "
                                                "AnnoSolare = %3 AND Quadrimestre = %4 AND CodDiret = %5 AND "
                                                "AnnGest = %6 AND NumPratica = %7")
                                     .arg(sqlTesto(g_GrupOpe))
                                     .arg(g_Operatore)
                                     .arg(sqlTesto(g_AnnoSolare), sqlTesto(g_Quadrimestre))
                                     .arg(g_CodDiret)
                                     .arg(sqlTesto(g_AnnGest), sqlTesto(g_NumPratica)),
                                 kl::RecordsetType::Dynaset);
    const bool stampato = !rs->eof();
    rs->close();
    if (!stampato) {
        const QString testo =
            g_QuadrimestreNum == 99
                ? QStringLiteral(
                      "Prima di procedere alla trasmissione è necessario stampare l'Autocertificazione di "
                      "Chiusura relativa all'anno solare e alla pratica selezionati.")
                : QStringLiteral(
                      "Prima di procedere alla trasmissione è necessario stampare l'Autocertificazione Spese "
                      "relativa alle impostazioni (quadrimestre e pratica) selezionate.");
        kl::MsgBox(testo, kl::vbCritical, QStringLiteral("Trasmissione non disponibile"));
        return;
    }
    apriTrasmissione();
}
