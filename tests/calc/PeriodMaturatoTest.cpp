#include "calc/MaturatoGridTable.h"
#include "calc/PeriodMaturato.h"

#include "CalcFixture.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "maintenance/ExistenceChecks.h"

namespace {

class PeriodMaturatoTest : public CalcFixture {
protected:
    // A grid row in column order, as the windows insert them.
    void riga(const QString& tabella, const QString& id, int periodo, int anno, int spesa, const QString& descr,
              const QString& totSpesa = QStringLiteral("1")) {
        sql(QStringLiteral("INSERT INTO %1 VALUES (%2, %3, %4, 30, %5, %6, 10, 30, 12, %7, Null)")
                .arg(tabella, id)
                .arg(periodo)
                .arg(anno)
                .arg(spesa)
                .arg(descr, totSpesa));
    }
    QStringList colonne(const QString& tabella) {
        QStringList nomi;
        for (const auto& campo : g_dbKL5500->tableDefs()[tabella]->fields())
            nomi << campo->name() + ":" + QString::number(campo->type());
        return nomi;
    }
};

TEST_F(PeriodMaturatoTest, TheGridTablesAreCreatedWithTheirColumnsKeyAndRefusals) {
    for (const QString nome : {"TabGrdMaturatoQR_Provvi", "TabGrdMaturatoQR"}) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_FALSE(EsisteTabella(nome));
        EXPECT_TRUE(CreaTabGrdMaturatoQR(nome));
        EXPECT_TRUE(EsisteTabella(nome));
        EXPECT_EQ(colonne(nome), (QStringList{"IdAttivita:4", "Periodo:2", "AnnoSolare:3", "Cod_Gruppo:2",
                                              "Cod_Spesa:2", "Descr_Breve:10", "parametroEuro:7", "Ore:3", "Val_Att:3",
                                              "Tot_Spesa:7", "Tot_SpesaPieno:7"}));
        const auto chiave = g_dbKL5500->tableDefs()[nome]->indexes()["PrimaryKey"];
        EXPECT_TRUE(chiave->primary());
        EXPECT_TRUE(chiave->unique());
        EXPECT_FALSE(chiave->ignoreNulls());
        EXPECT_EQ(chiave->fields().count(), 5);

        riga(nome, "1", 1, 2009, 1, "'Voce'");
        EXPECT_EQ(errorNumberOf([&] { riga(nome, "Null", 1, 2009, 2, "'Voce'"); }), 3314);
        EXPECT_EQ(errorNumberOf([&] { riga(nome, "1", 1, 2009, 2, "Null"); }), 3314);
        EXPECT_EQ(errorNumberOf([&] { riga(nome, "1", 1, 2009, 2, "''"); }), 3315);
        EXPECT_EQ(errorNumberOf([&] { riga(nome, "1", 1, 2009, 1, "'Altra'"); }), 3022);
        // An existing table is left alone.
        EXPECT_TRUE(CreaTabGrdMaturatoQR(nome));
        EXPECT_EQ(rows("SELECT IdAttivita, Descr_Breve FROM " + nome), QStringList{"1|Voce"});
    }
}

TEST_F(PeriodMaturatoTest, ACreationThatFailsLeavesNoTableWithoutItsKey) {
    {
        kl::db::StatementFailure guasto("INDEX");
        dialogs.expectMessage("Errore in TabGrdMaturatoQR - 3035 - Risorse di sistema esaurite.")
            .withTitle(kl::applicationTitle());
        EXPECT_FALSE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR"));
        EXPECT_TRUE(guasto.fired());
        dialogs.verify();
    }
    EXPECT_FALSE(EsisteTabella("TabGrdMaturatoQR"));
    // A later call completes it.
    EXPECT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR"));
    EXPECT_EQ(g_dbKL5500->tableDefs()["TabGrdMaturatoQR"]->indexes().count(), 1);
}

TEST_F(PeriodMaturatoTest, ThePublicMaturatoOfAPeriodLeavesOutPrivateAndUnflaggedGroups) {
    g_StrutturaProgetto = "S";
    // Items 30.4 (code 4: 120) and 30.6 (code 13: 300) of a public group;
    // the same codes in a private group 31 and in a group 32 with no flag.
    gruppo(31, "S");
    gruppo(32, "Null");
    for (int g : {31, 32}) {
        voce(g, 1, "4");
        approvata(kCorso, g, 1, 10, 1000, 40);
        dichiarata(kCorso, 2009, 1, g, 1, "12", "30");
    }
    sql("DELETE * FROM Val_Att_e_Ore WHERE Cod_Gruppo = 30 AND Cod_Spesa NOT IN (4, 6)");
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPeriodo(kCorso, 2009, 1, "C"), 420);
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPeriodo2(kCorso, 2009, 1, "C"), 520);  // 13 on the approved 40 hours
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPeriodo(kCorso, 2009, 2, "C"), 0);
    // Year 0 selects only rows stored with year 0.
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPeriodo(kCorso, 0, 1, "C"), 0);
    // A failing item stops both twins: the first after the item's message,
    // with no sum that leaves the item out.
    sql("UPDATE Val_Att_e_Ore SET Val_Att = Null WHERE IdAttivita = 3001 AND Cod_Spesa = 4 AND Cod_Gruppo = 30");
    dialogs.expectMessage(erroreIntrappolato(kl::err::InvalidUseOfNull, 3001, 30, 4));
    EXPECT_EQ(errorNumberOf([] { CalcolaMaturatoPeriodo(3001, 2009, 1, "C"); }), kl::err::InvalidUseOfNull);
    dialogs.verify();
    EXPECT_EQ(errorNumberOf([] { CalcolaMaturatoPeriodo2(3001, 2009, 1, "C"); }), kl::err::InvalidUseOfNull);
}

TEST_F(PeriodMaturatoTest, ReadersOfTheStoredRows) {
    ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR"));
    ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR_Provvi"));
    EXPECT_DOUBLE_EQ(TotaleMaturatoProvvi(), 0);
    riga("TabGrdMaturatoQR_Provvi", "3001", 1, 2009, 1, "'Voce'", "10.25");
    riga("TabGrdMaturatoQR_Provvi", "3002", 1, 2009, 1, "'Voce'", "4.5");
    EXPECT_DOUBLE_EQ(TotaleMaturatoProvvi(), 14.75);

    riga("TabGrdMaturatoQR", "3001", 1, 2009, 2, "'Voce'", "7");
    riga("TabGrdMaturatoQR", "3001", 1, 2009, 1, "'Voce'", "3");
    riga("TabGrdMaturatoQR", "3001", 2, 2009, 1, "'Voce'", "100");
    EXPECT_DOUBLE_EQ(TotaleSpesaProgettoPeriodo(3001, 2009, 1), 3);  // the lowest item
    EXPECT_DOUBLE_EQ(TotaleProgettoPeriodo(3001, 2009, 1), 10);
    EXPECT_FALSE(MancaMaturatoPeriodo(3001, 2009, 1));
    EXPECT_TRUE(MancaMaturatoPeriodo(3001, 2010, 1));
    EXPECT_TRUE(MancaMaturatoPeriodo(3001, 2009, 3));
    EXPECT_EQ(errorNumberOf([] { TotaleProgettoPeriodo(3001, 2009, 3); }), kl::err::InvalidUseOfNull);
    EXPECT_EQ(errorNumberOf([] { TotaleSpesaProgettoPeriodo(3001, 2009, 3); }), 3021);
    sql("UPDATE TabGrdMaturatoQR SET Tot_Spesa = Null WHERE Periodo = 2");
    EXPECT_EQ(errorNumberOf([] { TotaleSpesaProgettoPeriodo(3001, 2009, 2); }), kl::err::InvalidUseOfNull);
}

}  // namespace
