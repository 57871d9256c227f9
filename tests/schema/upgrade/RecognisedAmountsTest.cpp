#include "UpgradeFixture.h"

#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "schema/SchemaDefs.h"
#include "schema/upgrade/RecognisedAmounts.h"

class RecognisedAmountsTest : public UpgradeFixture {
protected:
    bool run(void (*step)(bool&)) {
        bool esito = false;
        step(esito);
        return esito;
    }
    QString queryText(const QString& name) { return db().queryDefs()[name]->sql(); }
};

const QStringList kRiconosciutiFields{
    "IdAttivita type 4 size 4 req 1 zl 0 def []",   "Cod_Gruppo_M type 2 size 1 req 1 zl 0 def []",
    "Cod_Spesa_M type 2 size 1 req 1 zl 0 def []",  "IdCorsoPrincipale type 4 size 4 req 0 zl 0 def []",
    "Totale_Spesa type 7 size 8 req 0 zl 0 def []", "Totale_Spesa_Euro type 7 size 8 req 0 zl 0 def []",
};

TEST_F(RecognisedAmountsTest, TheRecognisedTablesAndViewsAreCreatedOnce) {
    EXPECT_TRUE(run(Crea_Riconosciuti));
    for (const QString table : {"Riconosciuti", "Riconosciuti_Provvi"}) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(fieldLines(table), kRiconosciutiFields);
        auto key = db().tableDefs()[table]->indexes()["PrimaryKey"];
        EXPECT_TRUE(key->primary() && key->unique() && !key->ignoreNulls());
        QStringList keyFields;
        for (const auto& f : key->fields()) keyFields << f->name();
        EXPECT_EQ(keyFields, (QStringList{"IdAttivita", "Cod_Gruppo_M", "Cod_Spesa_M"}));
    }
    EXPECT_EQ(queryText("QryRendRiconosciuto"),
              "SELECT Riconosciuti.IdAttivita, Corsi.TipoAttivita, Corsi.IdCorsoPadre, Corsi.IdCorsoPrincipale, "
              "Riconosciuti.Cod_Gruppo_M, Centri_di_Costo.Descr_Breve, Riconosciuti.Cod_Spesa_M, "
              "Centri_di_Costo_Spese.Descrizione, Riconosciuti.IdCorsoPrincipale, Riconosciuti.Totale_Spesa, "
              "Riconosciuti.Totale_Spesa_Euro, Centri_di_Costo.Concorre_Calcolo FROM Centri_di_Costo_Spese RIGHT "
              "JOIN (Centri_di_Costo RIGHT JOIN (Riconosciuti INNER JOIN Corsi ON Riconosciuti.IdAttivita = "
              "Corsi.IdAttivita) ON Centri_di_Costo.Cod_Gruppo = Riconosciuti.Cod_Gruppo_M) ON "
              "(Centri_di_Costo_Spese.Cod_Spesa = Riconosciuti.Cod_Spesa_M) AND (Centri_di_Costo_Spese.Cod_Gruppo = "
              "Riconosciuti.Cod_Gruppo_M);");
    EXPECT_EQ(queryText("QryRendRiconosciuto_Provvi"),
              QString(queryText("QryRendRiconosciuto")).replace("Riconosciuti", "Riconosciuti_Provvi"));

    const QString current = picture();
    EXPECT_TRUE(run(Crea_Riconosciuti));
    EXPECT_EQ(picture(), current);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RecognisedAmountsTest, AnExistingTableIsLeftAsItIs) {
    sql("CREATE TABLE Riconosciuti_Provvi (IdAttivita LONG, Nota TEXT(10))");
    sql("INSERT INTO Riconosciuti_Provvi VALUES (1001, 'mia')");
    EXPECT_TRUE(run(Crea_Riconosciuti));
    EXPECT_EQ(fieldLines("Riconosciuti"), kRiconosciutiFields);
    EXPECT_EQ(rows("SELECT * FROM Riconosciuti_Provvi"), QStringList{"1001\t'mia'"});
    EXPECT_EQ(db().tableDefs()["Riconosciuti_Provvi"]->indexes().count(), 0);
}

// A failure after the first table was made (its key, the second table, a
// view) leaves none of the four.
TEST_F(RecognisedAmountsTest, AFailedCreationLeavesNothing) {
    const QString before = picture();
    for (const auto& [fragment, skip] :
         {std::pair{"__kl_index_columns (index_id", 1}, std::pair{"__kl_queries (id, name, sql", 1}}) {
        SCOPED_TRACE(fragment);
        dialogs.expectMessage("Errore in Crea_Riconosciuti - 3035 - Risorse di sistema esaurite.");
        kl::db::StatementFailure failure(fragment, skip);
        EXPECT_FALSE(run(Crea_Riconosciuti));
        EXPECT_TRUE(failure.fired());
        EXPECT_EQ(picture(), before);
    }
    sql("CREATE TABLE RICONOSCIUTI (Id LONG)");
    dialogs.expectMessageContaining("Errore in Crea_Riconosciuti - 3010 - ");
    EXPECT_FALSE(run(Crea_Riconosciuti));
}

TEST_F(RecognisedAmountsTest, TheConsuntivoViewsAreRewrittenOnlyInTheirOlderForm) {
    const QString current =
        "SELECT Consuntivi_Provvi.IdAttivita, Centri_di_Costo.Concorre_Calcolo FROM "
        "Consuntivi_Provvi INNER JOIN Corsi ON Consuntivi_Provvi.IdAttivita = Corsi.IdAttivita "
        "INNER JOIN Centri_di_Costo ON 1=1;";
    db().queryDefs()["QryRendConsuntivo_Provvi"]->setSql(current);
    EXPECT_TRUE(run(Agg_QryRendConsuntivo));
    EXPECT_EQ(queryText("QryRendConsuntivo"),
              "SELECT Consuntivi.IdAttivita, Corsi.TipoAttivita, Corsi.IdCorsoPadre, Corsi.IdCorsoPrincipale, "
              "Consuntivi.Cod_Gruppo_M, Centri_di_Costo.Descr_Breve, Consuntivi.Cod_Spesa_M, "
              "Centri_di_Costo_Spese.Descrizione, Consuntivi.IdCorsoPrincipale, Consuntivi.Totale_Spesa, "
              "Consuntivi.Totale_Spesa_Euro, Centri_di_Costo.Concorre_Calcolo FROM Centri_di_Costo_Spese RIGHT JOIN "
              "(Centri_di_Costo RIGHT JOIN (Consuntivi INNER JOIN Corsi ON Consuntivi.IdAttivita = "
              "Corsi.IdAttivita) ON Centri_di_Costo.Cod_Gruppo = Consuntivi.Cod_Gruppo_M) ON "
              "(Centri_di_Costo_Spese.Cod_Gruppo = Consuntivi.Cod_Gruppo_M) AND (Centri_di_Costo_Spese.Cod_Spesa = "
              "Consuntivi.Cod_Spesa_M);");
    EXPECT_EQ(queryText("QryRendConsuntivo_Provvi"), current) << "already current: left byte for byte";

    // A text naming the column in other letter case is the older form.
    db().queryDefs()["QryRendConsuntivo_Provvi"]->setSql(
        QString(current).replace("Concorre_Calcolo", "CONCORRE_CALCOLO"));
    const QString once = picture();
    EXPECT_TRUE(run(Agg_QryRendConsuntivo));
    EXPECT_EQ(queryText("QryRendConsuntivo_Provvi"), sqlSection1View("Consuntivi_Provvi"));
    EXPECT_TRUE(run(Agg_QryRendConsuntivo));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_NE(picture(), once);
}

TEST_F(RecognisedAmountsTest, AMissingConsuntivoViewIsAnAnomaly) {
    struct Case {
        QString removed;
        bool firstRewritten;
    };
    for (const Case& c : {Case{"QryRendConsuntivo", false}, Case{"QryRendConsuntivo_Provvi", true}}) {
        SCOPED_TRACE(c.removed.toStdString());
        db().queryDefs()["QryRendConsuntivo"]->setSql(kl::schema::installedDatabase().query("QryRendConsuntivo")->sql);
        db().queryDefs().remove(c.removed);
        dialogs.expectMessage("ANOMALIA: query " + c.removed + " non trovata!")
            .withTitle("KL5500")
            .withIcon(kl::Icon::Critical);
        EXPECT_FALSE(run(Agg_QryRendConsuntivo));
        if (c.firstRewritten) {
            EXPECT_EQ(queryText("QryRendConsuntivo"), sqlSection1View("Consuntivi"));
        }
        db().createQueryDef(c.removed, kl::schema::installedDatabase().query(c.removed)->sql);
    }
}

TEST_F(RecognisedAmountsTest, TheWorkCopyViewIsRewrittenAtEveryStart) {
    EXPECT_TRUE(run(AggiornaQry_Val_Att_e_Ore_Provvi));
    EXPECT_EQ(queryText("Qry_Val_Att_e_Ore_Provvi"), sqlQryValAttEOreProvvi());
    const QString once = picture();
    EXPECT_TRUE(run(AggiornaQry_Val_Att_e_Ore_Provvi));
    EXPECT_EQ(picture(), once);

    db().queryDefs().remove("Qry_Val_Att_e_Ore_Provvi");
    dialogs.expectMessage("Errore in AggiornaQry_Val_Att_e_Ore_Provvi - 3265 - Elemento non trovato nell'insieme.");
    EXPECT_FALSE(run(AggiornaQry_Val_Att_e_Ore_Provvi));
}

// The section-1 views and the work-copy view run on the fixture dossier with
// the columns the upgrade adds to the decoding tables, and give their listed
// columns in order.
TEST_F(RecognisedAmountsTest, TheViewsRunOnTheDossierWithTheirColumnsInOrder) {
    sql("ALTER TABLE Centri_di_Costo ADD COLUMN Concorre_Fonti TEXT(1)");
    sql("ALTER TABLE Centri_di_Costo_Spese ADD COLUMN Cod_Conteggio SHORT");
    ASSERT_TRUE(run(Crea_Riconosciuti));
    ASSERT_TRUE(run(Agg_QryRendConsuntivo));
    ASSERT_TRUE(run(AggiornaQry_Val_Att_e_Ore_Provvi));
    for (const QString base : {"Riconosciuti", "Riconosciuti_Provvi", "Consuntivi", "Consuntivi_Provvi"}) {
        SCOPED_TRACE(base.toStdString());
        sql("DELETE * FROM " + base);
        sql("INSERT INTO " + base +
            " (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
            "Totale_Spesa_Euro) VALUES (1002, 11, 1, 1001, 1936.27, 1)");
        sql("INSERT INTO " + base + " (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa) VALUES (1001, 99, 9, 5)");
        sql("INSERT INTO " + base + " (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa) VALUES (4242, 11, 1, 7)");
        const QString view = base.startsWith("Ric") ? QString(base).replace("Riconosciuti", "QryRendRiconosciuto")
                                                    : QString(base).replace("Consuntivi", "QryRendConsuntivo");
        EXPECT_EQ(columns(view),
                  (QStringList{"IdAttivita", "TipoAttivita", "IdCorsoPadre", "Corsi.IdCorsoPrincipale", "Cod_Gruppo_M",
                               "Descr_Breve", "Cod_Spesa_M", "Descrizione", base + ".IdCorsoPrincipale", "Totale_Spesa",
                               "Totale_Spesa_Euro", "Concorre_Calcolo"}));
        EXPECT_EQ(rows("SELECT * FROM " + view + " ORDER BY IdAttivita"),
                  (QStringList{"1001\t'C'\t<Null>\t1001\t99\t<Null>\t9\t<Null>\t<Null>\t5\t<Null>\t<Null>",
                               "1002\t'C'\t<Null>\t1001\t11\t'COSTI DIRETTI'\t1\t'Totale costi "
                               "diretti'\t1001\t1936.27\t1\t'S'"}));
    }

    sql("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1001, 2009, 1, 2, 1, 100, 10)");
    sql("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1001, 2009, 60, 2, 1, 90, 9)");
    EXPECT_EQ(columns("Qry_Val_Att_e_Ore_Provvi"),
              (QStringList{"IdAttivita", "GrupOpe", "Operatore", "ProgrAttivita", "AnnoInizio", "ProgrAccorp",
                           "AnnGest", "DenCorso", "AnnoSolare", "Quadrimestre", "Quadrimestri.Descrizione",
                           "Cod_Gruppo", "Centri_di_Costo.Descrizione", "Cod_Spesa", "Descr_Breve", "Val_Att", "Ore",
                           "Cod_Conteggio", "Concorre_Fonti"}));
    // Period 60 has no row of Quadrimestri yet: its row is left out.
    EXPECT_EQ(rows("SELECT Quadrimestre, [Quadrimestri.Descrizione], [Centri_di_Costo.Descrizione], Descr_Breve, "
                   "Val_Att FROM Qry_Val_Att_e_Ore_Provvi WHERE IdAttivita = 1001"),
              QStringList{"1\t'I quadrimestre'\t'Costi del personale docente'\t'Docenti'\t100"});
}
