#include "UpgradeFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "schema/companies/MaturatoSteps.h"
#include "schema/upgrade/StatementQueries.h"

namespace statement_queries_test {

struct Creator {
    const char* query;
    bool (*create)();
};

const Creator kCreators[] = {
    {"QuerySituazioneCorsiRicon", Crea_QuerySituazioneCorsiRicon},
    {"QuerySituazioneCorsi_Committenti", Crea_QuerySituazioneCorsi_Committenti},
    {"QuerySituazioneCorsiRicon_Committenti", Crea_QuerySituazioneCorsiRicon_Committenti},
    {"QryRendConsuntivoAttivita", Crea_QryRendConsuntivoAttivita},
    {"QryRendConsuntivoAttivita_Provvi", Crea_QryRendConsuntivoAttivita_Provvi},
    {"QryRendConsuntivoAzienda", Crea_QryRendConsuntivoAzienda},
    {"QryRendConsuntivoAzienda_Provvi", Crea_QryRendConsuntivoAzienda_Provvi},
    {"QryRendRiconosciutoAttivita", Crea_QryRendRiconosciutoAttivita},
    {"QryRendRiconosciutoAttivita_Provvi", Crea_QryRendRiconosciutoAttivita_Provvi},
    {"QryRendRiconosciutoAzienda", Crea_QryRendRiconosciutoAzienda},
    {"QryRendRiconosciutoAzienda_Provvi", Crea_QryRendRiconosciutoAzienda_Provvi},
};

// The statement table a statement query reads.
QString tableOf(const QString& query) {
    return query.mid(QStringLiteral("QryRend").size())
        .replace("Consuntivo", "Consuntivi")
        .replace("Riconosciuto", "Riconosciuti");
}

}  // namespace statement_queries_test

using namespace statement_queries_test;

class StatementQueriesTest : public UpgradeFixture {
protected:
    void createAll() {
        for (const Creator& c : kCreators) EXPECT_TRUE(c.create()) << c.query;
    }
    QString queryText(const QString& name) { return db().queryDefs()[name]->sql(); }
};

TEST_F(StatementQueriesTest, ADatabaseWithoutThemGetsAllElevenOnce) {
    createAll();
    EXPECT_EQ(queryText("QuerySituazioneCorsi_Committenti"),
              "SELECT Corsi.GrupOpe, Corsi.Operatore, Corsi.CodDiret, Corsi.AnnGest, Corsi.NumPratica, "
              "Corsi.NumDetermina, Corsi.ProgrAttivita, Corsi.AnnoInizio, Corsi.ProgrAccorp, Corsi.DenCorso, "
              "StatoAvanzamento.Descrizione, Corsi.CommittentiGestiti, Corsi.Certificato, Corsi.IdAttivita FROM "
              "StatoAvanzamento RIGHT JOIN Corsi ON StatoAvanzamento.Stato = Corsi.StatoAvanzamento ORDER BY "
              "Corsi.ProgrAttivita;");
    EXPECT_EQ(queryText("QryRendConsuntivoAzienda"),
              "SELECT ConsuntiviAzienda.IdAttivita, Corsi.TipoAttivita, Corsi.IdCorsoPadre, Corsi.IdCorsoPrincipale, "
              "ConsuntiviAzienda.Cod_Gruppo_M, Centri_di_Costo_Spese.Descr_Breve, ConsuntiviAzienda.Cod_Spesa_M, "
              "Centri_di_Costo_Spese.Descrizione, ConsuntiviAzienda.IdCorsoPrincipale, ConsuntiviAzienda.TotaleSpesa, "
              "Centri_di_Costo.Concorre_Calcolo, ConsuntiviAzienda.AzIpAddress, ConsuntiviAzienda.AzCodice, "
              "ConsuntiviAzienda.AzCompSubCodice FROM ((ConsuntiviAzienda INNER JOIN Corsi ON "
              "ConsuntiviAzienda.IdAttivita = Corsi.IdAttivita) LEFT JOIN Centri_di_Costo_Spese ON "
              "(ConsuntiviAzienda.Cod_Gruppo_M = Centri_di_Costo_Spese.Cod_Gruppo) AND (ConsuntiviAzienda.Cod_Spesa_M "
              "= Centri_di_Costo_Spese.Cod_Spesa)) INNER JOIN Centri_di_Costo ON ConsuntiviAzienda.Cod_Gruppo_M = "
              "Centri_di_Costo.Cod_Gruppo ORDER BY Corsi.ProgrAttivita;");
    for (const Creator& c : kCreators) EXPECT_EQ(queryText(c.query), statementQuerySql(c.query)) << c.query;

    const QString once = picture();
    createAll();
    EXPECT_EQ(picture(), once);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(StatementQueriesTest, AnExistingQueryKeepsItsText) {
    db().createQueryDef("QryRendRiconosciutoAzienda", "SELECT Corsi.IdAttivita FROM Corsi;");
    EXPECT_TRUE(Crea_QryRendRiconosciutoAzienda());
    EXPECT_EQ(queryText("QryRendRiconosciutoAzienda"), "SELECT Corsi.IdAttivita FROM Corsi;");
}

TEST_F(StatementQueriesTest, AQueryNamedInOtherLetterCaseMakesTheCreationFail) {
    db().createQueryDef("QRYRENDCONSUNTIVOATTIVITA", "SELECT Corsi.IdAttivita FROM Corsi;");
    dialogs.expectMessageContaining("Errore in Crea_QryRendConsuntivoAttivita - ").withIcon(kl::Icon::None);
    EXPECT_FALSE(Crea_QryRendConsuntivoAttivita());
    EXPECT_EQ(queryText("QRYRENDCONSUNTIVOATTIVITA"), "SELECT Corsi.IdAttivita FROM Corsi;");
}

// Every query runs on the fixture dossier, with the fields that the upgrade
// and the start-up add to the tables they read, and gives its listed columns
// in order; the joins keep or drop the rows as their kind says.
class StatementQueriesOnTheDossierTest : public StatementQueriesTest {
protected:
    StatementQueriesOnTheDossierTest() {
        for (const char* f : {"Certificato", "CommittentiGestiti", "CommittentiGestitiRicon"}) {
            sql(QString("ALTER TABLE Corsi ADD COLUMN %1 TEXT(1)").arg(f));
        }
        sql("ALTER TABLE Centri_di_Costo ADD COLUMN SoloCofinanziamento TEXT(1)");
        sql("UPDATE Centri_di_Costo SET SoloCofinanziamento = 'N'");
        sql("UPDATE Corsi SET Certificato = 'S', Rendicontato = 'R', CommittentiGestiti = 'G', "
            "CommittentiGestitiRicon = 'H' WHERE IdAttivita = 1002");
        sql("UPDATE Corsi SET StatoAvanzamento = 77 WHERE IdAttivita = 1003");
        CreaTabelleConsuntiviRiconosciuti();
        createAll();
    }
};

TEST_F(StatementQueriesOnTheDossierTest, TheSituationQueries) {
    const QStringList head{"GrupOpe",       "Operatore",  "CodDiret",    "AnnGest",  "NumPratica", "NumDetermina",
                           "ProgrAttivita", "AnnoInizio", "ProgrAccorp", "DenCorso", "Descrizione"};
    const std::pair<const char*, const char*> queries[] = {
        {"QuerySituazioneCorsiRicon", "Rendicontato"},
        {"QuerySituazioneCorsi_Committenti", "CommittentiGestiti"},
        {"QuerySituazioneCorsiRicon_Committenti", "CommittentiGestitiRicon"},
    };
    for (const auto& [query, flag] : queries) {
        SCOPED_TRACE(query);
        EXPECT_EQ(columns(query), head + QStringList({flag, "Certificato", "IdAttivita"}));
        // Every activity, in the order of ProgrAttivita; a state without a
        // description still lists its activity.
        const QStringList got = rows(QString("SELECT IdAttivita, ProgrAttivita, Descrizione, %1, Certificato, "
                                             "NumDetermina FROM %2")
                                         .arg(flag, query));
        ASSERT_EQ(got.size(), 3);
        EXPECT_TRUE(got[2].startsWith("1003\t2\t<Null>\t")) << got[2].toStdString();
        EXPECT_TRUE(got.contains(QString("1002\t1\t'Avviata'\t'%1'\t'S'\t'1234/2009'")
                                     .arg(QString(flag) == "Rendicontato"         ? "R"
                                          : QString(flag) == "CommittentiGestiti" ? "G"
                                                                                  : "H")))
            << got.join(" | ").toStdString();
    }
}

TEST_F(StatementQueriesOnTheDossierTest, TheStatementQueries) {
    for (const Creator& c : kCreators) {
        const QString query = c.query;
        if (!query.startsWith("QryRend")) continue;
        SCOPED_TRACE(c.query);
        const QString table = tableOf(query);
        const bool perCompany = table.contains("Azienda");
        const bool variant = query == "QryRendRiconosciutoAttivita_Provvi";
        const QString company = perCompany ? "AzIpAddress, AzCodice, AzCompSubCodice, " : "";
        const QString companyValues = perCompany ? "'10.0.0.1', 5, 0, " : "";
        const auto insert = [&](const QString& values) {
            sql("INSERT INTO " + table + " (" + company +
                "IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, TotaleSpesa) VALUES (" + companyValues +
                values + ")");
        };
        insert("1002, 11, 1, 1001, 100");  // everything known
        insert("1001, 2, 9, Null, 20");    // an item unknown in its known group
        insert("1001, 99, 9, Null, 5");    // a group unknown: only the work-copy variant keeps it
        insert("4242, 11, 1, Null, 7");    // no such activity: never listed

        QStringList
            expected{"IdAttivita",      "TipoAttivita", "IdCorsoPadre", "Corsi.IdCorsoPrincipale",    "Cod_Gruppo_M",
                     "Descr_Breve",     "Cod_Spesa_M",  "Descrizione",  table + ".IdCorsoPrincipale", "TotaleSpesa",
                     "Concorre_Calcolo"};
        if (perCompany)
            expected << "AzIpAddress"
                     << "AzCodice"
                     << "AzCompSubCodice";
        if (variant || query == "QryRendRiconosciutoAzienda_Provvi") expected << "SoloCofinanziamento";
        EXPECT_EQ(columns(query), expected);

        QStringList want{
            QString("1001\t2\t%1\t<Null>\t20\t'S'").arg(variant ? "'DOCENZA'" : "<Null>"),
            QString("1002\t11\t%1\t'Totale costi diretti'\t100\t'S'")
                .arg(variant ? "'COSTI DIRETTI'" : "'Costi diretti'"),
        };
        if (variant) want.prepend("1001\t99\t<Null>\t<Null>\t5\t<Null>");
        EXPECT_EQ(rows(
                      "SELECT IdAttivita, Cod_Gruppo_M, Descr_Breve, Descrizione, TotaleSpesa, Concorre_Calcolo FROM " +
                      query + " ORDER BY IdAttivita, Cod_Gruppo_M DESC"),
                  want);
    }
}
