#include "core/TraineeChecks.h"

#include "core/DirectivePredicates.h"
#include "core/DirectiveYearRules.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace {

QString praticaCorrente() { return sqlTesto(g_NumPratica); }

// Macro-courses of the dossier named as IdMacrocorso by an activity that
// has rows in the table, while they have none of their own.
bool esistonoMacrocorsiSenzaRighe(const QString& tabella) {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + praticaCorrente() +
                      QStringLiteral(" AND TipoAttivita = 'M' AND IdAttivita IN (SELECT Corsi.IdMacrocorso FROM "
                                     "Corsi INNER JOIN ") +
                      tabella + QStringLiteral(" ON Corsi.IdAttivita = ") + tabella +
                      QStringLiteral(".IdAttivita) AND IdAttivita NOT IN (SELECT IdAttivita FROM ") + tabella +
                      QStringLiteral(")")) > 0;
}

QString chiaveDirettiva(const QString& tabella) {
    return tabella + QStringLiteral(".CodDiret = ") + QString::number(g_CodDiret) + QStringLiteral(" AND ") + tabella +
           QStringLiteral(".AnnGest = ") + sqlTesto(g_AnnGest);
}

}  // namespace

QString VerificaAllieviRendicontabili() {
    if (!DirettivaObbligoAllieviRendicontabili()) return QString();
    QString elenco;
    const auto rs = snapshotLocale(QStringLiteral("SELECT IdAttivita, AllieviRendicontabili FROM Corsi WHERE "
                                                  "NumPratica = ") +
                                   praticaCorrente() +
                                   QStringLiteral(" AND Rendicontato = 'S' AND TipoAttivita & TipoRapporto <> 'CIN'"));
    for (; !rs->eof(); rs->moveNext()) {
        const qint32 id = kl::CLng(rs->field(QStringLiteral("IdAttivita")));
        if (AttivitaAzioneEsclusa(id)) continue;
        if (CampoInNumero(rs->field(QStringLiteral("AllieviRendicontabili"))) == 0)
            elenco += kACapo + QString::number(id);
    }
    rs->close();
    return elenco;
}

bool AttivitaTipoRapportoAmmesso(qint32 IdAttivita) {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE IdAttivita = ") + QString::number(IdAttivita) +
                      QStringLiteral(" AND TipoAttivita = 'C' AND TipoRapporto = 'IN'")) > 0;
}

bool VerificaMacrocorsiConsuntivati() {
    if (esistonoMacrocorsiSenzaRighe(QStringLiteral("Consuntivi"))) return false;
    return !esistonoMacrocorsiSenzaRighe(QStringLiteral("Riconosciuti"));
}

bool VerificaCaratteristicheDecurtazioni(bool silenzioso) {
    const QString provincia = sqlTesto(g_ProvPratica);
    if (contaRighe(QStringLiteral("SELECT CodDiret FROM CaratteristicheDecurtazioni WHERE ") +
                   chiaveDirettiva(QStringLiteral("CaratteristicheDecurtazioni")) +
                   QStringLiteral(" AND CaratteristicheDecurtazioni.SigProv = ") + provincia) == 0)
        return true;

    // A characteristic with no deduction row at all counts too: the outer
    // join leaves its SigProv Null.
    const QString sql = QStringLiteral(
                            "SELECT Caratteristiche.IdAttivita FROM (Caratteristiche INNER JOIN Corsi ON "
                            "Caratteristiche.IdAttivita = Corsi.IdAttivita) LEFT JOIN CaratteristicheDecurtazioni ON "
                            "(Caratteristiche.CodArgomento = CaratteristicheDecurtazioni.CodArgomento AND "
                            "Caratteristiche.CodDiret = CaratteristicheDecurtazioni.CodDiret AND "
                            "Caratteristiche.AnnGest = CaratteristicheDecurtazioni.AnnGest AND "
                            "Caratteristiche.CodCaratteristica = CaratteristicheDecurtazioni.CodCaratteristica) "
                            "WHERE Caratteristiche.NumPratica = ") +
                        praticaCorrente() + QStringLiteral(" AND ") +
                        chiaveDirettiva(QStringLiteral("Caratteristiche")) +
                        QStringLiteral(
                            " AND Caratteristiche.RispostaValidata = 'S' AND Caratteristiche.RispostaCertificata = '' "
                            "AND Corsi.Rendicontato = 'S' AND Corsi.TipoAttivita IN ") +
                        g_TipoAttRendiconto + QStringLiteral(" AND (CaratteristicheDecurtazioni.SigProv = ") +
                        provincia + QStringLiteral(" OR CaratteristicheDecurtazioni.SigProv IS NULL)");
    if (contaRighe(sql) == 0) return true;
    if (!silenzioso)
        kl::MsgBox(QStringLiteral("La gestione delle 'Priorità e Decurtazioni' della sezione 'Dati Verbale di "
                                  "svincolo saldo' non è stata effettuata per tutte le attività."),
                   kl::vbCritical, QStringLiteral("Compilazione non completa"));
    return false;
}

bool VerificaVerbaleSvincoloSaldo() {
    try {
        return contaRighe(QStringLiteral("SELECT NumPratica FROM VerbaleSvincoloSaldo WHERE NumPratica = ") +
                          praticaCorrente()) > 0;
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("VerificaVerbaleSvincoloSaldo"));
        kl::MsgBox(righeMessaggio({QStringLiteral("Si è verificato un errore in fase di accesso alla tabella "
                                                  "VerbaleSvincoloSaldo :"),
                                   e.description(), QStringLiteral("L'esecuzione del programma verrà terminata."),
                                   QStringLiteral("Contattare l'assistenza riportando questo messaggio.")}),
                   kl::vbInformation, QStringLiteral("Errore ") + QString::number(e.number()));
        kl::EndProgram();
    }
}
