#include "receipts/DossierAlignment.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "receipts/CoherenceReport.h"
#include "receipts/CoursePathPredicates.h"
#include "receipts/ReceiptsLink.h"

namespace dossier_alignment {

const QString kTitolo = QStringLiteral("Basi dati non allieneate");

double quoteNonBloccate(const QString& numPratica) {
    const auto rs =
        snapshotAperto(g_cnVX7310,
                       QStringLiteral(
                           "SELECT Count(*) FROM GiustifCorsi WHERE RevisoreRichiesto <> 'S' AND IdAttivita IN "
                           "(SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                           sqlTesto(numPratica) + QLatin1Char(')'));
    const double n = rs->field(0).numberValue();
    rs->close();
    return n;
}

[[noreturn]] void termina() {
    ChiudiConnessioneVX7310();
    kl::EndProgram();
}

void allinea(const QString& numPratica) {
    if (!LeggiDataRichiestaRevisore(numPratica)) return;
    ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
    if (quoteNonBloccate(numPratica) == 0) {
        ChiudiConnessioneVX7310();
        return;
    }
    if (VerificaCoerenzaConsuntivoPratica(numPratica)) {
        const kl::Answer risposta =
            kl::MsgBox(righeMessaggio(
                           {QStringLiteral("Per la pratica selezionata (") + numPratica +
                                QStringLiteral(") risulta essere stato richiesto il revisore."),
                            QStringLiteral("Le quote parte presenti su VX7310 dovrebbero risultare 'bloccate' ma non "
                                           "lo sono."),
                            QStringLiteral("Questa situazione puo' verificarsi solo se l'applicativo VX7310 è appena "
                                           "stato aggiornato "),
                            QStringLiteral("oppure se la base dati di VX7310 è stata sostituita successivamente "
                                           "all'invio della "),
                            QStringLiteral("Richiesta del Revisore e in quest'ultimo caso rappresenta una ANOMALIA."),
                            QString(),
                            QStringLiteral("Per garantire la coerenza dei dati e poter procedere è necessario "
                                           "effettuare ORA il blocco."),
                            QStringLiteral("Confermando verrà effettuato l'allineamento di VX7310 (blocco modifica "
                                           "quote parte)."),
                            QStringLiteral("In caso contrario l'esecuzione del programma verrà terminata per dare la "
                                           "possibilità"),
                            QStringLiteral("di ripristinare la base dati corretta."),
                            QStringLiteral("Porcedere con l'allineamento?")}),
                       kl::vbYesNo, kTitolo);
        if (risposta != kl::Answer::Yes) termina();
        BloccaQuoteParte(numPratica);
        ChiudiConnessioneVX7310();
        return;
    }
    if (ConsuntivoCommittentiCompleto(numPratica)) {
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral("Per la pratica selezionata risulta essere stato richiesto il revisore."),
                        QStringLiteral("Le quote parte presenti su VX7310 dovrebbero risultare 'bloccate' ma non lo "
                                       "sono."),
                        QStringLiteral("Questa situazione puo' verificarsi solo se la base dati di VX7310 è stata "
                                       "sostituita "),
                        QStringLiteral("successivamente all'invio della richiesta del revisore e rappresenta una "
                                       "ANOMALIA."),
                        QStringLiteral("Inoltre, per almeno una attività, non vi è coerenza tra gli importi dei "
                                       "consuntivi "),
                        QStringLiteral("e quelli delle quote parte."), QString(),
                        QStringLiteral("L'esecuzione del programma verrà terminata per dare la possibilità di "
                                       "ripristinare "),
                        QStringLiteral("la base dati corretta.")}),
                   kl::vbCritical, kTitolo);
        kl::MsgBox(righeMessaggio({QStringLiteral("Al fine di agevolare le verifiche verrà ora visualizzata una "
                                                  "sintesi a livello di attività "),
                                   QStringLiteral("degli importi relativi al Consuntivo e quelli calcolati in base "
                                                  "alle quote parte presenti in VX7310.")}));
        kl::showTextFile(FileCoerenzaPratica(), QStringLiteral("temp_Verifica588.txt"));
        termina();
    }
    kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica selezionata risulta essere stato richiesto il revisore."),
                               QStringLiteral("i dati di Consuntivo a livello di Committente per almeno una attività "),
                               QStringLiteral("non sono completi e questo rappresenta una ANOMALIA."),
                               QStringLiteral("Occorre procedere al loro inserimento."), QString()}),
               kl::vbInformation, QStringLiteral("Controllo completezza dati pratica ") + numPratica);
    ChiudiConnessioneVX7310();
}

// The shares of the dossier's courses joined to their receipts (a share
// whose receipt is missing - the flat-rate CIF share - is kept, with Null
// receipt fields) that fail a check.
bool esistono(const QString& condizione) {
    const auto rs =
        databaseAperto(g_dbVX7310)
            .openRecordset(QStringLiteral("SELECT GiustifCorsi.CodGiustificativo FROM (GiustifCorsi LEFT JOIN "
                                          "ElencoGiustif ON (GiustifCorsi.ProgrGiustificativo = "
                                          "ElencoGiustif.ProgrGiustificativo) AND (GiustifCorsi.Operatore = "
                                          "ElencoGiustif.Operatore) AND (GiustifCorsi.GrupOpe = "
                                          "ElencoGiustif.GrupOpe)) INNER JOIN Corsi ON GiustifCorsi.IdAttivita = "
                                          "Corsi.IdAttivita WHERE Corsi.NumPratica = ") +
                               sqlTesto(g_NumPratica) + QStringLiteral(" AND ") + condizione,
                           kl::RecordsetType::Snapshot);
    const bool trovate = !rs->eof();
    rs->close();
    return trovate;
}

QString controllaGiustificativi() {
    if (esistono(QStringLiteral("ElencoGiustif.DocumentoVidimato = False AND GiustifCorsi.ProgrGiustificativo <> "
                                "'000000'")))
        return QStringLiteral("Non tutti i giustificativi collegati alla pratica risultano vidimati.");
    if (esistono(QStringLiteral("GiustifCorsi.RiconosciutoQuotaParte IS NULL")))
        return QStringLiteral(
            "Esistono quote parte legate alla pratica per le quali non è stato indicato l'importo "
            "riconosciuto.");
    if (esistono(
            QStringLiteral("GiustifCorsi.ProgrGiustificativo = '000000' AND GiustifCorsi.TotDocumentiCif IS NULL")))
        return QStringLiteral(
            "Sulla pratica esistono quote parte di tipo CIF per le quali non è stato indicato il "
            "numero di documenti CIF.");
    return QString();
}

bool compilati(const kl::Recordset& rs, const QStringList& campi) {
    for (const QString& campo : campi)
        if (CampoInStringa(rs.field(campo), QStringLiteral("str")).isEmpty()) return false;
    return true;
}

}  // namespace dossier_alignment

void VerificaAllineamentoVX7310(const QString& NumPratica) {
    try {
        dossier_alignment::allinea(NumPratica);
    } catch (const kl::AppError&) {
        ChiudiConnessioneVX7310();
    }
}

QString VerificaGiustificativiVX7310() {
    try {
        ApriDbVX7310();
        const QString esito = dossier_alignment::controllaGiustificativi();
        ChiudiDbVX7310();
        return esito;
    } catch (const kl::AppError&) {
        ChiudiDbVX7310();
        return QStringLiteral("La base dati di VX7310 non è accessibile in modalità esclusiva.");
    }
}

bool VerificaDatiSedeRendiconto() {
    try {
        const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT * FROM Rendiconti WHERE NumPratica = ") +
                                                       sqlTesto(g_NumPratica));
        bool completi =
            dossier_alignment::compilati(*rs, {QStringLiteral("CodComRend"), QStringLiteral("CAPSedeRend"),
                                               QStringLiteral("IndirSedeRend"), QStringLiteral("TelSedeRend"),
                                               QStringLiteral("RiferimentoRend")});
        const kl::Variant coincide = rs->field(QStringLiteral("AmmCoincide"));
        if (completi && !coincide.isNull() && !kl::CBool(coincide))
            completi = dossier_alignment::compilati(*rs, {QStringLiteral("CodComAmmRend"), QStringLiteral("CAPAmmRend"),
                                                          QStringLiteral("IndirAmmRend"), QStringLiteral("TelAmmRend"),
                                                          QStringLiteral("RiferAmmRend")});
        rs->close();
        return completi;
    } catch (const kl::AppError& errore) {
        kl::MsgBox(errore.numberAndDescription());
        return false;
    }
}
