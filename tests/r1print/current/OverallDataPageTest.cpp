// The overall-data page: the dossier's totals by structure and directive,
// the recognised figures, the client companies' contributions with their
// deductions, and the two checks on reported and certified activities.

#include "r1print/R1Fixture.h"

#include "r1print/current/OverallDataPage.h"
#include "r1print/current/ReportedActivityChecks.h"
#include "r1print/kit/R1HeaderData.h"

#include "calc/ExpectedValue.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/print/PrintFonts.h"
#include "support/StructureStopMessage.h"

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class OverallDataPage : public R1Fixture {
protected:
    void SetUp() override {
        buildR1();
        sql("UPDATE Corsi SET OreTeoria = 400, OrePratica = 150, OreStage = 50 WHERE IdAttivita = 1001");
        sql("UPDATE Corsi SET OreTeoria = 300 WHERE IdAttivita = 1002");
    }

    // The driver's totals (its step D) and the page.
    void print() {
        CaricaDatiIntestazioneR1(stato);
        const QString chiave = QStringLiteral(
                                   "Corsi.GrupOpe = %1 AND Corsi.Operatore = %2 AND Corsi.AnnGest = %3 AND "
                                   "Corsi.NumPratica = %4")
                                   .arg(sqlTesto(g_GrupOpe))
                                   .arg(g_Operatore)
                                   .arg(sqlTesto(g_AnnGest), sqlTesto(g_NumPratica));
        QString ore;
        if (g_StrutturaProgetto == "S")
            ore = chiave + " AND (TipoAttivita = 'C' OR TipoAttivita = 'P')";
        else if (g_CodDiret == 13)
            ore = chiave + " AND ProgrAccorp = 0 AND TipoAttivita = 'C'";
        else
            ore = chiave + " AND TipoAttivita = 'C'";
        const auto open = [](const QString& sql) {
            return g_dbKL5500->openRecordset(sql, kl::RecordsetType::Snapshot);
        };
        stato.rsStampa = open("SELECT Sum(RendOre) FROM Corsi WHERE " + ore + " AND Rendicontato = 'S'");
        stato.rsOreRiconosciute = open("SELECT Sum(RiconOre) FROM Corsi WHERE " + ore + " AND Certificato = 'S'");
        const QString allievi =
            "FROM Corsi INNER JOIN Spese_Sostenute ON Corsi.IdAttivita = Spese_Sostenute.IdAttivita "
            "WHERE " +
            chiave + " AND Corsi.Rendicontato = 'S' AND Spese_Sostenute.Quadrimestre = 99";
        stato.rsAllieviRendicontati = open(
            "SELECT Sum(Spese_Sostenute.Allievi_Maschi), Sum(Spese_Sostenute.Allievi_Femmine), Sum(Corsi.RendAllM), "
            "Sum(Corsi.RendAllF) " +
            allievi);
        stato.rsAllieviRiconosciuti = open("SELECT Sum(Corsi.RiconAllM), Sum(Corsi.RiconAllF) " + allievi);
        stato.rsTotaliVA = open("SELECT Sum(RendVA) AS TotRendVA, Sum(RiconVA) AS TotRiconVA FROM Corsi WHERE " +
                                chiave + " AND Rendicontato = 'S'");
        stato.TotValoreAtteso = 0;
        auto corsi = open("SELECT IdAttivita FROM Corsi WHERE " + chiave +
                          " AND Rendicontato = 'S' AND TipoAttivita IN " + g_TipoAttRendiconto);
        for (; !corsi->eof(); corsi->moveNext())
            stato.TotValoreAtteso += CalcolaAllieviValoreAtteso(static_cast<qint32>(corsi->field(0).numberValue()));
        StampaDatiComplessivi(stato);
    }
};

TEST_F(OverallDataPage, TheSampleDossierNotSelfCertified) {
    print();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(g_IdAttivita, 0);  // the page rebuilds nothing
    const kl::RecordedText titolo = text("DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE");
    EXPECT_TRUE(samePosition(titolo.position, QPointF(-113.4 + 0.7 * 567, -396.9 + 2.3 * 567)));
    EXPECT_TRUE(titolo.font.bold);
    EXPECT_TRUE(printed("(Operatore:  A 417    Convenzione:  1    Obiettivo:  03    Direttiva:  60)"));
    // Hours: approved of the reported courses, declared, placeholders.
    EXPECT_EQ(row("900"), "900 |   900 | " + kDots25);
    const kl::RecordedText approvate = text("900");
    EXPECT_NEAR(approvate.position.x() + kl::textWidthTwips("900", approvate.font), stato.PosXTotPreventivo, 0.01);
    // Trainees: approved of the dossier's activities of the report's types,
    // declared by sex and their total.
    EXPECT_EQ(row("   14"), "41 |    14 |    13 |    27 | ..... |  ..... | .....");
    // Expected value: approved; no survey of the hired trainees.
    EXPECT_EQ(row("V.A."), "V.A. | " +
                               (stato.TotValoreAtteso != 0 ? QString::number(stato.TotValoreAtteso) + " | "
                                                           : QStringLiteral("0 | ")) +
                               kDots30 + " | " + kDots30);
    // Spending of the principal rows; the private contribution's group has
    // no approved row and does not count.
    EXPECT_EQ(row("Totale costi diretti"),
              "Totale costi diretti |      E.  45.900,00 |      E.  30.800,00 | " + kDots14);
    EXPECT_EQ(row("Totale costi indiret"),
              "Totale costi indiret |       E.  4.000,00 |       E.  3.800,00 | " + kDots14);
    EXPECT_EQ(row("Contributo privato"), "Contributo privato |   |       E.  2.000,00 | " + kDots14);
    EXPECT_EQ(row("Totale"), "Totale |      E.  49.900,00 |      E.  34.600,00 | " + kDots14);
    EXPECT_TRUE(printed("Firma Legale rappresentante"));
    EXPECT_FALSE(printed("Firma Revisore"));
    EXPECT_FALSE(printed("Contr. pubb. riconosciuto"));
    EXPECT_EQ(progress.eventi, QStringList({"barra: 50"}));
}

TEST_F(OverallDataPage, RecognisedFiguresOfASelfCertifiedDirective) {
    g_Autocertificato = QStringLiteral("S");
    g_RilevaAssunzioni = QStringLiteral("S");
    print();
    EXPECT_EQ(row("900"), "900 |   900 |   890");
    EXPECT_EQ(row("   14"), "41 |    14 |    13 |    27 |    14 |    12 |    26");
    EXPECT_TRUE(row("V.A.").endsWith(" | 27 | 26")) << row("V.A.").toStdString();
    EXPECT_EQ(row("Totale costi diretti"),
              "Totale costi diretti |      E.  45.900,00 |      E.  30.800,00 |      E.  30.200,00");
    EXPECT_EQ(row("Totale"), "Totale |      E.  49.900,00 |      E.  34.600,00 |      E.  33.850,00");
    EXPECT_TRUE(printed("Firma Revisore"));
}

TEST_F(OverallDataPage, WithoutReportedOrCertifiedActivities) {
    g_Autocertificato = QStringLiteral("S");
    sql("UPDATE Corsi SET Certificato = 'N'");
    EXPECT_FALSE(NessunaAttivitaRendicontata());
    EXPECT_TRUE(NessunaAttivitaCertificata());
    print();
    EXPECT_TRUE(row("Totale").endsWith(kDots14)) << row("Totale").toStdString();
    EXPECT_TRUE(row("900").endsWith(kDots25));

    device->clear();
    sql("UPDATE Corsi SET Rendicontato = 'N'");
    EXPECT_TRUE(NessunaAttivitaRendicontata());
    print();
    // No row of sums: blanks for the declared figures.
    EXPECT_EQ(row("41"), "41 |       |       |       | ..... |  ..... | .....");
    EXPECT_EQ(row("Totale"), "Totale |           E.  0,00 |            E.  ,00 | " + kDots14);
}

TEST_F(OverallDataPage, ClientCompaniesAndTheirDeductedContributions) {
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql("UPDATE Corsi SET CodPercorso = 1, ImportoDecurtazioni = 100 WHERE IdAttivita = 1001");
    const QString azienda =
        "INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, AzGruppoOperatore, "
        "AzCodOperatore, AzCompSubCodice, StatoAvanzamento, ContribPubblico, ContribPrivato, AltroCof) VALUES ";
    sql(azienda + "(1001, '2009/1234', '2009', 'PC01', 1, 'B', 55, 0, 60, 1500, 500, 0)");
    sql(azienda + "(1002, '2009/1234', '2009', 'PC01', 2, 'B', 56, 0, 60, 700, 300, 0)");
    // An uncertified characteristic of 1001 with a 20% deduction.
    sql("INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, NumPratica, AnnGest, IdAttivita, "
        "RispostaCertificata) VALUES (1, 1, 60, '2009/1234', '2009', 1001, 'N')");
    sql("INSERT INTO CaratteristicheDecurtazioni (CodArgomento, CodDiret, AnnGest, CodCaratteristica, SigProv, "
        "PercDecurtazione) VALUES (1, 60, '2009', 1, 'TO', 80)");
    print();
    // No other co-financing: no line.
    EXPECT_FALSE(printed("Altro Cof.to"));
    EXPECT_TRUE(printed("Contr. pubb. riconosciuto"));
    EXPECT_TRUE(printed("E.  2.200,00"));
    EXPECT_TRUE(printed("E.  800,00"));
    EXPECT_TRUE(printed("E.  3.000,00"));
    // Deducted: 1001's contributions at 80%, 1002's whole.
    EXPECT_TRUE(printed("Contr. pubb. decurtato"));
    EXPECT_TRUE(printed("E.  1.900,00"));
    EXPECT_TRUE(printed("E.  700,00"));
    EXPECT_TRUE(printed("E.  2.600,00"));
    const kl::RecordedText totale = text("E.  2.600,00");
    EXPECT_NEAR(totale.position.x() + kl::textWidthTwips(totale.text, totale.font), stato.PosXTotRiconosciuto, 0.01);
}

TEST_F(OverallDataPage, ADirectiveWithProjectsTakesTheMergedRows) {
    g_StrutturaProgetto = QStringLiteral("S");
    print();
    // Approved and declared amounts of the merged course only.
    EXPECT_EQ(row("Totale costi diretti"),
              "Totale costi diretti |      E.  15.000,00 |      E.  14.000,00 | " + kDots14);
    EXPECT_EQ(row("Totale costi indiret"), "Totale costi indiret |   |       E.  1.500,00 | " + kDots14);
}

TEST_F(OverallDataPage, Directive13CountsThePrincipalCoursesHours) {
    sql("UPDATE Corsi SET CodDiret = 13");
    sql("UPDATE Corsi SET OreTeoria = 7 WHERE IdAttivita = 1004");
    g_CodDiret = 13;
    sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione, StrutturaProgetto, TipoAttRendiconto) SELECT 13, "
        "AnnGest, Descrizione, StrutturaProgetto, TipoAttRendiconto FROM Direttiva WHERE CodDiret = 60");
    sql("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) SELECT 13, AnnGest, "
        "Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa FROM CdC_Ms WHERE CodDiret = 60");
    print();
    // 1001 (600), 1003 and 1004 (7) are their own principal course.
    EXPECT_TRUE(printed("607"));
}

TEST_F(OverallDataPage, AnUnhandledStructureEndsTheProgram) {
    g_StrutturaProgetto = QStringLiteral("X");
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(print(), kl::ProgramEnded);
    // The page under way is thrown away.
    EXPECT_FALSE(kl::printer().jobOpen());
    EXPECT_TRUE(device->endedJobs().empty());
}

}  // namespace

namespace {

TEST_F(OverallDataPage, AnL2DirectiveWithOperations) {
    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P'");
    print();
    // Approved hours and trainees of every course of the dossier; no
    // approved expected value; approved amounts of the merged rows, declared
    // ones of the principal rows.
    EXPECT_EQ(row("   14"), "39 |    14 |    13 |    27 | ..... |  ..... | .....");
    EXPECT_TRUE(row("V.A.").startsWith("V.A. | " + kDots30)) << row("V.A.").toStdString();
    EXPECT_EQ(row("Totale costi diretti"),
              "Totale costi diretti |      E.  15.000,00 |      E.  30.800,00 | " + kDots14);
    EXPECT_EQ(row("Totale costi indiret").left(28), "Totale costi indiret |   |  ");
}

}  // namespace

namespace {

// A macro-course (5001) in the dossier, with an approved item.
class OverallDataMacroCourse : public OverallDataPage {
protected:
    void SetUp() override {
        addActivity(5001, "M")
            .set("ProgrAttivita", 9)
            .set("Rendicontato", "N")
            .set("OreTeoria", 80)
            .set("OrePratica", 20)
            .set("AllieviPrevisti", 20);
        dossier.addApprovedItem(5001, 2, 1, 50, 100, 5000).setIfPresent("TotEuro", 5000);
        OverallDataPage::SetUp();
        g_StrutturaProgetto = QStringLiteral("S");
    }
};

TEST_F(OverallDataMacroCourse, TakesTheMacroCoursesApprovedFigures) {
    print();
    // Approved hours and trainees of the macro-course.
    EXPECT_EQ(row("100").left(3), "100");
    EXPECT_EQ(row("   14").left(2), "20");
    // Its approved item for the direct costs; the indirect costs have no
    // approved row: their own description and a blank approved cell.
    EXPECT_EQ(row("Totale costi diretti"),
              "Totale costi diretti |       E.  5.000,00 |      E.  14.000,00 | " + kDots14);
    EXPECT_EQ(row("Totale costi indiret"), "Totale costi indiret |   |       E.  1.500,00 | " + kDots14);
    EXPECT_EQ(row("Totale"), "Totale |       E.  5.000,00 |      E.  15.500,00 | " + kDots14);
}

TEST_F(OverallDataPage, AnAmountOfAGroupWithoutItsCostCentreStaysOutOfTheTotal) {
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
        "Totale_Spesa_Euro) VALUES (1001, 19, 0, 1001, 1936270, 1000)");
    print();
    EXPECT_TRUE(printed("      E.  1.000,00"));
    EXPECT_EQ(row("Totale"), "Totale |      E.  49.900,00 |      E.  34.600,00 | " + kDots14);
}

}  // namespace
