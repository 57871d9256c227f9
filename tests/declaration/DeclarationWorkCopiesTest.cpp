#include "DeclarationFixture.h"

#include "declaration/DeclarationLookups.h"
#include "calc/MaturatoGridTable.h"
#include "consuntivo/ParentCourseHours.h"
#include "declaration/DeclarationWorkCopies.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"

using namespace kl::test;
using namespace dichiarazione;

namespace {

class DeclarationWorkCopiesTest : public DeclarationFixture {
protected:
    void company(int idAttivita, int codice, int stato) {
        sql(QStringLiteral("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, "
                           "AzGruppoOperatore, AzCodOperatore, AzCompSubCodice, StatoAvanzamento) VALUES (%1, "
                           "'2009/1234', '2009', '10.0.0.1', %2, 'A', 417, 0, %3)")
                .arg(idAttivita)
                .arg(codice)
                .arg(stato));
    }
    QStringList workValues() {
        return rows(
            "SELECT IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore FROM "
            "Val_Att_e_Ore_Provvi ORDER BY Cod_Gruppo, Cod_Spesa");
    }
    QStringList workCompanies() {
        return rows(
            "SELECT IdAttivita, AnnoSolare, Quadrimestre, AzCodice, NumAllievi, ContribPubblico FROM "
            "AziendeCorsiDichiarazioni_Provvi ORDER BY AzCodice");
    }
};

TEST_F(DeclarationWorkCopiesTest, ANewDeclarationStartsFromTheApprovedItemsAndCompanies) {
    build();
    company(fixture::kCorso, 5, 18);
    company(fixture::kCorso, 6, 18);
    company(fixture::kCorso, 7, 60);  // not of the approved budget
    company(fixture::kCorsoAccorpato, 8, 18);
    // Left over by another window: emptied first.
    sql("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa) "
        "VALUES (1002, 2008, 3, 2, 1)");
    activity(fixture::kCorso, "CORSO PRINCIPALE");
    g_RiaperturaAutomatica = true;
    CaricaTabelleProvvi("Inserisci");
    // Group 17 does not count for the calculation ("N"): left out.
    EXPECT_EQ(workValues(), (QStringList{"1001|2009|1|2|1|<null>|<null>", "1001|2009|1|2|2|<null>|<null>",
                                         "1001|2009|1|4|1|<null>|<null>", "1001|2009|1|5|1|<null>|<null>"}));
    EXPECT_EQ(workCompanies(), (QStringList{"1001|2009|1|5|0|<null>", "1001|2009|1|6|0|<null>"}));
    EXPECT_FALSE(g_RiaperturaAutomatica);

    // A merged course takes only the items that count ("S"): an unmarked
    // group is left out, as it is kept for a principal course.
    sql("UPDATE Centri_di_Costo SET Concorre_Calcolo = Null WHERE Cod_Gruppo = 4");
    CaricaTabelleProvvi("Inserisci");
    EXPECT_EQ(workValues().size(), 4);
    activity(fixture::kCorso, "CORSO ACCORPATO");
    CaricaTabelleProvvi("Inserisci");
    EXPECT_EQ(workValues().size(), 3);
}

TEST_F(DeclarationWorkCopiesTest, AnInterventionTakesItsParentCoursesHoursForItem15) {
    build();
    sql("INSERT INTO Centri_di_Costo (Cod_Gruppo, Descrizione, Descr_Breve, Concorre_Calcolo) VALUES "
        "(15, 'Sostegno', 'SOSTEGNO', 'S')");
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
        "IdCorsoPrincipale, Totale_Spesa) VALUES (1003, 15, 1, 18, 1003, 0)");
    declareValue(fixture::kCorso, 2, 1, 0, 120);
    declareValue(fixture::kCorso, 2, 2, 0, 30);
    declareValue(fixture::kCorso, 4, 1, 0, 500);  // not counted in the total hours
    declareValue(fixture::kCorso, 2, 1, 0, 999, 2009, 2);
    activity(fixture::kIntervento, "INTERVENTO HANDICAP");
    CaricaTabelleProvvi("Inserisci");
    EXPECT_EQ(workValues(), (QStringList{"1003|2009|1|2|1|<null>|<null>", "1003|2009|1|15|1|<null>|150"}));
    EXPECT_EQ(CalcolaOreCorsoPadre(fixture::kIntervento), 150);
    EXPECT_EQ(CalcolaOreTotaliProvvi(fixture::kIntervento), 0);

    // An intervention whose parent course cannot be found ends the program.
    sql("UPDATE Corsi SET IdCorsoPadre = Null WHERE IdAttivita = 1003");
    dialogs
        .expectMessage(
            "ANOMALIA: impossibile trovare il corso padre dell'intervento handicap selezionato. "
            "Contattare il servizio di assistenza V.M.T. riportando questo messaggio")
        .withTitle("KL5500")
        .withIcon(kl::Icon::Critical);
    EXPECT_THROW(CaricaTabelleProvvi("Inserisci"), kl::ProgramEnded);
    // Nothing half-prepared stays behind.
    EXPECT_EQ(workValues().size(), 2);
}

TEST_F(DeclarationWorkCopiesTest, AnExistingDeclarationLoadsItsSavedRowsOnly) {
    build();
    declareValue(fixture::kCorso, 2, 1, 10, 120);
    declareValue(fixture::kCorso, 2, 1, 11, 99, 2009, 2);
    sql("INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, "
        "AzCompSubCodice, NumAllievi, ContribPubblico) VALUES (1001, '2009', 1, '10.0.0.1', 5, 0, 4, 1200)");
    sql("INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, "
        "AzCompSubCodice, NumAllievi) VALUES (1001, '2009', 2, '10.0.0.1', 6, 0, 3)");
    activity(fixture::kCorso, "CORSO PRINCIPALE");
    CaricaTabelleProvvi("Modifica");
    EXPECT_EQ(workValues(), (QStringList{"1001|2009|1|2|1|10|120"}));
    EXPECT_EQ(workCompanies(), (QStringList{"1001|2009|1|5|4|1200"}));

    // Any other mode only empties; closing empties the three copies.
    CaricaTabelleProvvi("Altro");
    EXPECT_TRUE(workValues().isEmpty());
    CaricaTabelleProvvi("Modifica");
    SvuotaCopieLavoro();  // before the maturato work table is made
    CaricaTabelleProvvi("Modifica");
    ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR_Provvi"));
    sql("INSERT INTO TabGrdMaturatoQR_Provvi (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, Descr_Breve) "
        "VALUES "
        "(1002, 1, 2009, 2, 1, 'Docenti')");
    SvuotaCopieLavoro();
    for (const char* t : {"Val_Att_e_Ore_Provvi", "AziendeCorsiDichiarazioni_Provvi", "TabGrdMaturatoQR_Provvi"})
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM ") + t), 0) << t;
}

TEST_F(DeclarationWorkCopiesTest, ApprovedTotalsCountOnlyTheItemsThatCount) {
    build();
    activity(fixture::kCorso, "CORSO PRINCIPALE");
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = Null WHERE Cod_Gruppo = 5");
    // 24000 + 6000 + 13500, the empty item as 0, group 17 ("N") left out;
    // in lire the item without its euro total counts (4000 euro).
    EXPECT_EQ(SommaSpeseApprovate("Qry_Corsi_Spese_Approvate", "E"), 43500);
    EXPECT_EQ(SommaSpeseApprovate("Qry_Corsi_Spese_Approvate", "L"), 46470480 + 11617620 + 26139645 + 7745080);
    sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N' WHERE Cod_Gruppo IN (2, 17)");
    EXPECT_EQ(SommaApprovatoSenzaFonti(), 30000);
    activity(4242, "CORSO PRINCIPALE");
    EXPECT_EQ(SommaApprovatoSenzaFonti(), 0);
}

TEST_F(DeclarationWorkCopiesTest, ValuesAndHoursFilledOnlyForCountingGroups) {
    build();
    activity(fixture::kCorso, "CORSO PRINCIPALE");
    CaricaTabelleProvvi("Inserisci");
    EXPECT_FALSE(ValAttEOreCompilati());
    sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 1");
    EXPECT_FALSE(ValAttEOreCompilati());
    sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = 2 WHERE Cod_Gruppo <> 5");
    EXPECT_FALSE(ValAttEOreCompilati());
    sql("UPDATE Centri_di_Costo SET Concorre_Calcolo = 'N' WHERE Cod_Gruppo = 5");
    EXPECT_TRUE(ValAttEOreCompilati());
    // 2-1 and 2-2 count in the total hours.
    EXPECT_EQ(CalcolaOreTotaliProvvi(fixture::kCorso), 4);

    sql("UPDATE Corsi SET DenCorso = 'PERCORSI INDIVIDUALI' WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET DenCorso = 'Percorsi individuali' WHERE IdAttivita = 1002");
    EXPECT_TRUE(AttivitaPercorsiIndividuali(fixture::kCorso));
    EXPECT_FALSE(AttivitaPercorsiIndividuali(fixture::kCorsoAccorpato));
    EXPECT_FALSE(AttivitaPercorsiIndividuali(fixture::kIntervento));

    EXPECT_TRUE(DichiarazioneNonPresente());
    declare(fixture::kCorso);
    EXPECT_TRUE(DichiarazionePresente());
}

}  // namespace
