#include "../core/DossierFixture.h"
#include "StatementRows.h"

#include "consuntivo/Sez1StatementCopies.h"
#include "core/Globals.h"
#include "platform/db/Database.h"

namespace {

using namespace kl::test::fixture;
using kl::Variant;

// The fixture's dossier with group 17 the one private group (the other
// groups public) and the maturato macro-items of the principal course:
// 11-1 direct costs, 12-1 indirect costs, 17-1 the private contribution.
class Sez1StatementCopiesTest : public DossierFixture {
protected:
    void SetUp() override {
        build();
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N'");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S' WHERE Cod_Gruppo = 17");
        for (int gruppo : {11, 12, 17})
            sql(QStringLiteral("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES "
                               "(%1, %2, 1, 100)")
                    .arg(kCorso)
                    .arg(gruppo));
    }
    QStringList righe(const char* select) { return righeTesto(QString::fromLatin1(select)); }
    QStringList copia(const char* tabella) {
        return righe(QStringLiteral("SELECT IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa, "
                                    "Totale_Spesa_Euro, NumAllievi FROM %1 ORDER BY Cod_Gruppo_M")
                         .arg(QLatin1String(tabella))
                         .toLatin1()
                         .constData());
    }
};

// A new statement: one row per macro-item for the kinds that state costs,
// none for a merged course; a "MODULOtipo82" activity gets a recognised
// copy only. Every build empties the whole table first.
TEST_F(Sez1StatementCopiesTest, NewStatementRowsByCourseKind) {
    const struct {
        const char* tipologia;
        int consuntivo, riconosciuto;
    } casi[] = {
        {"CORSO PRINCIPALE", 3, 3}, {"INTERVENTO HANDICAP", 3, 3},  {"CORSO DI PROGETTO", 3, 3},
        {"PROGETTO", 3, 3},         {"PROGETTOtipo82", 3, 3},       {"MODULOtipo82", 0, 3},
        {"CORSO ACCORPATO", 0, 0},  {"MODULO APPRENDISTATO", 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipologia);
        sql("INSERT INTO Consuntivi_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (1002, 11, 1)");
        sql("INSERT INTO Riconosciuti_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (1002, 11, 1)");
        g_RiaperturaAutomatica = true;
        PreparaConsuntiviProvvi(kCorso, QString::fromLatin1(c.tipologia), QStringLiteral("Inserisci"), Variant(99));
        EXPECT_EQ(g_RiaperturaAutomatica, c.consuntivo == 0) << "cleared only by a build from the macro-items";
        PreparaRiconosciutiProvvi(kCorso, QString::fromLatin1(c.tipologia), QStringLiteral("Inserisci"), Variant(99));
        EXPECT_EQ(copia("Consuntivi_Provvi").size(), c.consuntivo);
        EXPECT_EQ(copia("Riconosciuti_Provvi").size(), c.riconosciuto);
    }
    g_RiaperturaAutomatica = false;
    EXPECT_EQ(copia("Consuntivi_Provvi"), (QStringList{}));
    PreparaConsuntiviProvvi(kCorso, QStringLiteral("CORSO PRINCIPALE"), QStringLiteral("Inserisci"), Variant(99));
    EXPECT_EQ(copia("Consuntivi_Provvi"),
              (QStringList{"1001|1001|11|1|<null>|<null>|<null>", "1001|1001|12|1|<null>|<null>|<null>",
                           "1001|1001|17|1|<null>|<null>|<null>"}));
}

// A course row without a principal course: the current window's rows keep
// 0, the P-layout window's take the activity itself as its principal.
TEST_F(Sez1StatementCopiesTest, NewRowsOfACourseWithoutPrincipal) {
    sql("UPDATE Corsi SET IdCorsoPrincipale = Null WHERE IdAttivita = 1001");
    const QString principale = QStringLiteral("CORSO PRINCIPALE");
    PreparaConsuntiviProvvi(kCorso, principale, QStringLiteral("Inserisci"), Variant(99));
    EXPECT_EQ(righe("SELECT DISTINCT IdCorsoPrincipale FROM Consuntivi_Provvi"), QStringList{"0"});
    PreparaConsuntiviProvvi(kCorso, principale, QStringLiteral("Inserisci"), Variant(99), {.principaleProprio = true});
    EXPECT_EQ(righe("SELECT DISTINCT IdCorsoPrincipale FROM Consuntivi_Provvi"), QStringList{"1001"});
    // A principal course of its own keeps it, whichever the window.
    sql("UPDATE Corsi SET IdCorsoPrincipale = 1002 WHERE IdAttivita = 1001");
    PreparaConsuntiviProvvi(kCorso, principale, QStringLiteral("Inserisci"), Variant(99), {.principaleProprio = true});
    EXPECT_EQ(righe("SELECT DISTINCT IdCorsoPrincipale FROM Consuntivi_Provvi"), QStringList{"1002"});
}

// NumAllievi 0 on the private macro group's rows: under code 14 in both
// copies, with the approved item 17-3 in the recognised one only.
TEST_F(Sez1StatementCopiesTest, PrivateTraineesParameterByCountingCode) {
    const auto allievi = [&](const char* tabella) {
        return righe(QStringLiteral("SELECT Cod_Gruppo_M, NumAllievi FROM %1 WHERE NumAllievi IS NOT NULL")
                         .arg(QLatin1String(tabella))
                         .toLatin1()
                         .constData());
    };
    const QString principale = QStringLiteral("CORSO PRINCIPALE");
    PreparaConsuntiviProvvi(kCorso, principale, QStringLiteral("Inserisci"), Variant(14));
    PreparaRiconosciutiProvvi(kCorso, principale, QStringLiteral("Inserisci"), Variant(14));
    EXPECT_EQ(allievi("Consuntivi_Provvi"), QStringList{"17|0"});
    EXPECT_EQ(allievi("Riconosciuti_Provvi"), QStringList{"17|0"});

    PreparaConsuntiviProvvi(kCorso, principale, QStringLiteral("Inserisci"), Variant(15));
    PreparaRiconosciutiProvvi(kCorso, principale, QStringLiteral("Inserisci"), Variant::null());
    EXPECT_EQ(allievi("Consuntivi_Provvi"), QStringList{});
    EXPECT_EQ(allievi("Riconosciuti_Provvi"), QStringList{});

    dossier.addApprovedItem(kCorso, 17, 3, 0, 0, 500);
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
        "IdCorsoPrincipale) VALUES (1001, 17, 3, 18, 1001)");
    PreparaConsuntiviProvvi(kCorso, principale, QStringLiteral("Inserisci"), Variant(15));
    PreparaRiconosciutiProvvi(kCorso, principale, QStringLiteral("Inserisci"), Variant(15));
    EXPECT_EQ(allievi("Consuntivi_Provvi"), QStringList{});
    EXPECT_EQ(allievi("Riconosciuti_Provvi"), QStringList{"17|0"});

    // The P-layout window builds its recognised copy as the consuntivo one:
    // the approved item 17-3 does not count, the code 14 does; a saved row
    // is copied without its original euro amount.
    const OpzioniCopieSez1 comeConsuntivo{.principaleProprio = true, .riconosciutoComeConsuntivo = true};
    PreparaRiconosciutiProvvi(kCorso, principale, QStringLiteral("Inserisci"), Variant(15), comeConsuntivo);
    EXPECT_EQ(allievi("Riconosciuti_Provvi"), QStringList{});
    PreparaRiconosciutiProvvi(kCorso, principale, QStringLiteral("Inserisci"), Variant(14), comeConsuntivo);
    EXPECT_EQ(allievi("Riconosciuti_Provvi"), QStringList{"17|0"});
    sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
        "Totale_Spesa_Euro, NumAllievi, Totale_Spesa_EuroOriginale) VALUES (1001, 17, 0, 1001, 3, 4, 5, 100)");
    PreparaRiconosciutiProvvi(kCorso, principale, QStringLiteral("Modifica"), Variant(14), comeConsuntivo);
    EXPECT_EQ(righe("SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
                    "Totale_Spesa_Euro, NumAllievi, Totale_Spesa_EuroOriginale FROM Riconosciuti_Provvi"),
              QStringList{"1001|17|0|1001|3|4|5|<null>"});
}

// "Modifica" copies the saved rows value for value (the recognised ones
// with their euro amount before the flat-rate CIF recalculation), only the
// activity's; a mode of another name leaves the copy empty.
TEST_F(Sez1StatementCopiesTest, SavedStatementsCopiedValueForValue) {
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
        "Totale_Spesa_Euro, NumAllievi) VALUES (1001, 11, 1, 1001, 1936270, 1000, Null)");
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
        "Totale_Spesa_Euro, NumAllievi) VALUES (1001, 17, 1, 1001, Null, 250.5, 7)");
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1003, 11, 1, 9)");
    sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
        "Totale_Spesa_Euro, NumAllievi, Totale_Spesa_EuroOriginale) VALUES (1001, 12, 1, 1001, 0, 80, Null, 100)");
    PreparaConsuntiviProvvi(kCorso, QStringLiteral("CORSO ACCORPATO"), QStringLiteral("Modifica"), Variant(14));
    PreparaRiconosciutiProvvi(kCorso, QStringLiteral("CORSO ACCORPATO"), QStringLiteral("Modifica"), Variant(14));
    EXPECT_EQ(copia("Consuntivi_Provvi"),
              (QStringList{"1001|1001|11|1|1936270|1000|<null>", "1001|1001|17|1|<null>|250.5|7"}));
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M, Totale_Spesa_Euro, Totale_Spesa_EuroOriginale FROM Riconosciuti_Provvi"),
              QStringList{"12|80|100"});
    PreparaConsuntiviProvvi(kCorso, QStringLiteral("CORSO PRINCIPALE"), QStringLiteral("modifica"), Variant(14));
    EXPECT_EQ(copia("Consuntivi_Provvi"), QStringList{});
}

// A failing insertion leaves the work copy as it was.
TEST_F(Sez1StatementCopiesTest, AFailedBuildKeepsTheWorkCopy) {
    PreparaConsuntiviProvvi(kCorso, QStringLiteral("CORSO PRINCIPALE"), QStringLiteral("Inserisci"), Variant(99));
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (1001, 11, 1)");
    sql("ALTER TABLE Consuntivi_Provvi DROP COLUMN NumAllievi");
    EXPECT_ANY_THROW(
        PreparaConsuntiviProvvi(kCorso, QStringLiteral("CORSO PRINCIPALE"), QStringLiteral("Modifica"), Variant(99)));
    EXPECT_EQ(righe("SELECT Count(*) FROM Consuntivi_Provvi"), QStringList{"3"});
}

// The rideterminato set: built from the approved items that count for the
// kind (never group 17; item 15-1 with the parent course's hours), or the
// saved one copied whatever the kind; the companies' copy rebuilt.
TEST_F(Sez1StatementCopiesTest, RideterminatoSetFromApprovalOrSaved) {
    sql("INSERT INTO Centri_di_Costo (Cod_Gruppo, Descrizione, Descr_Breve, Concorre_Calcolo, Concorre_Fonti) "
        "VALUES (15, 'Ore', 'ORE', 'S', 'N')");
    sql("INSERT INTO Centri_di_Costo (Cod_Gruppo, Descrizione, Descr_Breve, Concorre_Calcolo, Concorre_Fonti) "
        "VALUES (6, 'Altro', 'ALTRO', Null, 'N')");
    sql("UPDATE Centri_di_Costo SET Concorre_Calcolo = 'X' WHERE Cod_Gruppo = 4");
    for (const char* voce : {"15, 1", "6, 1", "4, 1", "17, 1"})
        sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                           "StatoAvanzamentoSpesa, IdCorsoPrincipale) VALUES (1003, %1, 18, 1001)")
                .arg(QLatin1String(voce)));
    sql("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Ore) VALUES "
        "(1001, 2009, 1, 2, 1, 120)");
    sql("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa) VALUES "
        "(1002, 0, 60, 2, 1)");
    const char* set =
        "SELECT IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore FROM "
        "Val_Att_e_Ore_Provvi ORDER BY Cod_Gruppo, Cod_Spesa";

    PreparaValAttOreProvvi(kIntervento, QStringLiteral("INTERVENTO HANDICAP"));
    EXPECT_EQ(righe(set),
              (QStringList{"1003|0|60|2|1|<null>|<null>", "1003|0|60|4|1|<null>|<null>", "1003|0|60|15|1|<null>|120"}))
        << "the items whose Concorre_Calcolo is set and not N";
    PreparaValAttOreProvvi(kIntervento, QStringLiteral("CORSO DI PROGETTO"));
    EXPECT_EQ(righe(set), (QStringList{"1003|0|60|2|1|<null>|<null>", "1003|0|60|15|1|<null>|120"}))
        << "the items whose Concorre_Calcolo is S";
    PreparaValAttOreProvvi(kIntervento, QStringLiteral("MODULO APPRENDISTATO"));
    EXPECT_EQ(righe(set), QStringList{});

    sql("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1003, 0, 60, 2, 2, 3, 40)");
    PreparaValAttOreProvvi(kIntervento, QStringLiteral("MODULO APPRENDISTATO"));
    EXPECT_EQ(righe(set), QStringList{"1003|0|60|2|2|3|40"});
}

// The older window's options: an empty principal course takes the
// activity's own key in new and copied rows; the rideterminato set clears
// the reopening flag for every kind, counts 0 hours for an intervention
// without parent course and leaves the companies' copy alone.
TEST_F(Sez1StatementCopiesTest, OlderWindowOptions) {
    OpzioniCopieSez1 vecchia;
    vecchia.principaleProprio = true;
    vecchia.principaleCopiatoProprio = true;
    vecchia.aziendeCommittenti = false;
    vecchia.riaperturaSempreAzzerata = true;
    vecchia.padreVuotoZeroOre = true;
    sql("UPDATE Corsi SET IdCorsoPrincipale = Null, IdCorsoPadre = Null");
    PreparaConsuntiviProvvi(kCorso, QStringLiteral("CORSO PRINCIPALE"), QStringLiteral("Inserisci"), Variant(99));
    EXPECT_EQ(righe("SELECT DISTINCT IdCorsoPrincipale FROM Consuntivi_Provvi"), QStringList{"0"});
    PreparaConsuntiviProvvi(kCorso, QStringLiteral("CORSO PRINCIPALE"), QStringLiteral("Inserisci"), Variant(99),
                            vecchia);
    EXPECT_EQ(righe("SELECT DISTINCT IdCorsoPrincipale FROM Consuntivi_Provvi"), QStringList{"1001"});
    sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale) VALUES (1001, 11, 1, "
        "Null)");
    PreparaRiconosciutiProvvi(kCorso, QStringLiteral("CORSO PRINCIPALE"), QStringLiteral("Modifica"), Variant(99),
                              vecchia);
    EXPECT_EQ(righe("SELECT IdCorsoPrincipale FROM Riconosciuti_Provvi"), QStringList{"1001"});

    sql("INSERT INTO Centri_di_Costo (Cod_Gruppo, Descrizione, Descr_Breve, Concorre_Calcolo, Concorre_Fonti) "
        "VALUES (15, 'Ore', 'ORE', 'S', 'N')");
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
        "IdCorsoPrincipale) VALUES (1003, 15, 1, 18, 1001)");
    sql("INSERT INTO AziendeCorsiDichiarazioni_Provvi (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, "
        "AzCompSubCodice, NumAllievi) VALUES (1003, '2009', 1, 'ip', 1, 1, 3)");
    g_RiaperturaAutomatica = true;
    PreparaValAttOreProvvi(kIntervento, QStringLiteral("MODULO APPRENDISTATO"), vecchia);
    EXPECT_FALSE(g_RiaperturaAutomatica) << "cleared also by a kind that builds nothing";
    PreparaValAttOreProvvi(kIntervento, QStringLiteral("INTERVENTO HANDICAP"), vecchia);
    EXPECT_EQ(righe("SELECT Cod_Gruppo, Ore FROM Val_Att_e_Ore_Provvi WHERE Cod_Gruppo = 15"), QStringList{"15|0"});
    EXPECT_EQ(righe("SELECT Count(*) FROM AziendeCorsiDichiarazioni_Provvi"), QStringList{"1"});
    g_RiaperturaAutomatica = true;
    PreparaValAttOreProvvi(kIntervento, QStringLiteral("MODULO APPRENDISTATO"));
    EXPECT_TRUE(g_RiaperturaAutomatica);
}

// Totals over a statement view: only the rows that count unless all are
// asked for, empty amounts as 0, nothing for another currency letter.
TEST_F(Sez1StatementCopiesTest, StatementTotalByCurrency) {
    sql("INSERT INTO Consuntivi_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa, Totale_Spesa_Euro) "
        "VALUES (1001, 11, 1, 1936270, 1000)");
    sql("INSERT INTO Consuntivi_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa, Totale_Spesa_Euro) "
        "VALUES (1001, 12, 1, Null, 250.25)");
    sql("INSERT INTO Consuntivi_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa, Totale_Spesa_Euro) "
        "VALUES (1001, 17, 1, 99, 99)");
    sql("INSERT INTO Consuntivi_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES "
        "(1003, 11, 1, 5000)");
    const QString vista = QStringLiteral("QryRendConsuntivo_Provvi");
    EXPECT_DOUBLE_EQ(TotaleSpeseAttivita(kCorso, vista, QStringLiteral("E"), false), 1250.25);
    EXPECT_DOUBLE_EQ(TotaleSpeseAttivita(kCorso, vista, QStringLiteral("L"), false), 1936270);
    EXPECT_DOUBLE_EQ(TotaleSpeseAttivita(kCorso, vista, QStringLiteral("E"), true), 1349.25);
    EXPECT_DOUBLE_EQ(TotaleSpeseAttivita(kCorso, vista, QStringLiteral("X"), true), 0);
}

// The statement views expose, in this order, the columns the window reads
// by number.
TEST_F(Sez1StatementCopiesTest, StatementViewsColumnOrder) {
    for (const char* vista : {"QryRendConsuntivo_Provvi", "QryRendRiconosciuto_Provvi"}) {
        auto rs = g_dbKL5500->openRecordset(QString::fromLatin1(vista), kl::RecordsetType::Snapshot);
        QStringList nomi;
        for (int i = 0; i < rs->fieldCount(); ++i) nomi << rs->fieldName(i);
        SCOPED_TRACE(vista);
        ASSERT_GE(nomi.size(), 12);
        EXPECT_TRUE(nomi[0].endsWith(QLatin1String("IdAttivita")));
        EXPECT_TRUE(nomi[4].endsWith(QLatin1String("Cod_Gruppo_M")));
        EXPECT_TRUE(nomi[6].endsWith(QLatin1String("Cod_Spesa_M")));
        EXPECT_TRUE(nomi[9].endsWith(QLatin1String("Totale_Spesa")));
        EXPECT_TRUE(nomi[10].endsWith(QLatin1String("Totale_Spesa_Euro")));
        EXPECT_TRUE(nomi[11].endsWith(QLatin1String("Concorre_Calcolo")));
    }
    auto rs = g_dbKL5500->openRecordset(QStringLiteral("Qry_Val_Att_e_Ore_Provvi"), kl::RecordsetType::Snapshot);
    EXPECT_TRUE(rs->fieldName(11).endsWith(QLatin1String("Cod_Gruppo")));
    EXPECT_TRUE(rs->fieldName(13).endsWith(QLatin1String("Cod_Spesa")));
    EXPECT_TRUE(rs->fieldName(14).endsWith(QLatin1String("Descr_Breve")));
    EXPECT_TRUE(rs->fieldName(15).endsWith(QLatin1String("Val_Att")));
    EXPECT_TRUE(rs->fieldName(16).endsWith(QLatin1String("Ore")));
}

// The private-contribution trainees are read from the first row by key
// that has them.
TEST_F(Sez1StatementCopiesTest, TraineesReadFromTheFirstRowByKey) {
    EXPECT_EQ(LeggiNumAllievi(QStringLiteral("Consuntivi_Provvi")), 0);
    sql("INSERT INTO Consuntivi_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, NumAllievi) VALUES (1001, 17, 1, 9)");
    sql("INSERT INTO Consuntivi_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, NumAllievi) VALUES (1001, 12, 1, 4)");
    sql("INSERT INTO Consuntivi_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (1001, 11, 1)");
    EXPECT_EQ(LeggiNumAllievi(QStringLiteral("Consuntivi_Provvi")), 4);
}

// The trainees typed are written to the row they are read from: the first
// by key that holds a number, whatever order the rows were written in.
TEST_F(Sez1StatementCopiesTest, TraineesWrittenToTheRowTheyAreReadFrom) {
    const QString copia = QStringLiteral("Consuntivi_Provvi");
    ScriviNumAllievi(copia, 1001, 5);  // no row to hold them: nothing written
    EXPECT_EQ(LeggiNumAllievi(copia), 0);
    sql("INSERT INTO Consuntivi_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, NumAllievi) VALUES (1001, 17, 1, 9)");
    sql("INSERT INTO Consuntivi_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, NumAllievi) VALUES (1001, 12, 1, 4)");
    sql("INSERT INTO Consuntivi_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (1001, 11, 1)");
    ScriviNumAllievi(copia, 1001, 7);
    EXPECT_EQ(LeggiNumAllievi(copia), 7);
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M & '-' & NumAllievi FROM Consuntivi_Provvi ORDER BY Cod_Gruppo_M"),
              (QStringList{"11-", "12-7", "17-9"}));
}

// The private contribution concerns the activity when one of its approved
// items is in a private group; groups 10 and 43 are made public first, and
// directive 4 of 2013 never has it.
TEST_F(Sez1StatementCopiesTest, PrivateContributionConcernsTheActivity) {
    for (int gruppo : {10, 43})
        sql(QStringLiteral("INSERT INTO Centri_di_Costo (Cod_Gruppo, Descrizione, Concorre_Calcolo, Concorre_Fonti) "
                           "VALUES (%1, 'G', 'S', 'S')")
                .arg(gruppo));
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa) VALUES "
        "(1003, 43, 1, 18)");
    EXPECT_TRUE(VerificaConcorreFonti(kCorso)) << "approved item 17-1";
    EXPECT_FALSE(VerificaConcorreFonti(kIntervento)) << "group 43 is no longer private";
    EXPECT_EQ(righe("SELECT Cod_Gruppo FROM Centri_di_Costo WHERE Concorre_Fonti = 'S'"), QStringList{"17"});
    EXPECT_TRUE(GruppoMacroPrivato(17));
    EXPECT_FALSE(GruppoMacroPrivato(11));
    g_CodDiret = 4;
    g_AnnGest = QStringLiteral("2013");
    EXPECT_FALSE(VerificaConcorreFonti(kCorso));
}

}  // namespace
