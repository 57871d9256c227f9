#include "declaration/ReceiptsOffice.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "declaration/PeriodRow.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace dichiarazione {

namespace {

QString testoCampo(const kl::Variant& valore) { return CampoInStringa(valore, QStringLiteral("str")); }

SedeGiustificativi sedeDi(const kl::Recordset& rs) {
    SedeGiustificativi s;
    s.IndirSedeGiust = testoCampo(rs.field("IndirSedeGiust"));
    s.Denominazione = testoCampo(rs.field("Denominazione"));
    s.Prov = testoCampo(rs.field("Prov"));
    s.CodComSedeGiust = testoCampo(rs.field("CodComSedeGiust"));
    s.CAPSedeGiust = testoCampo(rs.field("CAPSedeGiust"));
    s.TelSedeGiust = testoCampo(rs.field("TelSedeGiust"));
    return s;
}

enum class Riga { Prima, Ultima };

std::optional<SedeGiustificativi> sedeDaQuery(const QString& filtro, Riga riga) {
    QString sql = QStringLiteral("SELECT * FROM Qry_Spese_Sostenute_SEDEGIUST");
    if (!filtro.isEmpty()) sql += QStringLiteral(" WHERE ") + filtro;
    const auto rs = snapshotAperto(g_dbKL5500, sql);
    if (rs->eof()) return std::nullopt;
    if (riga == Riga::Ultima) rs->moveLast();
    SedeGiustificativi sede = sedeDi(*rs);
    rs->close();
    return sede;
}

QString periodo() {
    return QStringLiteral("AnnoSolare = ") + QString::number(g_AnnoSolare.toInt()) +
           QStringLiteral(" AND Quadrimestre = ") + QString::number(g_QuadrimestreNum);
}

QString pratica() {
    return QStringLiteral("GrupOpe = ") + sqlTesto(g_GrupOpe) + QStringLiteral(" AND Operatore = ") +
           QString::number(g_Operatore) + QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest) +
           QStringLiteral(" AND NumPratica = ") + sqlTesto(g_NumPratica);
}

QString attivita() { return QStringLiteral("IdAttivita = ") + QString::number(g_IdAttivita); }

}  // namespace

std::optional<SedeGiustificativi> SedeGiustPredefinita() {
    if (g_RiaperturaAutomatica) return std::nullopt;
    const QString conComune = QStringLiteral(" AND Denominazione IS NOT NULL");
    if (auto sede = sedeDaQuery(periodo() + QStringLiteral(" AND ") + pratica() + conComune, Riga::Ultima)) return sede;
    if (auto sede = sedeDaQuery(pratica() + conComune, Riga::Ultima)) return sede;
    return sedeDaQuery(QStringLiteral("Denominazione IS NOT NULL"), Riga::Ultima);
}

SedeDichiarazione SedeGiustDichiarazione() {
    if (auto sede = sedeDaQuery(attivita() + QStringLiteral(" AND ") + periodo(), Riga::Prima)) return {sede, false};
    if (auto sede = sedeDaQuery(QStringLiteral("IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                                    sqlTesto(g_NumPratica) + QLatin1Char(')'),
                                Riga::Prima))
        return {sede, true};
    return {sedeDaQuery(QString(), Riga::Ultima), false};
}

void SalvaSedeGiustificativi(const SedeGiustificativi& sede) {
    const auto rs = RigaPeriodoDaScrivere(QStringLiteral("Spese_Sostenute_SEDEGIUST"));
    rs->setField("CodComSedeGiust", sede.CodComSedeGiust);
    rs->setField("CAPSedeGiust", sede.CAPSedeGiust);
    rs->setField("IndirSedeGiust", sede.IndirSedeGiust);
    rs->setField("PrefSedeGiust", QString());
    rs->setField("TelSedeGiust", sede.TelSedeGiust);
    rs->update();
    rs->close();
}

std::optional<ComuneTrovato> CercaComuneDenominazione(const QString& nome) {
    const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT CodComune, Prov, Cap FROM Comuni WHERE "
                                                              "Denominazione = ") +
                                                   sqlTesto(nome.trimmed()));
    if (rs->eof()) return std::nullopt;
    ComuneTrovato c{testoCampo(rs->field("CodComune")), testoCampo(rs->field("Prov")), testoCampo(rs->field("Cap"))};
    rs->close();
    return c;
}

void ScriviAllieviValAtt(const QString& testoAllievi, const std::function<void()>& scritta) {
    if (!kl::IsNumeric(kl::Variant(testoAllievi))) return;
    const qint32 allievi = kl::CLng(kl::Variant(testoAllievi));
    kl::Database& db = databaseAperto(g_dbKL5500);
    for (int gruppo : {15, 16}) {
        const auto rs =
            db.openRecordset(QStringLiteral("SELECT * FROM Val_Att_e_Ore_Provvi WHERE ") + attivita() +
                                 QStringLiteral(" AND ") + periodo() + QStringLiteral(" AND Cod_Gruppo = ") +
                                 QString::number(gruppo) + QStringLiteral(" AND Cod_Spesa = 1"),
                             kl::RecordsetType::Dynaset);
        if (!rs->eof()) {
            rs->edit();
            rs->setField("Val_Att", allievi);
            rs->update();
            if (scritta) scritta();
        }
        rs->close();
    }
}

SpeseSostenute LeggiSpeseSostenute() {
    const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Allievi_Maschi, Importo, Euro FROM "
                                                              "Spese_Sostenute WHERE ") +
                                                   attivita() + QStringLiteral(" AND ") + periodo());
    SpeseSostenute s{testoCampo(rs->field("Allievi_Maschi")), rs->field("Importo"), rs->field("Euro")};
    rs->close();
    return s;
}

}  // namespace dichiarazione
