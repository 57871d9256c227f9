// The stored-query steps of the client-company model: created when missing
// (also before their tables exist), never rewritten except by the
// correction, looked up by exact name; a failure shows the step's message
// and reports false without stopping anything.

#include "InstalledDatabase.h"

#include "platform/db/Database.h"
#include "schema/companies/ClientCompanyQueries.h"
#include "schema/companies/ClientCompanySteps.h"
#include "schema/companies/MacroItemQueries.h"
#include "schema/companies/MaturatoSteps.h"

#include <QStringList>

namespace {

class StoredQuerySteps : public InstalledDatabase {
protected:
    QString sqlOf(const QString& query) { return db().queryDefs()[query]->sql(); }
    // Rows of a select as "a|b|c" lines, in the order given.
    QStringList rows(const QString& sql) {
        QStringList out;
        auto rs = db().openRecordset(sql, kl::RecordsetType::Snapshot);
        while (!rs->eof()) {
            QStringList cells;
            for (int i = 0; i < rs->fieldCount(); ++i) {
                const kl::Variant v = rs->field(i);
                cells << (v.isNull()     ? QStringLiteral("Null")
                          : v.isString() ? v.stringValue()
                                         : QString::number(v.numberValue()));
            }
            out << cells.join('|');
            rs->moveNext();
        }
        return out;
    }
    QStringList columns(const QString& source) {
        QStringList names;
        auto rs = db().openRecordset(source, kl::RecordsetType::Snapshot);
        for (int i = 0; i < rs->fieldCount(); ++i) names << rs->fieldName(i);
        return names;
    }
    void addCompanyRow(int idAttivita, const QString& ip, int codice, int site, int stage, const QString& name) {
        ASSERT_EQ(execute(QStringLiteral("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, "
                                         "AzCodice, AzGruppoOperatore, AzCodOperatore, AzCompSubCodice, "
                                         "AzCompDenominazione, StatoAvanzamento, PercMinPrivato) VALUES "
                                         "(%1, '2009/1', '2009', '%2', %3, 'B', 55, %4, '%5', %6, 20)")
                              .arg(idAttivita)
                              .arg(ip)
                              .arg(codice)
                              .arg(site)
                              .arg(name)
                              .arg(stage)),
                  0);
    }
};

TEST_F(StoredQuerySteps, MacroItemQueriesAreCreatedBeforeTheirTablesAndReadThemOnceTheyExist) {
    EXPECT_TRUE(Crea_QryMacrovociAttivita());
    EXPECT_TRUE(Crea_QryMacrovociAziende());
    EXPECT_EQ(sqlOf("QryMacrovociAttivita"),
              "SELECT TblMaturatiAttivita.IdAttivita, TblMaturatiAttivita.Cod_Gruppo_M, "
              "TblMaturatiAttivita.Cod_Spesa_M, Centri_di_Costo_Spese.Descrizione, "
              "Centri_di_Costo_Spese.Descr_Breve, TblMaturatiAttivita.Tot_Spesa  FROM TblMaturatiAttivita "
              "INNER JOIN Centri_di_Costo_Spese ON (TblMaturatiAttivita.Cod_Spesa_M = Centri_di_Costo_Spese.Cod_Spesa) "
              "AND (TblMaturatiAttivita.Cod_Gruppo_M = Centri_di_Costo_Spese.Cod_Gruppo);");

    Crea_TblMaturatiAttivita();
    Crea_TblMaturatiAziende();
    ASSERT_EQ(execute("INSERT INTO Centri_di_Costo_Spese (Cod_Gruppo, Cod_Spesa, Descrizione, Descr_Breve) "
                      "VALUES (2, 5, 'Docenza', 'DOC')"),
              0);
    for (const char* table : {"TblMaturatiAttivita", "TblMaturatiAziende"}) {
        ASSERT_EQ(execute(QStringLiteral("INSERT INTO %1 VALUES (7, 2, 5, 120.5)").arg(table)), 0);
        // A macro-item without its cost centre is left out by the inner join.
        ASSERT_EQ(execute(QStringLiteral("INSERT INTO %1 VALUES (7, 9, 9, 1)").arg(table)), 0);
    }
    for (const char* query : {"QryMacrovociAttivita", "QryMacrovociAziende"}) {
        SCOPED_TRACE(query);
        EXPECT_EQ(columns(query), QStringList({"IdAttivita", "Cod_Gruppo_M", "Cod_Spesa_M", "Descrizione",
                                               "Descr_Breve", "Tot_Spesa"}));
        EXPECT_EQ(rows(QStringLiteral("SELECT * FROM %1 WHERE IdAttivita = 7").arg(query)),
                  QStringList{"7|2|5|Docenza|DOC|120.5"});
    }
}

TEST_F(StoredQuerySteps, MacroItemQueryPresentWithAnotherTextIsKept) {
    db().createQueryDef("QryMacrovociAziende", "SELECT 1 AS Uno;");
    EXPECT_TRUE(Crea_QryMacrovociAziende());
    EXPECT_EQ(sqlOf("QryMacrovociAziende"), "SELECT 1 AS Uno;");
}

// The engine holds names without regard to case: a query spelled otherwise
// is not the step's query, and its name cannot be taken again.
TEST_F(StoredQuerySteps, AQueryNamedInAnotherCaseIsNotFoundAndTheStepReportsFailure) {
    db().createQueryDef("QRYMACROVOCIAZIENDE", "SELECT 1 AS Uno;");
    dialogs_.expectMessageContaining("Errore in Crea_QryMacrovociAziende - 3012 - ")
        .withIcon(kl::Icon::None)
        .withButtons(kl::Buttons::Ok);
    EXPECT_FALSE(Crea_QryMacrovociAziende());
    EXPECT_EQ(dialogs_.shown().at(0).title, kl::applicationTitle());

    db().createQueryDef("QRYCOMMITTENTICORSI", "SELECT 2 AS Due;");
    dialogs_.expectMessageContaining("Errore in QryCommittentiCorsi - 3012 - ");
    bool ok = true;
    Crea_QryCommittentiCorsi(ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(sqlOf("QRYCOMMITTENTICORSI"), "SELECT 2 AS Due;");
}

TEST_F(StoredQuerySteps, CommittentiGivesOneRowPerCompanyIdentityAndName) {
    Crea_AziendeCorsi();
    bool ok = false;
    Crea_QryCommittentiCorsi(ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(sqlOf("QryCommittentiCorsi"), qryCommittentiCorsiSql());
    EXPECT_EQ(columns("QryCommittentiCorsi"),
              QStringList({"IdAttivita", "AzIpAddress", "AzCodice", "AzCompSubCodice", "AzGruppoOperatore",
                           "AzCodOperatore", "AzCompDenominazione"}));
    addCompanyRow(7, "ip1", 10, 1, 18, "Alfa");
    addCompanyRow(7, "ip1", 10, 1, 40, "Alfa");
    addCompanyRow(7, "ip1", 10, 1, 60, "Alfa srl");
    EXPECT_EQ(rows("SELECT * FROM QryCommittentiCorsi ORDER BY AzCompDenominazione"),
              QStringList({"7|ip1|10|1|B|55|Alfa", "7|ip1|10|1|B|55|Alfa srl"}));

    // Present: kept whatever its text.
    db().queryDefs()["QryCommittentiCorsi"]->setSql("SELECT AziendeCorsi.IdAttivita FROM AziendeCorsi;");
    Crea_QryCommittentiCorsi(ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(sqlOf("QryCommittentiCorsi"), "SELECT AziendeCorsi.IdAttivita FROM AziendeCorsi;");
}

TEST_F(StoredQuerySteps, DeclarationQueryIsCreatedInItsFirstFormAndCorrectedAtEveryStart) {
    Crea_AziendeCorsi();
    Crea_AziendeCorsiDichiarazioni_Provvi();
    bool ok = false;
    Crea_QryAziendeCorsiDichiarazioni_Provvi(ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(sqlOf("QryAziendeCorsiDichiarazioni_Provvi"), qryAziendeCorsiDichiarazioniProvviFirstSql());

    // A company with two sites in one activity, approved (18) and consuntivo (40).
    addCompanyRow(7, "ip1", 10, 1, 18, "Sede uno");
    addCompanyRow(7, "ip1", 10, 2, 18, "Sede due");
    addCompanyRow(7, "ip1", 10, 1, 40, "Sede uno");
    // A work row of site 1, and one of a company without an approved row.
    ASSERT_EQ(execute("INSERT INTO AziendeCorsiDichiarazioni_Provvi VALUES (7, '2009', 1, 'ip1', 10, 1, 3, 100, 50, "
                      "150)"),
              0);
    ASSERT_EQ(execute("INSERT INTO AziendeCorsiDichiarazioni_Provvi VALUES (7, '2009', 1, 'ip9', 90, 1, 3, 1, 1, 2)"),
              0);
    const QString select = "SELECT * FROM QryAziendeCorsiDichiarazioni_Provvi ORDER BY AzCompDenominazione";
    EXPECT_EQ(rows(select), QStringList({"7|2009|1|ip1|10|1|3|100|50|150|B|55|2|Sede due|20",
                                         "7|2009|1|ip1|10|1|3|100|50|150|B|55|1|Sede uno|20"}));

    Correggi_QryAziendeCorsiDichiarazioni_Provvi(ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(sqlOf("QryAziendeCorsiDichiarazioni_Provvi"), qryAziendeCorsiDichiarazioniProvviSql());
    EXPECT_EQ(columns("QryAziendeCorsiDichiarazioni_Provvi"),
              QStringList({"IdAttivita", "AnnoSolare", "Quadrimestre", "AzIpAddress", "AzCodice",
                           "AziendeCorsiDichiarazioni_Provvi.AzCompSubCodice", "NumAllievi", "ContribPubblico",
                           "ContribPrivato", "CostoTotale", "AzGruppoOperatore", "AzCodOperatore",
                           "AziendeCorsi.AzCompSubCodice", "AzCompDenominazione", "PercMinPrivato"}));
    EXPECT_EQ(rows(select), QStringList({"7|2009|1|ip1|10|1|3|100|50|150|B|55|1|Sede uno|20"}));

    // Changed by hand: the next start writes the current form again; the
    // creation step does not touch a present query.
    db().queryDefs()["QryAziendeCorsiDichiarazioni_Provvi"]->setSql("SELECT 1 AS Uno;");
    Crea_QryAziendeCorsiDichiarazioni_Provvi(ok);
    EXPECT_EQ(sqlOf("QryAziendeCorsiDichiarazioni_Provvi"), "SELECT 1 AS Uno;");
    Correggi_QryAziendeCorsiDichiarazioni_Provvi(ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(sqlOf("QryAziendeCorsiDichiarazioni_Provvi"), qryAziendeCorsiDichiarazioniProvviSql());
}

TEST_F(StoredQuerySteps, CorrectionOfAMissingQueryReportsAndGoesOn) {
    dialogs_.expectMessageContaining("Errore in Correggi_QryAziendeCorsiDichiarazioni_Provvi - 3265 - ")
        .withIcon(kl::Icon::None);
    bool ok = true;
    Correggi_QryAziendeCorsiDichiarazioni_Provvi(ok);
    EXPECT_FALSE(ok);
}

TEST_F(StoredQuerySteps, ClosedDatabaseIsReportedByEachQueryStep) {
    g_dbKL5500->close();
    dialogs_.expectMessageContaining("Errore in QryCommittentiCorsi - 3420 - ");
    dialogs_.expectMessageContaining("Errore in QryAziendeCorsiDichiarazioni_Provvi - 3420 - ");
    dialogs_.expectMessageContaining("Errore in Crea_QryMacrovociAttivita - 3420 - ");
    bool ok = true;
    Crea_QryCommittentiCorsi(ok);
    EXPECT_FALSE(ok);
    ok = true;
    Crea_QryAziendeCorsiDichiarazioni_Provvi(ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(Crea_QryMacrovociAttivita());
}

}  // namespace
