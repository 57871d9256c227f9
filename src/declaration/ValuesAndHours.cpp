#include "declaration/ValuesAndHours.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/PeriodRegisters.h"
#include "core/SqlLiterals.h"
#include "declaration/DeclarationLookups.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace dichiarazione {

namespace vo {

const QString kRiga = QStringLiteral("\r\n");

QString id() { return QString::number(g_IdAttivita); }
QString anno() { return QString::number(g_AnnoSolare.toInt()); }
QString periodo() { return QString::number(g_QuadrimestreNum); }

// The period's rows of the activity in a table keyed as the work copy.
QString righePeriodo(const QString& tabella) {
    return tabella + QStringLiteral(".IdAttivita = ") + id() + QStringLiteral(" AND ") + tabella +
           QStringLiteral(".AnnoSolare = ") + anno() + QStringLiteral(" AND ") + tabella +
           QStringLiteral(".Quadrimestre = ") + periodo();
}
QString rigaVoce(int gruppo, int spesa) {
    return righePeriodo(QStringLiteral("Val_Att_e_Ore_Provvi")) +
           QStringLiteral(" AND Cod_Gruppo = %1 AND Cod_Spesa = %2").arg(gruppo).arg(spesa);
}

std::unique_ptr<kl::Recordset> leggi(const QString& sql) { return snapshotAperto(g_dbKL5500, sql); }
void esegui(const QString& sql) { databaseAperto(g_dbKL5500).execute(sql, kl::FailOnError); }

bool tipologia(std::initializer_list<const char*> tipi) {
    for (const char* tipo : tipi)
        if (g_TipologiaCorso == QLatin1String(tipo)) return true;
    return false;
}

// The hours of a derived item, unless it is the one edited.
void oreDerivate(int gruppo, int spesa, int gruppoModificato, int spesaModificata) {
    if (gruppo == gruppoModificato && spesa == spesaModificata) return;
    if (leggi(QStringLiteral("SELECT Ore FROM Val_Att_e_Ore_Provvi WHERE ") + rigaVoce(gruppo, spesa))->eof()) return;
    esegui(QStringLiteral("UPDATE Val_Att_e_Ore_Provvi SET Ore = ") + sqlNumero(CalcolaOreTotaliProvvi(g_IdAttivita)) +
           QStringLiteral(" WHERE ") + rigaVoce(gruppo, spesa));
}

}  // namespace vo

void AggiornaOreVociDerivate(int gruppo, int spesa) {
    kl::Transaction unita(databaseAperto(g_dbKL5500));
    vo::oreDerivate(16, 1, gruppo, spesa);
    vo::oreDerivate(10, 1, gruppo, spesa);
    unita.commit();
}

bool CopiaValAttIstruttoria() {
    QString filtro;
    if (vo::tipologia({"CORSO PRINCIPALE", "INTERVENTO HANDICAP", "PROGETTO APPRENDISTATO", "MODULOtipo82"}))
        filtro = QStringLiteral(" AND NOT (Concorre_Calcolo='N') ");
    else if (vo::tipologia({"CORSO ACCORPATO", "CORSO DI PROGETTO"}))
        filtro = QStringLiteral(" AND Concorre_Calcolo='S' ");
    else
        return false;
    const auto approvate =
        vo::leggi(QStringLiteral("SELECT * FROM Qry_Corsi_Spese_Approvate WHERE IdAttivita=") + vo::id() + filtro);
    bool cambiata = false;
    kl::Transaction unita(databaseAperto(g_dbKL5500));
    for (; !approvate->eof(); approvate->moveNext()) {
        const int gruppo = kl::CLng(approvate->field("Cod_Gruppo"));
        const int spesa = kl::CLng(approvate->field("Cod_Spesa"));
        const auto riga =
            vo::leggi(QStringLiteral("SELECT Val_Att FROM Val_Att_e_Ore_Provvi WHERE ") + vo::rigaVoce(gruppo, spesa));
        if (riga->eof()) continue;  // no work row for the item: nothing to write
        const kl::Variant approvato = approvate->field("Allievi_Valore");
        const kl::Variant dichiarato = riga->field("Val_Att");
        if (!cambiata)
            cambiata = dichiarato.isNull() || approvato.isNull() || kl::CDbl(dichiarato) != kl::CDbl(approvato);
        vo::esegui(QStringLiteral("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = ") +
                   (approvato.isNull() ? QStringLiteral("Null") : sqlNumero(kl::CDbl(approvato))) +
                   QStringLiteral(" WHERE ") + vo::rigaVoce(gruppo, spesa));
    }
    unita.commit();
    return cambiata;
}

std::optional<QString> RifiutoCancellazionePeriodo() {
    const QString periodoB =
        QStringLiteral("  AND B.AnnoSolare=") + vo::anno() + QStringLiteral("  AND B.Quadrimestre=") + vo::periodo();
    if (vo::tipologia({"PROGETTO APPRENDISTATO", "CORSO PRINCIPALE"}) &&
        !vo::leggi(QStringLiteral("SELECT B.IdAttivita FROM Corsi A, Spese_Sostenute B WHERE A.IdAttivita=B.IdAttivita "
                                  "  AND A.IdCorsoPrincipale=") +
                   vo::id() + QStringLiteral("  AND A.ProgrAccorp>0") + periodoB)
             ->eof())
        return QStringLiteral(
                   "Il presente corso è un principale con uno o più accorpati per i quali è già stata "
                   "effettuata la dichiarazione costi per il quadrimestre selezionato. ") +
               vo::kRiga +
               QStringLiteral(
                   "Per poter cancellare i dati dichiarati, occorre prima cancellare quelli di tutti i "
                   "suoi accorpati.");
    if (!vo::tipologia({"CORSO ACCORPATO", "CORSO PRINCIPALE", "CORSO DI PROGETTO"})) return std::nullopt;
    const auto interventi =
        vo::leggi(QStringLiteral("SELECT B.IdAttivita, A.NumPratica, A.NumPraticaPadre FROM Corsi A, Spese_Sostenute B "
                                 "WHERE A.IdAttivita=B.IdAttivita   AND A.IdCorsoPadre=") +
                  vo::id() + periodoB);
    if (interventi->eof()) return std::nullopt;
    QString testo = QStringLiteral(
                        "Il presente corso presenta un intervento handicap ad esso collegato e per il quale "
                        "è già stata effettuata la dichiarazione costi. ") +
                    vo::kRiga +
                    QStringLiteral(
                        "Per poter cancellare i dati dichiarati occorre prima cancellare quelli "
                        "dell'intervento handicap.");
    if (!CampoInStringa(interventi->field("NumPraticaPadre"), "str").isEmpty())
        testo += vo::kRiga + QStringLiteral("Attenzione: l'intervento si trova sulla pratica ") +
                 CampoInStringa(interventi->field("NumPratica"), "str") + QStringLiteral(".");
    return testo;
}

bool CancellaDichiarazionePeriodo() {
    bool rendicontata = false;
    kl::Transaction unita(databaseAperto(g_dbKL5500));
    for (const char* tabella : {"Spese_Sostenute", "Spese_Sostenute_SEDEGIUST", "Val_Att_e_Ore"})
        vo::esegui(QStringLiteral("DELETE * FROM %1 WHERE IdAttivita = %2 AND AnnoSolare = %3 AND Quadrimestre = %4")
                       .arg(QLatin1String(tabella), vo::id(), vo::anno(), vo::periodo()));
    if (g_Quadrimestre == QLatin1String("C")) {
        const auto corso = vo::leggi(QStringLiteral("SELECT Rendicontato FROM Corsi WHERE IdAttivita = ") + vo::id());
        rendicontata = !corso->eof() && !CampoInStringa(corso->field("Rendicontato"), "str").isEmpty();
        if (rendicontata)
            vo::esegui(QStringLiteral("UPDATE Corsi SET Rendicontato = '', CommittentiGestiti = 'N', "
                                      "CommittentiGestitiRicon = 'N' WHERE IdAttivita = ") +
                       vo::id());
    }
    CancellaStampaPeriodo();
    vo::esegui(
        QStringLiteral("DELETE * FROM AziendeCorsiDichiarazioni WHERE AnnoSolare = '%1' AND Quadrimestre = %2 AND "
                       "IdAttivita = %3")
            .arg(vo::anno(), vo::periodo(), vo::id()));
    vo::esegui(
        QStringLiteral("DELETE * FROM TabGrdMaturatoQR WHERE AnnoSolare = %1 AND Periodo = %2 AND IdAttivita = %3")
            .arg(vo::anno(), vo::periodo(), vo::id()));
    unita.commit();
    return rendicontata;
}

}  // namespace dichiarazione
