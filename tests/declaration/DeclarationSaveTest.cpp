#include "DeclarationFixture.h"

#include "calc/MaturatoGridTable.h"
#include "declaration/DeclarationSave.h"

using namespace kl::test;
using namespace dichiarazione;

namespace {

class DeclarationSaveTest : public DeclarationFixture {
protected:
    QStringList declarationRow(int idAttivita = fixture::kCorso, int quadrimestre = 1) {
        return rows(QStringLiteral("SELECT Allievi_Maschi, Allievi_Femmine, Importo, Euro, ContribPrivatoEuro FROM "
                                   "Spese_Sostenute WHERE IdAttivita = %1 AND AnnoSolare = 2009 AND Quadrimestre = %2")
                        .arg(idAttivita)
                        .arg(quadrimestre));
    }
    void workValue(int idAttivita, int codGruppo, int codSpesa, double valAtt, double ore, int quadrimestre = 1) {
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                           "Cod_Spesa, Val_Att, Ore) VALUES (%1, 2009, %2, %3, %4, %5, %6)")
                .arg(idAttivita)
                .arg(quadrimestre)
                .arg(codGruppo)
                .arg(codSpesa)
                .arg(valAtt)
                .arg(ore));
    }
    QStringList savedValues() {
        return rows(
            "SELECT Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore FROM Val_Att_e_Ore WHERE IdAttivita "
            "= 1001 ORDER BY Quadrimestre, Cod_Gruppo, Cod_Spesa");
    }
};

TEST_F(DeclarationSaveTest, TheDeclarationRowByKind) {
    build();
    struct Case {
        const char* tipologia;
        DatiSpeseSostenute dati;
        const char* row;
    };
    const Case cases[] = {
        {"CORSO PRINCIPALE", {"12", "2.390.421", "1.234,56", {}}, "12|0|2390421|1234,56|<null>"},
        {"INTERVENTO HANDICAP", {"", "", "", {}}, "0|0|0|0|<null>"},
        {"MODULOtipo82", {"3", "", "10", {}}, "3|0|0|10|<null>"},
        // A merged course declares its amounts on its principal course.
        {"CORSO ACCORPATO", {"7", "193.627", "100,00", {}}, "7|0|0|0|<null>"},
        // A periodic declaration never writes the private contribution.
        {"CORSO DI PROGETTO", {"5", "0", "0", QStringLiteral("250,50")}, "5|0|0|0|<null>"},
    };
    for (const Case& c : cases) {
        sql("DELETE * FROM Spese_Sostenute");
        activity(fixture::kCorso, c.tipologia);
        SalvaSpeseSostenute(c.dati);
        EXPECT_EQ(declarationRow(), QStringList{c.row}) << c.tipologia;
    }

    // Saved again: the same row edited, never a second.
    activity(fixture::kCorso, "CORSO PRINCIPALE");
    SalvaSpeseSostenute({"9", "", "50", {}});
    EXPECT_EQ(declarationRow(), QStringList{"9|0|0|50|<null>"});

    // A kind outside the six: a new row gets its key only, an existing one
    // stays as it was.
    activity(fixture::kCorso, "PROGETTO");
    SalvaSpeseSostenute({"1", "1", "1", {}});
    EXPECT_EQ(declarationRow(), QStringList{"9|0|0|50|<null>"});
    sql("DELETE * FROM Spese_Sostenute");
    SalvaSpeseSostenute({"1", "1", "1", {}});
    EXPECT_EQ(number("SELECT Count(*) FROM Spese_Sostenute WHERE Importo IS NULL AND IdAttivita = 1001"), 1);
}

TEST_F(DeclarationSaveTest, TheClosingStoresThePrivateContributionOnlyWhenShown) {
    build();
    period("C");
    activity(fixture::kCorso, "CORSO PRINCIPALE");
    SalvaSpeseSostenute({"10", "", "1.000,00", {}});
    EXPECT_EQ(declarationRow(fixture::kCorso, 99), QStringList{"10|0|0|1000|<null>"});
    SalvaSpeseSostenute({"10", "", "1.000,00", QStringLiteral("1.250,75")});
    EXPECT_EQ(declarationRow(fixture::kCorso, 99), QStringList{"10|0|0|1000|1250,75"});
}

TEST_F(DeclarationSaveTest, AnUnreadableBoxStoresNothing) {
    build();
    activity(fixture::kCorso, "CORSO PRINCIPALE");
    SalvaSpeseSostenute({"9", "", "50", {}});
    EXPECT_EQ(errorNumberOf([] { SalvaSpeseSostenute({"40000", "", "60", {}}); }), 6);
    EXPECT_EQ(errorNumberOf([] { SalvaSpeseSostenute({"9", "", "sessanta", {}}); }), 13);
    EXPECT_EQ(declarationRow(), QStringList{"9|0|0|50|<null>"});
}

TEST_F(DeclarationSaveTest, ValuesAndHoursReplaceThePeriodsSavedRows) {
    build();
    activity(fixture::kCorso, "CORSO PRINCIPALE");
    declareValue(fixture::kCorso, 11, 1, 5, 100);
    declareValue(fixture::kCorso, 11, 9, 1, 1);
    declareValue(fixture::kCorso, 11, 1, 4, 80, 2009, 2);
    workValue(fixture::kCorso, 11, 1, 6, 120);
    workValue(fixture::kCorso, 11, 3, 2, 40);
    workValue(fixture::kCorsoAccorpato, 11, 1, 3, 30);
    SalvaValAttEOre();
    EXPECT_EQ(savedValues(), (QStringList{"1|11|1|6|120", "1|11|3|2|40", "2|11|1|4|80"}));
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore WHERE IdAttivita = 1002"), 0);

    // An empty work copy leaves the period without rows.
    sql("DELETE * FROM Val_Att_e_Ore_Provvi");
    SalvaValAttEOre();
    EXPECT_EQ(savedValues(), QStringList{"2|11|1|4|80"});
}

TEST_F(DeclarationSaveTest, ARefusedInsertOfValuesAndHoursKeepsTheSavedRows) {
    build();
    activity(fixture::kCorso, "CORSO PRINCIPALE");
    declareValue(fixture::kCorso, 11, 1, 5, 100);
    workValue(fixture::kCorso, 11, 1, 6, 120);
    // The work copy no longer matches the final table column for column.
    sql("ALTER TABLE Val_Att_e_Ore_Provvi ADD COLUMN Nota TEXT(10)");
    EXPECT_NE(errorNumberOf([] { SalvaValAttEOre(); }), 0);
    EXPECT_EQ(savedValues(), QStringList{"1|11|1|5|100"});
}

TEST_F(DeclarationSaveTest, TheCompaniesSharesOfThePeriodReachTheirWorkCopy) {
    build();
    activity(fixture::kCorso, "CORSO PRINCIPALE");
    for (const char* riga : {"(1001, '2009', 1, 'A', 1, 0, 4, 1, 1, 2)", "(1001, '2009', 1, 'B', 1, 0, 2, 7, 7, 14)",
                             "(1001, '2009', 2, 'A', 1, 0, 4, 1, 1, 2)"})
        sql(QStringLiteral("INSERT INTO AziendeCorsiDichiarazioni_Provvi (IdAttivita, AnnoSolare, Quadrimestre, "
                           "AzIpAddress, AzCodice, AzCompSubCodice, NumAllievi, ContribPubblico, ContribPrivato, "
                           "CostoTotale) VALUES ") +
            QLatin1String(riga));
    sql("INSERT INTO QuotePubblichePrivatePeriodo (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, "
        "QuotaPubblicaMaturata, QuotaCofinanziamentoMaturata) VALUES (1001, 'A', 1, 0, 300.25, 99.75)");
    AggiornaQuoteAziendeDichiarazione();
    EXPECT_EQ(rows("SELECT Quadrimestre, AzIpAddress, ContribPubblico, ContribPrivato, CostoTotale FROM "
                   "AziendeCorsiDichiarazioni_Provvi ORDER BY Quadrimestre, AzIpAddress"),
              (QStringList{"1|A|300,25|99,75|400", "1|B|7|7|14", "2|A|1|1|2"}));
}

class ProjectCheckTest : public DeclarationSaveTest {
protected:
    static constexpr int kProgetto = 2000;
    static constexpr int kModulo1 = 2001;
    static constexpr int kModulo2 = 2002;

    void SetUp() override {
        addActivity(kProgetto, "P");
        addActivity(kModulo1, "C").set("IdCorsoPrincipale", kProgetto);
        addActivity(kModulo2, "C").set("IdCorsoPrincipale", kProgetto);
        build();
        ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR"));
        activity(kModulo1, "MODULOtipo82");
        declare(kProgetto);
        declare(kProgetto, 2009, 2);
    }
    void maturato(int idAttivita, int codSpesa, double totale, int periodo = 1) {
        sql(QStringLiteral("INSERT INTO TabGrdMaturatoQR (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, "
                           "Descr_Breve, Tot_Spesa) VALUES (%1, %2, 2009, 11, %3, 'voce', %4)")
                .arg(idAttivita)
                .arg(periodo)
                .arg(codSpesa)
                .arg(totale));
    }
    QString projectRows() {
        return QStringLiteral("%1/%2")
            .arg(number("SELECT Count(*) FROM Spese_Sostenute WHERE IdAttivita = 2000"))
            .arg(number("SELECT Count(*) FROM TabGrdMaturatoQR WHERE IdAttivita = 2000"));
    }
};

TEST_F(ProjectCheckTest, AProjectWithoutMaturatoOfThePeriodIsLeftAlone) {
    maturato(kModulo1, 1, 100);
    maturato(kProgetto, 1, 999, 2);
    VerificaDichiarazioneProgetto();
    EXPECT_EQ(projectRows(), "2/1");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ProjectCheckTest, ModuleSumsEqualToTheProjectsKeepItsDeclaration) {
    maturato(kModulo1, 1, 100.25);
    maturato(kModulo2, 1, 50.5);
    maturato(kModulo1, 2, 10);
    maturato(kProgetto, 1, 150.75);
    maturato(kProgetto, 2, 10);
    maturato(kProgetto, 2, 77, 2);
    // A sum of cents with binary noise (100.10 + 200.20 is not the double
    // 300.30) equals the project's amount.
    maturato(kModulo1, 3, 100.10);
    maturato(kModulo2, 3, 200.20);
    maturato(kProgetto, 3, 300.30);
    VerificaDichiarazioneProgetto();
    EXPECT_EQ(projectRows(), "2/4");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ProjectCheckTest, ADifferenceRemovesTheProjectsDeclarationOfThePeriodAfterOneMessage) {
    const struct {
        const char* what;
        double projectItem2;  // < 0: no project row for item 2
    } cases[] = {{"an amount differs", 11}, {"an amount differs by a cent", 10.01}, {"a project row is missing", -1}};
    for (const auto& c : cases) {
        sql("DELETE * FROM TabGrdMaturatoQR");
        sql("DELETE * FROM Spese_Sostenute");
        declare(kProgetto);
        declare(kProgetto, 2009, 2);
        maturato(kModulo1, 1, 100);
        maturato(kModulo1, 2, 10);
        maturato(kModulo2, 2, 0);
        maturato(kProgetto, 1, 100);
        if (c.projectItem2 >= 0) maturato(kProgetto, 2, c.projectItem2);
        maturato(kProgetto, 1, 77, 2);
        ScriptedDialogs dlg;
        dlg.expectMessage(
               "A seguito delle modifiche apportate sul modulo, sarà necessario reinserire la "
               "dichiarazione periodica per il Progetto.")
            .withTitle("Le variazioni coinvolgono il Progetto.")
            .withIcon(kl::Icon::Information);
        VerificaDichiarazioneProgetto();
        dlg.verify();
        EXPECT_EQ(dlg.shown().size(), 1u) << c.what;
        // Only the period's declaration row and maturato rows go.
        EXPECT_EQ(rows("SELECT 'S', Quadrimestre FROM Spese_Sostenute WHERE IdAttivita = 2000 UNION ALL SELECT 'M', "
                       "Periodo FROM TabGrdMaturatoQR WHERE IdAttivita = 2000"),
                  (QStringList{"S|2", "M|2"}))
            << c.what;
    }
}

}  // namespace
