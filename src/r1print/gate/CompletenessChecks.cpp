#include "r1print/gate/CompletenessChecks.h"

#include "calc/CharacteristicDeductions.h"
#include "consuntivo/CofinancingService.h"
#include "calc/ClientCompanyAmountsCheck.h"
#include "calc/DeductionApplication.h"
#include "calc/ParameterReductionRules.h"
#include "consuntivo/CofinancingService.h"
#include "core/CheckListChecks.h"
#include "core/ClientCompanyChecks.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DossierActivityPredicates.h"
#include "core/FieldProcedures.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "core/TraineeChecks.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/RunMode.h"
#include "printchecks/CourseLine.h"
#include "r1print/gate/CofinancingRefresh.h"
#include "receipts/CifChecks.h"
#include "receipts/ConnectionScope.h"
#include "receipts/ConsuntivoChecks.h"
#include "receipts/DelegationPercentage.h"
#include "receipts/DossierAlignment.h"
#include "receipts/FlatRateCifChoice.h"
#include "receipts/RealisationPercentages.h"
#include "receipts/RiconosciutoChecks.h"
#include "core/Globals.h"
#include "platform/ui/Dialogs.h"
#include "printchecks/CoherenceCheck.h"
#include "printchecks/TraineeTeacherChecks.h"
#include "services/ApprenticeshipYearCheck.h"
#include "services/ServiceProtocol.h"
#include "startup/OperationTypeRepair.h"

namespace {

EsitoPasso seSuperato(bool superato) { return superato ? EsitoPasso::avanti() : EsitoPasso::silenzioso(); }

EsitoPasso tabellaDirettive() {
    if (CorreggiTipoCreaOperazione()) return EsitoPasso::avanti();
    kl::MsgBox(
        QStringLiteral("La tabella delle direttive non è aggiornata. Sarà possibile accedere a questa sezione "
                       "solo dopo avere effettuato l'aggiornamento delle tabelle di decodifica."));
    return EsitoPasso::silenzioso();
}

EsitoPasso annoApprendistato(FinestraServizi& finestra) {
    if (g_CodDiret != 13 || g_AnnGest != QLatin1String("2005")) return EsitoPasso::avanti();
    return seSuperato(
        AnnoApprendistatoVerificato(finestra, QStringLiteral("Si rende necessario riscaricare la pratica dal menù "
                                                             "principale in modo da allineare "
                                                             "i dati con quelli presenti negli archivi centrali.")));
}

// The three warnings on the enrolments, asked while the final report is
// not transmitted; Cancel ends the run.
EsitoPasso avviso(bool (*chiedi)()) {
    if (g_RendicontoTrasmesso) return EsitoPasso::avanti();
    return seSuperato(chiedi());
}

bool direttivaAutocertificata() { return g_Autocertificato == QLatin1String("S"); }

bool gestisceCommittenti() { return PraticaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_NumPratica); }

// A field of the dossier's final-report row as text: empty when Null, and
// when the dossier has no such row.
QString campoRendiconto(const QString& campo) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM Rendiconti WHERE GrupOpe = ") + sqlTesto(g_GrupOpe) +
        QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore) + QStringLiteral(" AND AnnGest = ") +
        sqlTesto(g_AnnGest) + QStringLiteral(" AND NumPratica = ") + sqlTesto(g_NumPratica));
    return rs->eof() ? QString() : CampoInStringa(rs->field(0), QStringLiteral("str"));
}

EsitoPasso corsiNonCertificati() {
    const QString corsi = RigheCorsi(
        QStringLiteral("SELECT ProgrAttivita, AnnoInizio, ProgrAccorp, DenCorso FROM Corsi WHERE NumPratica = ") +
        sqlTesto(g_NumPratica) + QStringLiteral(" AND TipoAttivita <> 'M' AND Certificato = ''"));
    if (corsi.isEmpty()) return EsitoPasso::avanti();
    return EsitoPasso::messaggio(QStringLiteral("Le seguenti attività non sono state certificate (ovvero, per esse non "
                                                "sono stati indicati i dati a riconosciuto):") +
                                 corsi);
}

// The release-of-balance report data; with the exact "DEBUG" command line
// only its number, whose absence the tester may fill with dummy data.
EsitoPasso datiVerbale() {
    if (kl::rawCommandLine() == QLatin1String("DEBUG")) {
        if (!campoRendiconto(QStringLiteral("NumVerbale")).isEmpty()) return EsitoPasso::avanti();
        if (kl::MsgBox(QStringLiteral("Dati Verbale Assenti, vuoi forzarne di fittizi?"), kl::vbYesNo,
                       QStringLiteral("OkStampaDefinitiva")) != kl::Answer::Yes)
            return EsitoPasso::messaggio(QString());
        databaseAperto(g_dbKL5500)
            .execute(QStringLiteral("UPDATE Rendiconti SET NumVerbale = 1, DataVerbale = #01/01/2001#, NoteVerbale = "
                                    "'Verbale forzato da DEBUG', Esito = 'P' WHERE NumPratica = ") +
                         sqlTesto(g_NumPratica),
                     kl::FailOnError);
        kl::MsgBox(QStringLiteral("Dati verbale forzati"));
        return EsitoPasso::avanti();
    }
    const std::pair<const char*, const char*> campi[] = {
        {"NumVerbale", "- è necessario acquisire il numero verbale."},
        {"DataVerbale", "- è necessario indicare la data del verbale."},
        {"NoteVerbale", "- è necessario indicare le note al verbale."},
        {"Esito", "- è necessario indicate l'esito del verbale."},
    };
    for (const auto& [campo, riga] : campi)
        if (campoRendiconto(QLatin1String(campo)).isEmpty())
            return EsitoPasso::messaggio(QStringLiteral("Dati del verbale di svincolo saldo incompleti o mancanti:") +
                                         kACapo + kACapo + QString::fromUtf8(riga));
    return EsitoPasso::avanti();
}

EsitoPasso caratteristiche57() {
    if (g_CodDiret != 57 || kl::Val(g_AnnGest) != 2006 || !EsistonoCorsiSenzaCaratteristiche(g_NumPratica))
        return EsitoPasso::avanti();
    kl::MsgBox(righeMessaggio({QStringLiteral("La pratica ") + g_NumPratica +
                                   QStringLiteral(" appartiene alla direttiva 57-2006."),
                               QStringLiteral("A causa di una anomalia i dati delle caratteristiche non sono stati "
                                              "acquisiti."),
                               QStringLiteral("Occorre Aggiornare la pratica dal menù rendiconto (i dati già inseriti "
                                              "non verranno invalidati).")}),
               kl::vbInformation, QStringLiteral("Stampa definitiva non effettuabile."));
    return EsitoPasso::silenzioso();
}

EsitoPasso decurtazioniRicalcolate() {
    // A question on the deductions that could not be read (its error told)
    // never lets the stored deductions go unchecked.
    const std::optional<bool> caratteristiche = DecurtazioneCaratteristiche();
    if (!caratteristiche) return EsitoPasso::silenzioso();
    if (!(*caratteristiche || g_DecurtazioneAllievi) || RicalcolaDecurtazioniPratica()) return EsitoPasso::avanti();
    return EsitoPasso::messaggio(
        QStringLiteral(
            "Gli importi relativi alle decurtazioni (sezione Dati Verbale) non coincidono con quelli "
            "ricalcolati. Potrebbero essere state modificate le risposte alla certificazione di alcune "
            "caratteristiche oppure potrebbe essere stato variato il numero di ore riconosciute su una o più "
            "attività.") +
        kACapo +
        QStringLiteral("E' necessario verificare e riconfermare i dati nella sezione Dati Verbale di Svincolo Saldo."));
}

EsitoPasso riconosciutoQuoteParte() {
    if (!direttivaAutocertificata() || !LeggiTotContrRiconosciuto()) return EsitoPasso::avanti();
    if (gestisceCommittenti()) return seSuperato(VerificaQuoteParteRiconAziendePratica());
    return seSuperato(DirettivaL2OperazioniP() ? VerificaQuoteParteRiconPiani() : VerificaQuoteParteRiconPratica());
}

EsitoPasso giustificativi() {
    if (!direttivaAutocertificata()) return EsitoPasso::avanti();
    const QString anomalia = VerificaGiustificativiVX7310();
    if (anomalia.isEmpty()) return EsitoPasso::avanti();
    kl::MsgBox(anomalia + kACapo + QStringLiteral("Stampa definitiva non effettuabile."), kl::vbInformation,
               QStringLiteral("Gestione riconosciuto quote parte non completa."));
    return EsitoPasso::silenzioso();
}

EsitoPasso riduzioneParametri() {
    if (!VerificaDecurtazioneParametri(g_NumPratica, g_CodDiret, g_AnnGest)) {
        kl::MsgBox(NotaRiduzioneParametri() + QStringLiteral("A causa di una anomalia detti parametri non risultano "
                                                             "decurtati."));
        return EsitoPasso::silenzioso();
    }
    if (!g_RendicontoTrasmesso && EsistonoPraticheDaDecurtare(g_NumPratica)) {
        kl::MsgBox(NotaRiduzioneParametri() +
                   QStringLiteral("La pratica deve essere aggiornata in modo da ricalcolarli correttamente."));
        return EsitoPasso::silenzioso();
    }
    return EsitoPasso::avanti();
}

const QString kTitoloControllo = QStringLiteral("Controllo dati");

EsitoPasso erroreControllo(const QString& testo) {
    kl::MsgBox(testo, kl::vbCritical, kTitoloControllo);
    return EsitoPasso::silenzioso();
}

EsitoPasso allieviECheckList() {
    if (const QString attivita = VerificaAllieviRendicontabili(); !attivita.isEmpty())
        return erroreControllo(
            QStringLiteral("Per le seguenti attività non è stato indicato il numero di allievi rendicontabili.") +
            kACapo + attivita);
    if (DirettivaConCheckList(g_CodDiret, g_AnnGest.toInt()) && !PraticaSenzaCorsiStrutturati() &&
        !VerificaCheckListCompilate(g_NumPratica, QStringLiteral("R")))
        return erroreControllo(QStringLiteral(
            "La check list dei controlli non è stata compilata per tutte le attività che lo prevedono."));
    return EsitoPasso::avanti();
}

const QString kRiepilogoPercentuali = QStringLiteral(
    "Per un dettaglio accedere alla sezione Riconosciuto e utilizzare il pulsante 'Riepilogo percentuali'");

EsitoPasso correzioniCif() {
    kl::MsgBox(righeMessaggio(
                   {QStringLiteral(
                        "Per la pratica selezionata, probabilmente a causa delle cancellazioni correttive delle "
                        "quote parte CIF rese necessarie dalla versione 356 di VX7310,"),
                    QStringLiteral(
                        "gli importi del consuntivo a livello di attività non corrispondo a quelli calcolati "
                        "sulle quote parte presenti in VX7310."),
                    QStringLiteral(
                        "Tale situazione non consentirà la stampa del modello R1. E' pertanto necessario chiedere "
                        "lo sblocco del Consuntivo indicando come motivazione "),
                    QStringLiteral(
                        "''Incoerenza degli importi dovuti a Cancellazioni automatiche di quote parte CIF da "
                        "VX7310.''")}),
               kl::vbInformation, QStringLiteral("Correzioni sui Costi Indiretti di Funzionamento."));
    return EsitoPasso::silenzioso();
}

// A scan that could not read has told its error and stops the run; only an
// excess found is the CIF correction's case.
EsitoPasso quoteParteCoerenti(quote_parte::EsitoEccedenza esito) {
    switch (esito) {
    case quote_parte::EsitoEccedenza::Nessuna: return EsitoPasso::avanti();
    case quote_parte::EsitoEccedenza::Eccede: return correzioniCif();
    case quote_parte::EsitoEccedenza::NonVerificabile: break;
    }
    return EsitoPasso::silenzioso();
}

// The steps on the receipts database: the shared connection is held from
// the first to the last and closed however they end, so that a failure
// never keeps other users out of it.
EsitoPasso percentualiEQuoteParte() {
    auto connessione = std::make_unique<ConnessioneVX7310Scope>(QStringLiteral("MULTIUTENZA"));
    if (!VerificaPercentualiRealizzazionePratica()) return EsitoPasso::silenzioso();
    if (!VerificaPercentualeDelegaPratica(g_NumPratica, QStringLiteral("Definitivo")))
        return erroreControllo(QStringLiteral("La percentuale delle deleghe non soddisfa i parametri previsti.") +
                               kACapo + kRiepilogoPercentuali);
    if (DirettivaFlagForfaitCIF(g_CodDiret, g_AnnGest) && !VerificaCIFPratica(g_NumPratica))
        return erroreControllo(QStringLiteral("La percentuale dei CostiIndiretti di funzionamento non soddisfa i "
                                              "parametri previsti.") +
                               kACapo + kRiepilogoPercentuali);
    connessione.reset();
    connessione = std::make_unique<ConnessioneVX7310Scope>(QStringLiteral("MULTIUTENZA"));
    if (DirettivaObbligoGiustificativi(g_NumPratica))
        if (const EsitoPasso esito = quoteParteCoerenti(quote_parte::esitoConsuntiviCIF(g_NumPratica));
            esito.tipo != EsitoPasso::Tipo::Avanti)
            return esito;
    return quoteParteCoerenti(quote_parte::esitoRiconosciuti(g_NumPratica));
}

struct PuntatoreAllaFine {
    ~PuntatoreAllaFine() { PuntatoreNormale(); }
};

}  // namespace

std::vector<PassoCompletezza> PassiDatiPraticaERegistri(FinestraServizi& finestra) {
    return {
        [] {
            AnnunciaControlliCoerenza();
            return EsitoPasso::avanti();
        },
        tabellaDirettive,
        [] {
            EliminaCheckListRendiconto(g_NumPratica);
            return EsitoPasso::avanti();
        },
        [&finestra] { return annoApprendistato(finestra); },
        [] {
            PuntatoreAttesa();
            return seSuperato(DichiarazioneChiusuraCommittentiCompleta());
        },
        [] { return EsitoPasso::seAnomalia(AnomaliaFrontespizioESezioni(RigaMancante::CampiVuoti)); },
        [] {
            VerificaStrutturaProgettoStampa();
            return EsitoPasso::seAnomalia(AnomaliaCorsiSenzaAllievi(CorsiSenzaAllievi::ChiavePratica));
        },
        [] { return avviso(AvvisoNessunUditore); },
        [] { return avviso(AvvisoNessunPhasingOut); },
        [] { return avviso(AvvisoCostoOrarioZero); },
        [] {
            VerificaStrutturaProgettoStampa();
            return EsitoPasso::seAnomalia(AnomaliaCorsiSenzaDocenti());
        },
        [] {
            CompletaEsperienzeDocenti();
            return EsitoPasso::seAnomalia(AnomaliaTestiDocenti(RichiestaACapo::ComeCancelletto));
        },
        [] { return EsitoPasso::seAnomalia(AnomaliaDocenzeIncomplete()); },
    };
}

std::vector<PassoCompletezza> PassiFaseRevisoreEImporti(FinestraCofinanziamento& finestra) {
    return {
        [] {
            if (!direttivaAutocertificata()) return EsitoPasso::avanti();
            if (campoRendiconto(QStringLiteral("IdRevisore")).isEmpty())
                return EsitoPasso::messaggio(
                    QStringLiteral("E' necessario selezionare un Revisore per il rendiconto in compilazione."));
            if (const EsitoPasso esito = corsiNonCertificati(); esito.tipo != EsitoPasso::Tipo::Avanti) return esito;
            return datiVerbale();
        },
        [] { return EsitoPasso::seAnomalia(AnomaliaDichiarazioniChiusura()); },
        caratteristiche57,
        [] { return seSuperato(VerificaCaratteristicheDecurtazioni(false)); },
        [&finestra] {
            if (!gestisceCommittenti()) return EsitoPasso::avanti();
            if (!VerificaGestioneCommittentiCompleta()) return EsitoPasso::silenzioso();
            if (!g_ConsuntivoStampato && !ConsuntivoCommittentiCoerente()) return EsitoPasso::silenzioso();
            if (direttivaAutocertificata()) {
                if (!VerificaCaratteristicheDecurtazioni(false)) return EsitoPasso::silenzioso();
                if (!VerificaImportiPubbliciPrivatiCommittenti())
                    return EsitoPasso::messaggio(righeMessaggio(
                        {QStringLiteral("Il ricalcolo dell'Importo Riconosciuto nella sezione Riconosciuto delle "
                                        "Committenti non è stato effettuato"),
                         QStringLiteral("Oppure sono stati modificati i dati successivamente al ricalcolo."),
                         QStringLiteral("E' necessario effettuare il ricalcolo.")}));
            }
            if (!VerificaPercentualiCofinanziamento(finestra)) return EsitoPasso::silenzioso();
            return seSuperato(VerificaAziendaAllievi());
        },
        decurtazioniRicalcolate,
        [] {
            if (g_ModoEsecuzione == QLatin1String("DEBUG") && !VerificaMacrocorsiConsuntivati())
                kl::MsgBox(QStringLiteral("Anomalia nella gestione dei Macrocorsi"));
            return seSuperato(ConsuntivoQuoteParteCoerente());
        },
        riconosciutoQuoteParte,
        giustificativi,
        riduzioneParametri,
        allieviECheckList,
        percentualiEQuoteParte,
    };
}

bool VerificaCompletezzaRendiconto(FinestraCofinanziamento& finestra) {
    std::vector<PassoCompletezza> passi = PassiDatiPraticaERegistri(finestra);
    for (PassoCompletezza& passo : PassiFaseRevisoreEImporti(finestra)) passi.push_back(std::move(passo));
    return EseguiPassiCompletezza(passi);
}

bool EseguiPassiCompletezza(const std::vector<PassoCompletezza>& passi) {
    PuntatoreAllaFine puntatore;
    for (const PassoCompletezza& passo : passi) {
        const EsitoPasso esito = passo();
        if (esito.tipo == EsitoPasso::Tipo::Avanti) continue;
        PuntatoreNormale();
        if (esito.tipo == EsitoPasso::Tipo::Messaggio) kl::MsgBox(esito.testo, kl::vbInformation);
        return false;
    }
    return true;
}
