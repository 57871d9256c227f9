#include "registers/RegistroRevisori.h"

#include "core/FieldProcedures.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace registro_revisori {

// The leading digits of an identifier as a number; 0 without any.
qint64 cifreIniziali(const QString& id) {
    qint64 numero = 0;
    for (const QChar c : id) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || numero > kUltimoIdRevisore) break;
        numero = numero * 10 + (c.unicode() - '0');
    }
    return numero;
}

bool esiste(kl::Database& db, const QString& select) {
    return !db.openRecordset(select, kl::RecordsetType::Snapshot)->eof();
}

}  // namespace registro_revisori

// Every identifier is read, not only the last in text order, so that a row
// of another form cannot make the next identifier one already given.
QString ViduvIdRevisore(kl::Database& db) {
    const auto rs = db.openRecordset(QStringLiteral("Select IdRevisore From RevisoreAnagrafica Order By IdRevisore"),
                                     kl::RecordsetType::Snapshot);
    qint64 massimo = 0;
    for (; !rs->eof(); rs->moveNext())
        massimo =
            std::max(massimo, registro_revisori::cifreIniziali(CampoInStringa(rs->field(0), QStringLiteral("str"))));
    if (massimo >= kUltimoIdRevisore) return QString();
    return QString::number(massimo + 1).rightJustified(5, QLatin1Char('0'));
}

bool RevisoreBloccato(kl::Database& db, const QString& idRevisore) {
    return registro_revisori::esiste(db,
                                     QStringLiteral(
                                         "SELECT Rendiconti.IdRevisore FROM Rendiconti INNER JOIN Corsi ON "
                                         "(Rendiconti.GrupOpe = Corsi.GrupOpe) AND (Rendiconti.Operatore = "
                                         "Corsi.Operatore) AND (Rendiconti.AnnGest = Corsi.AnnGest) AND "
                                         "(Rendiconti.NumPratica = Corsi.NumPratica) WHERE Corsi.RendicontoTrasmesso = "
                                         "True AND Rendiconti.IdRevisore = ") +
                                         sqlTesto(idRevisore));
}

bool RevisoreAssociato(kl::Database& db, const QString& idRevisore) {
    return registro_revisori::esiste(db, QStringLiteral("SELECT IdRevisore FROM Rendiconti WHERE IdRevisore = ") +
                                             sqlTesto(idRevisore));
}

bool ConfermaCodiceFiscaleDuplicato(kl::Database& db, bool inserimento, const QString& codiceMemorizzato,
                                    const QString& digitato) {
    if (!inserimento && codiceMemorizzato == digitato) return true;
    if (!registro_revisori::esiste(db, QStringLiteral(
                                           "SELECT CodiceFiscale FROM RevisoreAnagrafica WHERE CodiceFiscale = ") +
                                           sqlTesto(digitato)))
        return true;
    return kl::MsgBox(QStringLiteral("Attenzione: si sta inserendo un codice fiscale già presente nella base dati.") +
                          QStringLiteral("\n\r") + QStringLiteral("Continuare comunque l'operazione di salvataggio?"),
                      kl::vbYesNo, QStringLiteral("Verifica dati")) != kl::Answer::No;
}
