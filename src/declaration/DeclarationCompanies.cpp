#include "declaration/DeclarationCompanies.h"

#include "core/DatabaseHandles.h"
#include "declaration/ClientCompanyWorkTable.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace aziende_dichiarazione {

namespace {

QString id() { return QString::number(g_IdAttivita); }

QString chiave(const QString& tabella, const ChiaveAzienda& a) {
    return tabella + QStringLiteral(".AzIpAddress = ") + sqlTesto(a.AzIpAddress) + QStringLiteral(" AND ") + tabella +
           QStringLiteral(".AzCodice = ") + QString::number(a.AzCodice) + QStringLiteral(" AND ") + tabella +
           QStringLiteral(".AzCompSubCodice = ") + QString::number(a.AzCompSubCodice);
}

// A statement run without the fail-on-error option: a failure does not stop
// the window, and its detail goes to the log.
void eseguiSenzaFallire(const QString& sql, const QString& contesto) {
    try {
        databaseAperto(g_dbKL5500).execute(sql);
    } catch (const kl::AppError& e) {
        kl::logError(e, contesto);
    }
}

QString testoCampo(const kl::Variant& valore) { return CampoInStringa(valore, QStringLiteral("str")); }

}  // namespace

Modo ModoCorrente() {
    return g_Provenienza == QLatin1String("DICHIARAZIONECOSTI") ? Modo::Dichiarazione : Modo::Rideterminato;
}

QString FiltroPeriodo(Modo modo) {
    if (modo == Modo::Dichiarazione)
        return QStringLiteral("AnnoSolare = ") + sqlTesto(g_AnnoSolare) + QStringLiteral(" AND Quadrimestre = ") +
               QString::number(g_QuadrimestreNum);
    return QStringLiteral("AnnoSolare = '0' AND Quadrimestre = 60");
}

QString SorgenteAziende() {
    return QStringLiteral(
        "SELECT AzGruppoOperatore, AzCodOperatore, [AziendeCorsi.AzCompSubCodice] AS Comp, AzCompDenominazione, "
        "NumAllievi, AzIpAddress, AzCodice, [AziendeCorsi.AzCompSubCodice] AS ChiaveSubCodice FROM "
        "QryAziendeCorsiDichiarazioni_Provvi");
}

QString SorgenteDettaglioAziende() {
    return QStringLiteral(
        "SELECT AzGruppoOperatore, AzCodOperatore, [AziendeCorsi.AzCompSubCodice] AS Comp, AzCompDenominazione, "
        "NumAllievi, ContribPubblico, ContribPrivato, PercMinPrivato, CostoTotale, AzIpAddress, AzCodice, "
        "[AziendeCorsi.AzCompSubCodice] AS ChiaveSubCodice FROM QryAziendeCorsiDichiarazioni_Provvi");
}

void AzzeraAllieviNonIndicati() {
    eseguiSenzaFallire(QStringLiteral(
                           "UPDATE AziendeCorsiDichiarazioni_Provvi SET NumAllievi = 0 WHERE NumAllievi IS NULL"),
                       QStringLiteral("DichiarazioneCostiAziAll.Form_Load"));
}

void CompilaAllieviIstruttoria(Modo modo) {
    eseguiSenzaFallire(QStringLiteral(
                           "UPDATE AziendeCorsiDichiarazioni_Provvi INNER JOIN AziendeCorsi ON "
                           "(AziendeCorsiDichiarazioni_Provvi.IdAttivita = AziendeCorsi.IdAttivita) AND "
                           "(AziendeCorsiDichiarazioni_Provvi.AzIpAddress = AziendeCorsi.AzIpAddress) AND "
                           "(AziendeCorsiDichiarazioni_Provvi.AzCodice = AziendeCorsi.AzCodice) AND "
                           "(AziendeCorsiDichiarazioni_Provvi.AzCompSubCodice = AziendeCorsi.AzCompSubCodice) SET "
                           "AziendeCorsiDichiarazioni_Provvi.NumAllievi = AziendeCorsi.NumAllievi WHERE "
                           "AziendeCorsi.StatoAvanzamento = 18 AND AziendeCorsiDichiarazioni_Provvi.IdAttivita = ") +
                           id() + QStringLiteral(" AND AziendeCorsiDichiarazioni_Provvi.") +
                           FiltroPeriodo(modo).replace(QStringLiteral(" AND Quadrimestre"),
                                                       QStringLiteral(
                                                           " AND AziendeCorsiDichiarazioni_Provvi.Quadrimestre")),
                       QStringLiteral("DichiarazioneCostiAziAll.cmdCompAutoAll_Click"));
}

void CaricaAziendeCorsi60Provvi() {
    databaseAperto(g_dbKL5500);
    CreaAziendeCorsi60Provvi(g_IdAttivita, OrdineAziende::Operatore);
}

double LeggiCoeffQuotaPri(qint32 IdAttivita, const QString& AzGruppoOperatore, qint32 AzCodOperatore,
                          qint32 AzCompSubCodice) {
    const auto rs =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral("SELECT CoeffQuotaPri FROM AziendeCorsi WHERE StatoAvanzamento = 18 AND "
                                      "IdAttivita = ") +
                           QString::number(IdAttivita) + QStringLiteral(" AND AzGruppoOperatore = ") +
                           sqlTesto(AzGruppoOperatore) + QStringLiteral(" AND AzCodOperatore = ") +
                           QString::number(AzCodOperatore) + QStringLiteral(" AND AzCompSubCodice = ") +
                           QString::number(AzCompSubCodice));
    const double coefficiente = rs->eof() ? 0 : CampoInNumero(rs->field(0));
    rs->close();
    return coefficiente;
}

namespace {

std::unique_ptr<kl::Recordset> rigaCopia(Modo modo, const ChiaveAzienda& azienda, kl::RecordsetType tipo) {
    return databaseAperto(g_dbKL5500)
        .openRecordset(QStringLiteral("SELECT * FROM AziendeCorsiDichiarazioni_Provvi WHERE IdAttivita = ") + id() +
                           QStringLiteral(" AND ") + FiltroPeriodo(modo) + QStringLiteral(" AND ") +
                           chiave(QStringLiteral("AziendeCorsiDichiarazioni_Provvi"), azienda),
                       tipo);
}

}  // namespace

kl::Variant LeggiNumAllievi(Modo modo, const ChiaveAzienda& azienda) {
    const auto rs = rigaCopia(modo, azienda, kl::RecordsetType::Snapshot);
    const kl::Variant numero = rs->field("NumAllievi");
    rs->close();
    return numero;
}

void ScriviNumAllievi(Modo modo, const ChiaveAzienda& azienda, const kl::Variant& numero) {
    const auto rs = rigaCopia(modo, azienda, kl::RecordsetType::Dynaset);
    rs->edit();
    rs->setField("NumAllievi", numero);
    rs->update();
    rs->close();
}

std::optional<Azienda60> LeggiAzienda60(const ChiaveAzienda& azienda) {
    const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT * FROM AziendeCorsi60_Provvi WHERE ") +
                                                   chiave(QStringLiteral("AziendeCorsi60_Provvi"), azienda));
    if (rs->eof()) return std::nullopt;
    Azienda60 a{testoCampo(rs->field("AzGruppoOperatore")),
                testoCampo(rs->field("AzCodOperatore")),
                testoCampo(rs->field("AzCompSubCodice")),
                testoCampo(rs->field("AzCompDenominazione")),
                rs->field("PercMinPrivato"),
                rs->field("NotePercMin")};
    rs->close();
    return a;
}

AziendaIstruttoria LeggiAziendaIstruttoria(const ChiaveAzienda& azienda) {
    const auto rs =
        snapshotAperto(g_dbKL5500, QStringLiteral("SELECT PercMinPrivato, Dimensioni FROM AziendeCorsi "
                                                  "WHERE StatoAvanzamento = 18 AND AziendeCorsi.IdAttivita = ") +
                                       id() + QStringLiteral(" AND ") +
                                       chiave(QStringLiteral("AziendeCorsi"), azienda));
    AziendaIstruttoria a;
    if (!rs->eof()) a = {testoCampo(rs->field(0)), testoCampo(rs->field(1))};
    rs->close();
    return a;
}

CodiciAttivita LeggiCodiciAttivita() {
    const auto rs =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral(
                           "SELECT CodAsse, CodMisura, CodAzione, CodPercorso FROM Corsi WHERE IdAttivita = ") +
                           id());
    CodiciAttivita c;
    if (!rs->eof())
        c = {testoCampo(rs->field(0)), testoCampo(rs->field(1)), testoCampo(rs->field(2)), testoCampo(rs->field(3))};
    rs->close();
    return c;
}

void ScriviPercMin60(const ChiaveAzienda& azienda, const kl::Variant& percentuale, const QString& nota) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    const QString valori = QStringLiteral(" SET PercMinPrivato = ") +
                           (percentuale.isNull() ? QStringLiteral("Null") : sqlNumero(kl::CDbl(percentuale))) +
                           QStringLiteral(", NotePercMin = ") + sqlTesto(nota);
    db.execute(QStringLiteral("UPDATE AziendeCorsi60_Provvi") + valori + QStringLiteral(" WHERE ") +
                   chiave(QStringLiteral("AziendeCorsi60_Provvi"), azienda),
               kl::FailOnError);
    db.execute(QStringLiteral("UPDATE AziendeCorsi") + valori +
                   QStringLiteral(" WHERE StatoAvanzamento = 60 AND AziendeCorsi.IdAttivita = ") + id() +
                   QStringLiteral(" AND ") + chiave(QStringLiteral("AziendeCorsi"), azienda),
               kl::FailOnError);
    transazione.commit();
}

}  // namespace aziende_dichiarazione
