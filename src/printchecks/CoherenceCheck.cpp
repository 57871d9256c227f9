#include "printchecks/CoherenceCheck.h"

#include "calc/ParameterReductionRules.h"
#include "core/ClientCompanyChecks.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DirectivePredicates.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/PeriodRegisters.h"
#include "core/SqlLiterals.h"
#include "core/TraineeChecks.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "printchecks/CourseLine.h"
#include "printchecks/TraineeTeacherChecks.h"
#include "receipts/ConsuntivoChecks.h"
#include "services/ServiceProtocol.h"

#include <QStringList>

#include <memory>

namespace {

int annoGestione() { return g_AnnGest.toInt(); }

bool gestisceCommittenti() { return PraticaGestisceCommittenti(g_CodDiret, annoGestione(), g_NumPratica); }

QString testo(const kl::Recordset* rs, const QString& nome) {
    return CampoInStringa(rs ? rs->field(nome) : kl::Variant(), QStringLiteral("str"));
}

// The dossier's final-report row (the directive code is no part of its key);
// null when there is none and the caller reads a missing row as empty.
std::unique_ptr<kl::Recordset> rigaRendiconto(RigaMancante mancante) {
    auto rs = snapshotLocale(QStringLiteral("SELECT * FROM Rendiconti WHERE GrupOpe = ") + sqlTesto(g_GrupOpe) +
                             QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore) +
                             QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest) +
                             QStringLiteral(" AND NumPratica = ") + sqlTesto(g_NumPratica));
    if (!rs->eof()) return rs;
    if (mancante == RigaMancante::Errore) kl::raiseError(3021);
    return nullptr;
}

// A field of a row that may be missing: Null then.
kl::Variant valoreCampo(const kl::Recordset* riga, const QString& nome) {
    return riga ? riga->field(nome) : kl::Variant();
}

// A seat of the front page: empty when its five texts are filled (blanks
// count as filled).
QString anomaliaSede(const kl::Recordset* riga, const QStringList& campi, const QString& sede) {
    int vuoti = 0;
    for (const QString& campo : campi)
        if (testo(riga, campo).isEmpty()) ++vuoti;
    if (vuoti == 0) return {};
    if (vuoti == campi.size())
        return QStringLiteral("Controllare e confermare i dati di frontespizio") + kACapo +
               QStringLiteral("relativi alla Sede ") + sede + QStringLiteral(".");
    return QStringLiteral("Dati del frontespizio relativi alla Sede ") + sede + QStringLiteral(" incompleti.");
}

bool dichiarazioneChiusuraSenzaAllievi() {
    return contaRighe(QStringLiteral("SELECT AziendeCorsiDichiarazioni.IdAttivita FROM AziendeCorsiDichiarazioni INNER "
                                     "JOIN Corsi ON AziendeCorsiDichiarazioni.IdAttivita = Corsi.IdAttivita WHERE "
                                     "Corsi.NumPratica = ") +
                      sqlTesto(g_NumPratica) +
                      QStringLiteral(" AND Corsi.CodPercorso <> 3 AND Corsi.TipoAttivita IN ") + g_TipoAttRendiconto +
                      QStringLiteral(" AND AziendeCorsiDichiarazioni.Quadrimestre = 99 AND "
                                     "AziendeCorsiDichiarazioni.NumAllievi IS NULL")) > 0;
}

// Reported activities of the final-report types, off the voucher path,
// whose consuntivo and client-company consuntivo disagree: "id, " each.
QString attivitaNonCoerenti() {
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
                       QStringLiteral(" AND Rendicontato = 'S' AND TipoAttivita IN ") + g_TipoAttRendiconto +
                       QStringLiteral(" AND CodPercorso <> 3"));
    QString elenco;
    for (; !rs->eof(); rs->moveNext()) {
        const kl::Variant id = rs->field(0);
        if (!VerificaSoloCofinanziamento(kl::CLng(id), QString(), false))
            elenco += CampoInStringa(id, QStringLiteral("str")) + QStringLiteral(", ");
    }
    rs->close();
    return elenco;
}

// The common display of a blocking anomaly.
bool mostraAnomalia(const QString& anomalia) {
    PuntatoreNormale();
    kl::MsgBox(anomalia, kl::vbInformation);
    return false;
}

bool controlla() {
    AnnunciaControlliCoerenza();
    PuntatoreAttesa();

    if (!DichiarazioneChiusuraCommittentiCompleta()) return false;

    PuntatoreAttesa();
    if (const QString anomalia = AnomaliaFrontespizioESezioni(); !anomalia.isEmpty()) return mostraAnomalia(anomalia);

    const EsitoAllieviDocenti allievi = ControllaAllieviDocentiStampa();
    if (allievi.esito == EsitoAllieviDocenti::Esito::Anomalia) return mostraAnomalia(allievi.anomalia);
    if (allievi.esito == EsitoAllieviDocenti::Esito::Interrotto) return false;

    PuntatoreAttesa();
    if (const QString anomalia = AnomaliaDichiarazioniChiusura(); !anomalia.isEmpty()) return mostraAnomalia(anomalia);

    if (gestisceCommittenti()) {
        if (!VerificaAziendaAllievi()) return false;
        if (!ConsuntivoCommittentiCoerente()) return false;
    }

    if (g_ModoEsecuzione == QLatin1String("DEBUG") && !VerificaMacrocorsiConsuntivati())
        kl::MsgBox(QStringLiteral("Anomalia nella gestione dei Macrocorsi"));

    PuntatoreAttesa();
    if (!ConsuntivoQuoteParteCoerente()) return false;

    PuntatoreAttesa();
    if (!VerificaDecurtazioneParametri(g_NumPratica, g_CodDiret, g_AnnGest)) {
        kl::MsgBox(NotaRiduzioneParametri() +
                   QStringLiteral("A causa di una anomalia detti parametri non risultano decurtati."));
        return false;
    }
    if (!g_RendicontoTrasmesso && EsistonoPraticheDaDecurtare(g_NumPratica)) {
        kl::MsgBox(NotaRiduzioneParametri() + kACapo +
                   QStringLiteral("La pratica deve essere aggiornata (riscaricandola dal menù principale) in modo che "
                                  "questi vengano ricalcolati correttamente."));
        return false;
    }
    return true;
}

// The default pointer whenever the check ends, an error included.
struct PuntatoreAllaFine {
    ~PuntatoreAllaFine() { PuntatoreNormale(); }
};

}  // namespace

QString AnomaliaDichiarazioniChiusura() {
    if (!DirettivaObbligoChiusura(g_CodDiret, annoGestione()) || VerificaSpeseChiusuraTrasmesse()) return {};
    return QStringLiteral("Non risultano essere state gestite tutte le dichiarazioni di chiusura.") + kACapo + kACapo +
           QStringLiteral("- è necessario compilarle, inviarle e stamparle.");
}

bool ConsuntivoCommittentiCoerente() {
    const QString elenco = attivitaNonCoerenti();
    if (elenco.isEmpty()) return true;
    PuntatoreNormale();
    kl::MsgBox(QStringLiteral("Per le seguenti attività gli importi della 'sezione Consuntivo' e quelli della "
                              "'sezione Consuntivo Committenti' non sono coerenti.") +
               kACapo + elenco + kACapo +
               QStringLiteral("Occorre allinearli. Accedendo alla sezione Consuntivo Committenti e confermando i dati "
                              "verranno forniti maggiori dettagli."));
    return false;
}

bool ConsuntivoQuoteParteCoerente() {
    if (!LeggiTotContrConsuntivo()) return true;
    return gestisceCommittenti() ? VerificaConsuntivoQuotePratica() : VerificaQuoteParteConsuntivoPratica();
}

QString NotaRiduzioneParametri() {
    return QStringLiteral(
        "ATTENZIONE: La pratica contiene attività per le quali, in base alla Nota Regionale del 30/03/2006 , è "
        "prevista la riduzione dei parametri di spesa approvati.");
}

void AnnunciaControlliCoerenza() {
    kl::MsgBox(QStringLiteral("Verrà ora effettuata una serie di controlli relativi alla coerenza dei dati.") + kACapo +
               QStringLiteral("Il tempo richiesto da questa operazione è proporzionato al numero di attività della "
                              "pratica."));
}

bool DichiarazioneChiusuraCommittentiCompleta() {
    if (!gestisceCommittenti() || !DirettivaObbligoChiusura(g_CodDiret, annoGestione()) ||
        !dichiarazioneChiusuraSenzaAllievi())
        return true;

    PuntatoreNormale();
    kl::MsgBox(righeMessaggio(
        {QStringLiteral("Per la pratica ") + g_NumPratica +
             QStringLiteral(" la dichiarazione di chiusura non è stata compilata con la versione aggiornata "
                            "dell'applicativo."),
         QStringLiteral("Sono state individuate attività per le quali non è stato specificato il numero di allievi "
                        "a livello di committente."),
         QStringLiteral("(da questo controllo sono escluse le attività di tipo Voucher.)"),
         QStringLiteral("Si rende necessario completare, ristampare e ritrasmettere la dichiarazione di chiusura."),
         QStringLiteral("Le attività i cui dati sono incompleti sono quelle per le quali è attivo il pulsante "
                        "'committenti'.")}));
    return false;
}

QString AnomaliaFrontespizioESezioni(RigaMancante mancante) {
    const auto righe = rigaRendiconto(mancante);
    const kl::Recordset* riga = righe.get();
    QString anomalia =
        anomaliaSede(riga,
                     {QStringLiteral("CodComRend"), QStringLiteral("CAPSedeRend"), QStringLiteral("IndirSedeRend"),
                      QStringLiteral("TelSedeRend"), QStringLiteral("RiferimentoRend")},
                     QStringLiteral("Legale"));
    if (!anomalia.isEmpty()) return anomalia;
    const kl::Variant coincide = valoreCampo(riga, QStringLiteral("AmmCoincide"));
    if (!coincide.isNull() && !valoreVero(coincide)) {
        anomalia =
            anomaliaSede(riga,
                         {QStringLiteral("CodComAmmRend"), QStringLiteral("CAPAmmRend"), QStringLiteral("IndirAmmRend"),
                          QStringLiteral("TelAmmRend"), QStringLiteral("RiferAmmRend")},
                         QStringLiteral("Amministrativa"));
        if (!anomalia.isEmpty()) return anomalia;
    }

    const QString corsi = RigheCorsi(
        QStringLiteral("SELECT ProgrAttivita, AnnoInizio, ProgrAccorp, DenCorso FROM Corsi WHERE NumPratica = ") +
        sqlTesto(g_NumPratica) + QStringLiteral(" AND TipoAttivita <> 'M' AND Rendicontato = ''"));
    if (!corsi.isEmpty())
        return QStringLiteral(
                   "Per i seguenti corsi non è stata indicata l'inclusione o l'esclusione dal rendiconto (ovvero, i "
                   "seguenti corsi non sono stati gestiti in Sez.1-Consuntivo):") +
               corsi;

    const auto sez2 = snapshotLocale(
        QStringLiteral("SELECT RelazioneAttivita FROM QryOperRend WHERE GrupOpe = ") + sqlTesto(g_GrupOpe) +
        QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore) + QStringLiteral(" AND AnnGest = ") +
        sqlTesto(g_AnnGest) + QStringLiteral(" AND CodDiret = ") + QString::number(g_CodDiret) +
        QStringLiteral(" AND NumPratica = ") + sqlTesto(g_NumPratica.trimmed()));
    if (sez2->eof() && mancante == RigaMancante::Errore) kl::raiseError(3021);
    if (testo(sez2->eof() ? nullptr : sez2.get(), QStringLiteral("RelazioneAttivita")).isEmpty())
        return QStringLiteral("Dati della Sez.2 incompleti.");

    int vuoti = 0, nulli = 0;
    for (const char* nome : {"ContIntCC", "ContNumCC", "ContDesBanca", "ContAge", "ContIndirAge"}) {
        const kl::Variant valore = valoreCampo(riga, QLatin1String(nome));
        if (valore.isNull()) ++nulli;
        if (CampoInStringa(valore, QStringLiteral("str")).isEmpty()) ++vuoti;
    }
    if (vuoti > 0)
        return nulli == 5 ? QStringLiteral("Controllare e confermare i dati della Sez.3")
                          : QStringLiteral("Dati della Sez.3 incompleti.");

    if (valoreCampo(riga, QStringLiteral("TotaleAnticipi")).isNull())
        return QStringLiteral("Sez.4 - Totale Anticipi mancante.");
    return {};
}

bool ControllaCoerenzaDatiStampa() {
    PuntatoreAllaFine puntatore;
    return controlla();
}
