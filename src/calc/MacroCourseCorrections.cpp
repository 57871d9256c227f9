#include "calc/MacroCourseCorrections.h"

#include "core/ActivityLookups.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QList>
#include <QPair>

#include <optional>

namespace macro39_detail {

void eseguiMacro(const QString& sql) { databaseAperto(g_dbKL5500).execute(sql, kl::FailOnError); }

QString perAttivita(qint32 id) { return QStringLiteral(" WHERE IdAttivita = ") + QString::number(id); }

// The macro-course's own row: its dossier, directive and year, flags.
struct Macrocorso {
    QString numPratica;
    quint8 codDiret = 0;
    QString annGest;
    kl::Variant rendicontato;
    kl::Variant certificato;
    bool soppresso = false;
};

std::optional<Macrocorso> leggiMacrocorso(qint32 id) {
    const auto rs =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral(
                           "SELECT NumPratica, CodDiret, AnnGest, Rendicontato, Certificato, CausaleSoppressione FROM "
                           "Corsi WHERE TipoAttivita = 'M' AND IdAttivita = ") +
                           QString::number(id));
    if (rs->eof()) return std::nullopt;
    Macrocorso m;
    m.numPratica = kl::CStr(rs->field("NumPratica"));
    m.codDiret = static_cast<quint8>(kl::CLng(rs->field("CodDiret")));
    m.annGest = kl::CStr(rs->field("AnnGest"));
    m.rendicontato = rs->field("Rendicontato");
    m.certificato = rs->field("Certificato");
    m.soppresso = !rs->field("CausaleSoppressione").isNull();
    rs->close();
    return m;
}

bool testoVuoto(const kl::Variant& v) { return !v.isNull() && kl::CStr(v).isEmpty(); }

// Distinct macro-items of the directive's chart matching the approved items
// the `approvate` condition selects from Qry_Corsi_Spese_Approvate.
QList<QPair<int, int>> macrovoci(const Macrocorso& m, const QString& approvate) {
    const auto rs =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral("SELECT DISTINCT CdC_Ms.Cod_Gruppo_M, CdC_Ms.Cod_Spesa_M FROM CdC_Ms INNER JOIN "
                                      "Qry_Corsi_Spese_Approvate AS Q ON (CdC_Ms.Cod_Gruppo = Q.Cod_Gruppo AND "
                                      "CdC_Ms.Cod_Spesa = Q.Cod_Spesa) WHERE CdC_Ms.CodDiret = ") +
                           QString::number(m.codDiret) + QStringLiteral(" AND CdC_Ms.AnnGest = ") +
                           sqlTesto(m.annGest) + QStringLiteral(" AND ") + approvate);
    QList<QPair<int, int>> elenco;
    while (!rs->eof()) {
        elenco.append({kl::CLng(rs->field(0)), kl::CLng(rs->field(1))});
        rs->moveNext();
    }
    rs->close();
    return elenco;
}

QList<qint32> macrocorsiSenza(const QString& tabella) {
    const auto rs = snapshotAperto(
        g_dbKL5500,
        QStringLiteral("SELECT DISTINCT CodDiret, AnnGest, NumPratica, IdMacrocorso FROM Corsi WHERE CodDiret = 39 AND "
                       "AnnGest = '2004' AND TipoAttivita = 'C' AND IdMacrocorso IS NOT NULL AND IdAttivita IN "
                       "(SELECT IdAttivita FROM %1) AND IdMacrocorso NOT IN (SELECT IdAttivita FROM %1) ORDER BY "
                       "CodDiret, AnnGest, NumPratica, IdMacrocorso")
            .arg(tabella));
    QList<qint32> elenco;
    while (!rs->eof()) {
        elenco.append(kl::CLng(rs->field("IdMacrocorso")));
        rs->moveNext();
    }
    rs->close();
    return elenco;
}

}  // namespace macro39_detail

using namespace macro39_detail;

bool EsisteSpesa19_1() {
    const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Count(*) AS NumRec FROM Centri_di_Costo_Spese "
                                                              "WHERE Cod_Gruppo = 19 AND Cod_Spesa = 1"));
    const double conta = rs->field(0).numberValue();
    rs->close();
    return conta > 0;
}

void CreaValAttSpesa19_1() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    const auto attivita =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral(
                           "SELECT DISTINCT IdAttivita FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 19 AND "
                           "Cod_Spesa = 1 AND StatoAvanzamentoSpesa = 18 AND IdAttivita IN (SELECT IdAttivita "
                           "FROM Spese_Sostenute) AND IdAttivita NOT IN (SELECT IdAttivita FROM Val_Att_e_Ore "
                           "WHERE Cod_Gruppo = 19 AND Cod_Spesa = 1)"));
    while (!attivita->eof()) {
        const qint32 id = kl::CLng(attivita->field(0));
        eseguiMacro(
            QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                           "Cod_Spesa, Val_Att, Ore) SELECT DISTINCT IdAttivita, AnnoSolare, Quadrimestre, 19, 1, "
                           "0, 0 FROM Spese_Sostenute") +
            perAttivita(id));
        attivita->moveNext();
    }
    attivita->close();
    transazione.commit();
}

namespace macro39_detail {

void rendicontatoMacrocorso(qint32 IdMacrocorso) {
    const auto m = leggiMacrocorso(IdMacrocorso);
    if (!m || !testoVuoto(m->rendicontato)) return;
    const qint32 principale = LeggiIdCorsoPrincipale(IdMacrocorso);
    const QString dove = perAttivita(IdMacrocorso);
    eseguiMacro(QStringLiteral("DELETE * FROM Consuntivi") + dove);
    eseguiMacro(QStringLiteral("DELETE * FROM TblMaturati") + dove);
    if (!m->soppresso) {
        eseguiMacro(QStringLiteral("UPDATE Corsi SET Rendicontato = 'S', RendOre = 0, RendOreTeoria = 0, "
                                   "RendOrePratica = 0, RendOreStage = 0, RendAllM = 0, RendAllF = 0, "
                                   "RendicontoTrasmesso = False") +
                    dove);
        for (const auto& [gruppo, spesa] :
             macrovoci(*m, QStringLiteral("Q.IdAttivita = ") + QString::number(IdMacrocorso))) {
            eseguiMacro(
                QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                               "Totale_Spesa, Totale_Spesa_Euro) VALUES (%1, %2, %3, %4, 0, 0)")
                    .arg(IdMacrocorso)
                    .arg(gruppo)
                    .arg(spesa)
                    .arg(principale));
            eseguiMacro(QStringLiteral("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) "
                                       "VALUES (%1, %2, %3, 0)")
                            .arg(IdMacrocorso)
                            .arg(gruppo)
                            .arg(spesa));
        }
        return;
    }
    eseguiMacro(QStringLiteral("UPDATE Corsi SET Rendicontato = 'N', RendOre = Null, RendOreTeoria = Null, "
                               "RendOrePratica = Null, RendOreStage = Null, RendAllM = Null, RendAllF = Null, "
                               "RendicontoTrasmesso = False") +
                dove);
    if (!PraticaGestisceCommittenti(m->codDiret, static_cast<int>(kl::Val(m->annGest)), m->numPratica)) return;
    eseguiMacro(QStringLiteral("UPDATE Corsi SET CommittentiGestiti = 'S', CommittentiGestitiRicon = 'S'") + dove);
    eseguiMacro(QStringLiteral("UPDATE AziendeCorsi SET NumAllievi = Null") + dove +
                QStringLiteral(" AND (StatoAvanzamento = 40 OR StatoAvanzamento = 60)"));
    for (const char* tabella : {"TblMaturatiAziende", "ConsuntiviAttivita", "ConsuntiviAzienda", "RiconosciutiAttivita",
                                "RiconosciutiAzienda"})
        eseguiMacro(QStringLiteral("DELETE * FROM ") + QLatin1String(tabella) + dove);
}

void certificatoMacrocorso(qint32 IdMacrocorso) {
    const auto m = leggiMacrocorso(IdMacrocorso);
    if (!m || !testoVuoto(m->certificato)) return;
    const qint32 principale = LeggiIdCorsoPrincipale(IdMacrocorso);
    const QString dove = perAttivita(IdMacrocorso);
    eseguiMacro(QStringLiteral("DELETE * FROM Riconosciuti") + dove);
    if (!m->soppresso) {
        eseguiMacro(QStringLiteral("UPDATE Corsi SET Certificato = 'S', RiconOre = 0, RiconOreTeoria = 0, "
                                   "RiconOrePratica = 0, RiconOreStage = 0, RiconAllM = 0, RiconAllF = 0, "
                                   "RendicontoTrasmesso = False") +
                    dove);
        const QString approvate = QStringLiteral(
            "Q.IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE TipoAttivita = 'C') AND "
            "Q.Concorre_Calcolo IS NOT NULL AND Q.Concorre_Calcolo <> 'N'");
        for (const auto& [gruppo, spesa] : macrovoci(*m, approvate))
            eseguiMacro(
                QStringLiteral("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, "
                               "IdCorsoPrincipale, Totale_Spesa, Totale_Spesa_Euro) VALUES (%1, %2, %3, %4, 0, 0)")
                    .arg(IdMacrocorso)
                    .arg(gruppo)
                    .arg(spesa)
                    .arg(principale));
        return;
    }
    eseguiMacro(QStringLiteral("UPDATE Corsi SET Certificato = 'S', RiconOre = Null, RiconOreTeoria = Null, "
                               "RiconOrePratica = Null, RiconOreStage = Null, RiconAllM = Null, RiconAllF = Null, "
                               "RendicontoTrasmesso = False") +
                dove);
    eseguiMacro(QStringLiteral("DELETE * FROM TblMaturati") + dove);
}

}  // namespace macro39_detail

// Each side deletes rows and writes new ones: one transaction, so a failure
// half-way leaves the macro-course as it was.
void ImpostaRendicontatoMacrocorso(qint32 IdMacrocorso) {
    kl::Transaction transazione(databaseAperto(g_dbKL5500));
    rendicontatoMacrocorso(IdMacrocorso);
    transazione.commit();
}

void ImpostaCertificatoMacrocorso(qint32 IdMacrocorso) {
    kl::Transaction transazione(databaseAperto(g_dbKL5500));
    certificatoMacrocorso(IdMacrocorso);
    transazione.commit();
}

void CorreggiMacrocorsiDirettiva39() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    eseguiMacro(
        QStringLiteral("UPDATE Corsi SET Rendicontato = '', Certificato = '', CausaleSoppressione = Null, "
                       "DataSoppressione = Null WHERE CodDiret = 39 AND AnnGest = '2004' AND TipoAttivita = 'M' "
                       "AND CausaleSoppressione = 13"));
    for (const qint32 m : macrocorsiSenza(QStringLiteral("Consuntivi"))) ImpostaRendicontatoMacrocorso(m);
    for (const qint32 m : macrocorsiSenza(QStringLiteral("Riconosciuti"))) ImpostaCertificatoMacrocorso(m);
    transazione.commit();
}
