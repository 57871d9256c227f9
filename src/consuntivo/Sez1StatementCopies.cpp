#include "consuntivo/Sez1StatementCopies.h"

#include "calc/ClientCompanyDeclarationRows.h"
#include "calc/MacroItemMaturati.h"
#include "consuntivo/ParentCourseHours.h"
#include "core/ActivityLookups.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "core/SqlLiterals.h"

#include <QSet>

#include <functional>
#include <initializer_list>

namespace {

QString numero(qint64 valore) { return QString::number(valore); }

// A value for the SQL text: NULL, or the number with a point.
QString valoreSql(const kl::Variant& valore) {
    if (valore.isNull()) return QStringLiteral("NULL");
    return QString::number(kl::CDbl(valore), 'g', 17);
}

bool tipologiaIn(const QString& tipologia, std::initializer_list<const char*> tipi) {
    for (const char* t : tipi)
        if (tipologia == QLatin1String(t)) return true;
    return false;
}

// The macro groups of the current directive and year that carry a private
// group.
QSet<int> gruppiMacroPrivati() {
    QSet<int> gruppi;
    auto rs = snapshotLocale(QStringLiteral("SELECT DISTINCT M.Cod_Gruppo_M FROM CdC_Ms AS M INNER JOIN "
                                            "Centri_di_Costo AS C ON M.Cod_Gruppo = C.Cod_Gruppo WHERE "
                                            "C.Concorre_Fonti = 'S' AND M.CodDiret = ") +
                             numero(g_CodDiret) + QStringLiteral(" AND M.AnnGest = ") + sqlTesto(g_AnnGest));
    for (; !rs->eof(); rs->moveNext()) gruppi.insert(int(kl::CLng(rs->field(u"Cod_Gruppo_M"))));
    return gruppi;
}

// The new rows of a statement work copy, one per macro-item of the activity
// in the order QryMacrovoci gives them.
void inserisciMacrovoci(kl::Database& db, const QString& tabella, qint32 idAttivita, bool allieviPrivati,
                        const OpzioniCopieSez1& opzioni) {
    const QSet<int> privati = allieviPrivati ? gruppiMacroPrivati() : QSet<int>();
    qint32 principale = LeggiIdCorsoPrincipale(idAttivita);
    if (principale == 0 && opzioni.principaleProprio) principale = idAttivita;
    auto voci = snapshotLocale(QStringLiteral("SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M FROM QryMacrovoci "
                                              "WHERE IdAttivita = ") +
                               numero(idAttivita));
    for (; !voci->eof(); voci->moveNext()) {
        const int gruppo = int(kl::CLng(voci->field(u"Cod_Gruppo_M")));
        db.execute(QStringLiteral("INSERT INTO ") + tabella +
                       QStringLiteral(" (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, Cod_Spesa_M, NumAllievi) "
                                      "VALUES (") +
                       numero(kl::CLng(voci->field(u"IdAttivita"))) + u',' + numero(principale) + u',' +
                       numero(gruppo) + u',' + numero(kl::CLng(voci->field(u"Cod_Spesa_M"))) + u',' +
                       (privati.contains(gruppo) ? QStringLiteral("0") : QStringLiteral("NULL")) + u')',
                   kl::FailOnError);
    }
    if (g_RiaperturaAutomatica) g_RiaperturaAutomatica = false;
}

// The saved rows of the activity copied, with the columns named.
void copiaSalvati(kl::Database& db, const QString& da, const QString& a, qint32 idAttivita, const QString& colonne,
                  const OpzioniCopieSez1& opzioni) {
    QString origine = colonne;
    if (opzioni.principaleCopiatoProprio)
        origine.replace(QStringLiteral("IdCorsoPrincipale"),
                        QStringLiteral("Nz(IdCorsoPrincipale, IdAttivita) AS IdCorsoPrincipale"));
    db.execute(QStringLiteral("INSERT INTO ") + a + QStringLiteral(" (") + colonne + QStringLiteral(") SELECT ") +
                   origine + QStringLiteral(" FROM ") + da + QStringLiteral(" WHERE IdAttivita = ") +
                   numero(idAttivita),
               kl::FailOnError);
}

bool codice14(const kl::Variant& conteggio) { return !conteggio.isNull() && kl::CLng(conteggio) == 14; }

const QString kColonneStatement = QStringLiteral(
    "IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, Totale_Spesa_Euro, NumAllievi");

// One statement work copy: emptied, then built new ("Inserisci", for the
// kinds that get rows) or copied from the saved table ("Modifica").
struct CopiaStatement {
    QString salvati, copia, colonne;
    std::initializer_list<const char*> tipi;
};

void preparaCopia(const CopiaStatement& c, qint32 idAttivita, const QString& tipologia, const QString& modo,
                  const std::function<bool()>& allieviPrivati, const OpzioniCopieSez1& opzioni) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE * FROM ") + c.copia, kl::FailOnError);
    if (modo == QLatin1String("Inserisci")) {
        if (tipologiaIn(tipologia, c.tipi)) inserisciMacrovoci(db, c.copia, idAttivita, allieviPrivati(), opzioni);
    } else if (modo == QLatin1String("Modifica")) {
        copiaSalvati(db, c.salvati, c.copia, idAttivita, c.colonne, opzioni);
    }
    transazione.commit();
}

}  // namespace

void PreparaConsuntiviProvvi(qint32 IdAttivita, const QString& tipologia, const QString& modo,
                             const kl::Variant& conteggioContrPrivato, const OpzioniCopieSez1& opzioni) {
    preparaCopia(
        {QStringLiteral("Consuntivi"),
         QStringLiteral("Consuntivi_Provvi"),
         kColonneStatement,
         {"CORSO PRINCIPALE", "INTERVENTO HANDICAP", "CORSO DI PROGETTO", "PROGETTO", "PROGETTOtipo82"}},
        IdAttivita, tipologia, modo, [&] { return codice14(conteggioContrPrivato); }, opzioni);
}

void PreparaRiconosciutiProvvi(qint32 IdAttivita, const QString& tipologia, const QString& modo,
                               const kl::Variant& conteggioContrPrivato, const OpzioniCopieSez1& opzioni) {
    const bool comeConsuntivo = opzioni.riconosciutoComeConsuntivo;
    preparaCopia(
        {QStringLiteral("Riconosciuti"),
         QStringLiteral("Riconosciuti_Provvi"),
         comeConsuntivo ? kColonneStatement : kColonneStatement + QStringLiteral(", Totale_Spesa_EuroOriginale"),
         {"CORSO PRINCIPALE", "INTERVENTO HANDICAP", "CORSO DI PROGETTO", "PROGETTO", "MODULOtipo82",
          "PROGETTOtipo82"}},
        IdAttivita, tipologia, modo,
        [&] { return codice14(conteggioContrPrivato) || (!comeConsuntivo && EsisteSpesaApprovata(IdAttivita, 17, 3)); },
        opzioni);
}

void PreparaValAttOreProvvi(qint32 IdAttivita, const QString& tipologia, const OpzioniCopieSez1& opzioni) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    const QString id = numero(IdAttivita);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE * FROM Val_Att_e_Ore_Provvi"), kl::FailOnError);
    const QString salvati = QStringLiteral(" FROM Val_Att_e_Ore WHERE IdAttivita = ") + id +
                            QStringLiteral(
                                " AND AnnoSolare = 0 AND "
                                "Quadrimestre = 60");
    if (contaRighe(QStringLiteral("SELECT IdAttivita") + salvati) > 0) {
        db.execute(QStringLiteral("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, "
                                  "Cod_Gruppo, Cod_Spesa, Val_Att, Ore) SELECT IdAttivita, 0, 60, Cod_Gruppo, "
                                  "Cod_Spesa, Val_Att, Ore") +
                       salvati,
                   kl::FailOnError);
    } else {
        QString condizione;
        if (tipologiaIn(tipologia, {"CORSO PRINCIPALE", "INTERVENTO HANDICAP", "PROGETTO", "PROGETTOtipo82"}))
            condizione = QStringLiteral(" AND Concorre_Calcolo IS NOT NULL AND Concorre_Calcolo <> 'N'");
        else if (tipologiaIn(tipologia, {"CORSO ACCORPATO", "CORSO DI PROGETTO", "MODULOtipo82"}))
            condizione = QStringLiteral(" AND Concorre_Calcolo = 'S'");
        if (!condizione.isEmpty()) {
            auto voci = snapshotLocale(QStringLiteral("SELECT Cod_Gruppo, Cod_Spesa FROM Qry_Corsi_Spese_Approvate "
                                                      "WHERE IdAttivita = ") +
                                       id + QStringLiteral(" AND Cod_Gruppo <> 17") + condizione);
            for (; !voci->eof(); voci->moveNext()) {
                const qint32 gruppo = kl::CLng(voci->field(u"Cod_Gruppo"));
                const qint32 spesa = kl::CLng(voci->field(u"Cod_Spesa"));
                const kl::Variant ore =
                    gruppo == 15 && spesa == 1
                        ? kl::Variant(CalcolaOreCorsoPadre(IdAttivita, QStringLiteral("KL5500"),
                                                           opzioni.padreVuotoZeroOre ? PadreVuoto::ZeroOre
                                                                                     : PadreVuoto::Termina))
                        : kl::Variant::null();
                db.execute(QStringLiteral("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, "
                                          "Cod_Gruppo, Cod_Spesa, Val_Att, Ore) VALUES (") +
                               id + QStringLiteral(", 0, 60, ") + numero(gruppo) + u',' + numero(spesa) +
                               QStringLiteral(", NULL, ") + valoreSql(ore) + u')',
                           kl::FailOnError);
            }
            if (g_RiaperturaAutomatica) g_RiaperturaAutomatica = false;
        }
        if (opzioni.riaperturaSempreAzzerata) g_RiaperturaAutomatica = false;
    }
    if (opzioni.aziendeCommittenti) {
        db.execute(QStringLiteral("DELETE * FROM AziendeCorsiDichiarazioni_Provvi"), kl::FailOnError);
        CaricaAziendeCorsiDichiarazioniProvvi(IdAttivita);
    }
    transazione.commit();
}

// serves: CalcolaTotaliSpese, CalcolaTotaleSpese
double TotaleSpeseAttivita(qint32 IdAttivita, const QString& sorgente, const QString& valuta, bool tutte) {
    QString campo;
    if (valuta == QLatin1String("L"))
        campo = QStringLiteral("Totale_Spesa");
    else if (valuta == QLatin1String("E"))
        campo = QStringLiteral("Totale_Spesa_Euro");
    else
        return 0;
    auto righe = snapshotLocale(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + sorgente +
                                QStringLiteral(" WHERE IdAttivita = ") + numero(IdAttivita) +
                                (tutte ? QString() : QStringLiteral(" AND Concorre_Calcolo = 'S'")));
    double totale = 0;
    for (; !righe->eof(); righe->moveNext()) {
        const kl::Variant importo = righe->field(0);
        if (!importo.isNull()) totale += kl::CDbl(importo);
    }
    return totale;
}

// The trainees' row is the first by the work copy's key, for reading and writing alike.
const QString kOrdineChiave = QStringLiteral(" ORDER BY IdAttivita, Cod_Gruppo_M, Cod_Spesa_M");

bool TotaliSpesaMancanti(const QString& tabella, qint32 IdAttivita) {
    const QString colonna =
        g_Valuta == QLatin1String("LIRE") ? QStringLiteral("Totale_Spesa") : QStringLiteral("Totale_Spesa_Euro");
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM ") + tabella + QStringLiteral(" WHERE IdAttivita = ") +
                      numero(IdAttivita) + QStringLiteral(" AND ") + colonna + QStringLiteral(" IS NULL")) > 0;
}

int LeggiNumAllievi(const QString& tabella) {
    const kl::Variant valore = primoValoreONull(QStringLiteral("SELECT NumAllievi FROM ") + tabella +
                                                QStringLiteral(" WHERE NumAllievi IS NOT NULL") + kOrdineChiave);
    return valore.isNull() ? 0 : int(kl::CInt(valore));
}

void ScriviNumAllievi(const QString& tabella, qint32 IdAttivita, qint16 allievi, bool soloValorizzati) {
    auto rs = databaseAperto(g_dbKL5500)
                  .openRecordset(QStringLiteral("SELECT NumAllievi FROM ") + tabella +
                                     QStringLiteral(" WHERE IdAttivita = ") + numero(IdAttivita) +
                                     (soloValorizzati ? QStringLiteral(" AND NOT (NumAllievi IS NULL)") : QString()) +
                                     kOrdineChiave,
                                 kl::RecordsetType::Dynaset);
    if (rs->eof()) return;
    const kl::Variant attuale = rs->field(u"NumAllievi");
    if (!attuale.isNull() && kl::CLng(attuale) == allievi) return;
    rs->edit();
    rs->setField(u"NumAllievi", kl::Variant(qint64(allievi)));
    rs->update();
}

bool GruppoMacroPrivato(int Cod_Gruppo_M) { return gruppiMacroPrivati().contains(Cod_Gruppo_M); }

bool VerificaConcorreFonti(qint32 IdAttivita) {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N' WHERE Cod_Gruppo = 43"),
                 kl::FailOnError);
    return AttivitaConFontiPrivate(IdAttivita);
}
