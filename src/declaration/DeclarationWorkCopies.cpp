#include "declaration/DeclarationWorkCopies.h"

#include "consuntivo/ParentCourseHours.h"
#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "declaration/DeclarationLookups.h"
#include "maintenance/ExistenceChecks.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace dichiarazione {

namespace {

const QString kPrincipale = QStringLiteral("CORSO PRINCIPALE");
const QString kAccorpato = QStringLiteral("CORSO ACCORPATO");
const QString kCorsoProgetto = QStringLiteral("CORSO DI PROGETTO");
const QString kIntervento = QStringLiteral("INTERVENTO HANDICAP");
const QString kProgetto = QStringLiteral("PROGETTOtipo82");
const QString kModulo = QStringLiteral("MODULOtipo82");

QString id() { return QString::number(g_IdAttivita); }

// Items that count for the calculation or are unmarked, or only those
// that count.
QString filtroApprovate(bool ancheNonMarcate) {
    return QStringLiteral("SELECT * FROM Qry_Corsi_Spese_Approvate WHERE IdAttivita = ") + id() +
           (ancheNonMarcate ? QStringLiteral(" AND (Concorre_Calcolo <> 'N' OR Concorre_Calcolo IS NULL)")
                            : QStringLiteral(" AND Concorre_Calcolo = 'S'"));
}

QString periodoNumerico() {
    return QStringLiteral(" AND AnnoSolare = ") + QString::number(g_AnnoSolare.toInt()) +
           QStringLiteral(" AND Quadrimestre = ") + QString::number(g_QuadrimestreNum);
}

void inserisci(kl::Database& db) {
    const bool ancheNonMarcate = g_TipologiaCorso == kPrincipale || g_TipologiaCorso == kIntervento;
    const auto voci = db.openRecordset(filtroApprovate(ancheNonMarcate), kl::RecordsetType::Snapshot);
    const auto righe = db.openRecordset(QStringLiteral("Val_Att_e_Ore_Provvi"), kl::RecordsetType::Dynaset);
    for (; !voci->eof(); voci->moveNext()) {
        const kl::Variant gruppo = voci->field("Cod_Gruppo");
        const kl::Variant spesa = voci->field("Cod_Spesa");
        righe->addNew();
        righe->setField("IdAttivita", voci->field("IdAttivita"));
        righe->setField("AnnoSolare", g_AnnoSolare);
        righe->setField("Quadrimestre", kl::Variant::fromByte(g_QuadrimestreNum));
        righe->setField("Cod_Gruppo", gruppo);
        righe->setField("Cod_Spesa", spesa);
        // Only an intervention has a parent course whose hours item 15-1
        // takes; the other kinds leave it to the user.
        if (CampoInNumero(gruppo) == 15 && CampoInNumero(spesa) == 1 && g_TipologiaCorso == kIntervento)
            righe->setField("Ore", CalcolaOreCorsoPadre(static_cast<qint32>(CampoInNumero(voci->field("IdAttivita")))));
        righe->update();
    }
    voci->close();
    righe->close();
    g_RiaperturaAutomatica = false;

    const auto aziende =
        db.openRecordset(QStringLiteral("SELECT IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice FROM AziendeCorsi "
                                        "WHERE IdAttivita = ") +
                             id() + QStringLiteral(" AND StatoAvanzamento = 18"),
                         kl::RecordsetType::Snapshot);
    const auto dichiarate =
        db.openRecordset(QStringLiteral("AziendeCorsiDichiarazioni_Provvi"), kl::RecordsetType::Dynaset);
    for (; !aziende->eof(); aziende->moveNext()) {
        dichiarate->addNew();
        for (const char* campo : {"IdAttivita", "AzIpAddress", "AzCodice", "AzCompSubCodice"})
            dichiarate->setField(campo, aziende->field(campo));
        dichiarate->setField("AnnoSolare", g_AnnoSolare);
        dichiarate->setField("Quadrimestre", kl::Variant::fromByte(g_QuadrimestreNum));
        dichiarate->setField("NumAllievi", 0);
        dichiarate->update();
    }
    aziende->close();
    dichiarate->close();
}

void copia(kl::Database& db, const QString& origine, const QString& filtro, const QString& destinazione) {
    const auto da = db.openRecordset(QStringLiteral("SELECT * FROM ") + origine +
                                         QStringLiteral(" WHERE IdAttivita = ") + id() + filtro,
                                     kl::RecordsetType::Snapshot);
    const auto a = db.openRecordset(destinazione, kl::RecordsetType::Dynaset);
    for (; !da->eof(); da->moveNext()) {
        a->addNew();
        for (int i = 0; i < da->fieldCount(); ++i) a->setField(da->fieldName(i), da->field(i));
        a->update();
    }
    da->close();
    a->close();
}

}  // namespace

bool TipologiaGestita(const QString& tipologia) {
    for (const QString& nota : {kPrincipale, kAccorpato, kCorsoProgetto, kIntervento, kProgetto, kModulo})
        if (tipologia == nota) return true;
    return false;
}

QString SorgenteSpeseApprovate(const QString& tipologia) {
    const QString ordine = QStringLiteral(" ORDER BY Cod_Gruppo, Cod_Spesa");
    if (tipologia == kPrincipale || tipologia == kIntervento || tipologia == kProgetto)
        return filtroApprovate(true) + ordine;
    if (tipologia == kAccorpato || tipologia == kCorsoProgetto || tipologia == kModulo)
        return filtroApprovate(false) + ordine;
    return QString();
}

double SommaSpeseApprovate(const QString& sorgente, const QString& tipo) {
    const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Totale_Spesa, TotEuro FROM ") + sorgente +
                                                   QStringLiteral(" WHERE IdAttivita=") + id() +
                                                   QStringLiteral(" AND Concorre_Calcolo='S' "));
    const int colonna = tipo == QLatin1String("L") ? 0 : 1;
    double totale = 0;
    for (; !rs->eof(); rs->moveNext()) totale += CampoInNumero(rs->field(colonna));
    rs->close();
    return totale;
}

double SommaApprovatoSenzaFonti() {
    const auto rs =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral(
                           "SELECT Sum(Corsi_Spese_Approvate.TotEuro) AS Somma FROM Corsi_Spese_Approvate INNER JOIN "
                           "Centri_di_Costo ON Corsi_Spese_Approvate.Cod_Gruppo = Centri_di_Costo.Cod_Gruppo WHERE "
                           "Corsi_Spese_Approvate.IdAttivita = ") +
                           id() +
                           QStringLiteral(
                               " AND Centri_di_Costo.Concorre_Calcolo = 'S' AND Centri_di_Costo.Concorre_Fonti = 'N'"));
    const double somma = CampoInNumero(rs->field("Somma"));
    rs->close();
    return somma;
}

void CaricaTabelleProvvi(const QString& modo) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE FROM Val_Att_e_Ore_Provvi"), kl::FailOnError);
    db.execute(QStringLiteral("DELETE FROM AziendeCorsiDichiarazioni_Provvi"), kl::FailOnError);
    if (modo == QLatin1String("Inserisci")) {
        inserisci(db);
    } else if (modo == QLatin1String("Modifica")) {
        copia(db, QStringLiteral("Val_Att_e_Ore"), periodoNumerico(), QStringLiteral("Val_Att_e_Ore_Provvi"));
        copia(db, QStringLiteral("AziendeCorsiDichiarazioni"),
              QStringLiteral(" AND AnnoSolare = '") + g_AnnoSolare + QStringLiteral("' AND Quadrimestre = ") +
                  QString::number(g_QuadrimestreNum),
              QStringLiteral("AziendeCorsiDichiarazioni_Provvi"));
    }
    transazione.commit();
}

void AzzeraValAttOreProgetto() {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 0, Ore = 0 WHERE IdAttivita = ") + id() +
                     periodoNumerico(),
                 kl::FailOnError);
}

QString SorgenteValAttOre() {
    return QStringLiteral("SELECT * FROM Qry_Val_Att_e_Ore_Provvi WHERE IdAttivita = ") + id() +
           QStringLiteral(" AND AnnoSolare = ") + QString::number(g_AnnoSolare.toInt()) +
           QStringLiteral(" AND Quadrimestre = ") + QString::number(g_QuadrimestreNum) +
           QStringLiteral(" ORDER BY Cod_Gruppo, Cod_Spesa");
}

void SvuotaCopieLavoro() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    db.execute(QStringLiteral("DELETE FROM Val_Att_e_Ore_Provvi"), kl::FailOnError);
    db.execute(QStringLiteral("DELETE FROM AziendeCorsiDichiarazioni_Provvi"), kl::FailOnError);
    // The maturato work table is made by the first maturato computation;
    // until then there is nothing to empty.
    if (EsisteCampoTabella(QStringLiteral("*"), QStringLiteral("TabGrdMaturatoQR_Provvi")))
        db.execute(QStringLiteral("DELETE FROM TabGrdMaturatoQR_Provvi"), kl::FailOnError);
}

}  // namespace dichiarazione
