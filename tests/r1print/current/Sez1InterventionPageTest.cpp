// The section-1 page of a handicap intervention: the parent's declared
// hours, the intervention's own figures and placeholders, its spending.

#include "r1print/R1Fixture.h"

#include "r1print/current/Sez1InterventionPage.h"
#include "r1print/kit/R1HeaderData.h"

#include "calc/ExpectedValue.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/print/PrintFonts.h"

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class Sez1InterventionPage : public R1Fixture {
protected:
    void SetUp() override {
        buildR1();
        sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
            "Totale_Spesa_Euro) VALUES (1003, 17, 0, 1003, 96814, 50)");
    }

    // The driver's rows of the interventions (its step 4) and the page of
    // the first.
    void printIntervention() {
        CaricaDatiIntestazioneR1(stato);
        stato.rsStampa = g_dbKL5500->openRecordset(
            QStringLiteral("SELECT * FROM Qry_Interventi_CorsiPadre WHERE Qry_Corsi_Componenti.GrupOpe = %1 AND "
                           "Qry_Corsi_Componenti.Operatore = %2 AND Qry_Corsi_Componenti.AnnGest = %3 AND CodDiret = "
                           "%4 AND NumPratica = %5 AND NumDetermina = %6 AND TipoAttivita = 'I' AND Rendicontato = "
                           "'S' ORDER BY Qry_Corsi_Componenti.IDAttivita")
                .arg(sqlTesto(g_GrupOpe))
                .arg(g_Operatore)
                .arg(sqlTesto(g_AnnGest))
                .arg(g_CodDiret)
                .arg(sqlTesto(g_NumPratica), sqlTesto(g_NumDetermina)),
            kl::RecordsetType::Snapshot);
        ASSERT_FALSE(stato.rsStampa->eof());
        StampaSez1Intervento(stato);
    }
};

TEST_F(Sez1InterventionPage, WithoutTheParentsClosingHoursAndNotSelfCertified) {
    printIntervention();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(printed("SEZ. 1 - DATI ANALITICI SUGLI INTERVENTI EFFETTIVAMENTE SVOLTI"));
    // No closing hours of the parent: five blanks.
    EXPECT_EQ(row("     60"), "      |      60 | " + kDots25);
    // The closing declaration's trainees (2 + 1), the declared ones.
    EXPECT_EQ(row("    3"), "    3 |     1 |     1 |     2 | ..... |  ..... | .....");
    const kl::Variant va = CaricaStampaValoreAttesoPreventivo(fx::kIntervento);
    const QString approved = va.isNull() ? QStringLiteral("Diverso per centro di costo")
                                         : (kl::roundHalfEven(CampoInNumero(va)) > 0
                                                ? kl::CStr(kl::Variant(kl::roundHalfEven(CampoInNumero(va))))
                                                : QString());
    EXPECT_EQ(row("V.A."), "V.A. | " + (approved.isEmpty() ? QString() : approved + " | ") + kDots30 + " | " + kDots30);
    EXPECT_EQ(row("Totale costi diretti"),
              "Totale costi diretti |       E.  2.400,00 |       E.  2.300,00 | " + kDots14);
    // The private contribution has no approved amount (its group does not
    // count in the budget's calculation).
    EXPECT_EQ(row("Contributo privato"), "Contributo privato |   |          E.  50,00 | " + kDots14);
    EXPECT_EQ(row("Totale"), "Totale |       E.  2.400,00 |       E.  2.300,00 | " + kDots14);
    EXPECT_TRUE(printed("SERV.MILIT."));
    EXPECT_TRUE(printed("   ....."));
    EXPECT_FALSE(printed("Altro Cof.to"));
}

TEST_F(Sez1InterventionPage, TheParentsClosingHoursThatCountForTheTotal) {
    for (const auto& [gruppo, spesa, ore, periodo] :
         {std::tuple{2, 1, 400, 99}, std::tuple{2, 2, 200, 99}, std::tuple{4, 1, 600, 99}, std::tuple{2, 1, 50, 1}}) {
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, "
                           "Val_Att, Ore) VALUES (1001, 2009, %4, %1, %2, 0, %3)")
                .arg(gruppo)
                .arg(spesa)
                .arg(ore)
                .arg(periodo));
    }
    printIntervention();
    EXPECT_EQ(row("     60"), "  600 |      60 | " + kDots25);
}

TEST_F(Sez1InterventionPage, RecognisedFiguresByCertification) {
    struct Case {
        const char* label;
        const char* certificato;  // nullptr: Null
        bool shown;
        bool vaShown;
    };
    g_Autocertificato = QStringLiteral("S");
    g_RilevaAssunzioni = QStringLiteral("S");
    for (const Case& c : {Case{"Certified", "S", true, true}, Case{"NullCertificato", nullptr, true, false},
                          Case{"Uncertified", "", false, false}}) {
        SCOPED_TRACE(c.label);
        device->clear();
        sql(QStringLiteral("UPDATE Corsi SET Certificato = %1 WHERE IdAttivita = 1003")
                .arg(c.certificato ? sqlTesto(c.certificato) : QStringLiteral("Null")));
        printIntervention();
        if (c.shown) {
            EXPECT_EQ(row("     60"), "      |      60 |      60");
            EXPECT_EQ(row("    3"), "    3 |     1 |     1 |     2 |     1 |     1 |     2");
            EXPECT_EQ(row("Totale costi diretti"),
                      "Totale costi diretti |       E.  2.400,00 |       E.  2.300,00 |       E.  2.300,00");
            // Fewer recognised rows than declared ones: "E." and no amount.
            EXPECT_EQ(row("Contributo privato"), "Contributo privato |   |          E.  50,00 |              E.   ");
            EXPECT_EQ(row("Totale"), "Totale |       E.  2.400,00 |       E.  2.300,00 |       E.  2.300,00");
        } else {
            EXPECT_EQ(row("     60"), "      |      60 | " + kDots25);
            EXPECT_TRUE(row("Totale").endsWith(kDots14));
        }
        const QString va = row("V.A.");
        EXPECT_EQ(va.endsWith(" | 2 | 2"), c.vaShown) << va.toStdString();
    }
}

TEST_F(Sez1InterventionPage, NullFiguresAndTheReductionNote) {
    sql("UPDATE Corsi SET RendOre = Null, RendAllM = Null, RendAllF = 8, AllieviPrevisti = Null, "
        "DecurtazioneParametro = 'S' WHERE IdAttivita = 1003");
    sql("UPDATE Consuntivi SET Totale_Spesa = Null WHERE IdAttivita = 1003 AND Cod_Gruppo_M = 11");
    printIntervention();
    EXPECT_TRUE(row("    8").startsWith("      |       |     8 |     8")) << row("    8").toStdString();
    // A Null lire amount: "E." and a blank, out of the total.
    EXPECT_EQ(row("Totale costi diretti"),
              "Totale costi diretti |       E.  2.400,00 |              E.    | " + kDots14);
    EXPECT_EQ(row("Totale"), "Totale |       E.  2.400,00 |            E.  ,00 | " + kDots14);
    EXPECT_TRUE(printed("RENDICONTI, E' STATA APPLICATA UNA RIDUZIONE AI PARAMETRI DI SPESA APPROVATI."));
}

}  // namespace
