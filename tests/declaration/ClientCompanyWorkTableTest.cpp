#include "declaration/ClientCompanyFigures.h"
#include "declaration/ClientCompanyWorkTable.h"
#include "declaration/ConsuntivoWorkCopies.h"
#include "declaration/MacroItemBudget.h"

#include "ConsuntivoCommittentiFixture.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/TableDef.h"

namespace {

class ClientCompanyWorkTableTest : public ConsuntivoCommittentiFixture {};

TEST_F(ClientCompanyWorkTableTest, TheWorkTableIsMadeAgainFromTheStage40RowsInCompanyOrder) {
    treCommittenti();
    committente(60, "Z", 9, "1");
    CreaAziendeCorsi40Provvi(kAttivita);
    EXPECT_EQ(righe("SELECT AzIpAddress, NumAllievi FROM AziendeCorsi40_Provvi"), QStringList({"C|2", "A|3", "B|5"}));
    // Thirteen columns, in this order, with the types and sizes of AziendeCorsi.
    const auto tabella = g_dbKL5500->tableDefs()["AziendeCorsi40_Provvi"];
    const auto origine = g_dbKL5500->tableDefs()["AziendeCorsi"];
    QStringList colonne, attese;
    for (const auto& campo : tabella->fields())
        colonne << campo->name() + ":" + QString::number(campo->type()) + ":" + QString::number(campo->size());
    for (const char* nome : {"IdAttivita", "AzIpAddress", "AzCodice", "AzCompSubCodice", "AzCompDenominazione",
                             "AzCodFiscale", "AzGruppoOperatore", "AzCodOperatore", "NumAllievi", "PercMinPrivato",
                             "ContribPubblico", "ContribPrivato", "CostoTotale"}) {
        const auto campo = origine->fields()[nome];
        attese << campo->name() + ":" + QString::number(campo->type()) + ":" + QString::number(campo->size());
    }
    EXPECT_EQ(colonne, attese);

    // An edit never saved is gone at the next making.
    sql("UPDATE AziendeCorsi40_Provvi SET NumAllievi = 99");
    CreaAziendeCorsi40Provvi(kAttivita);
    EXPECT_EQ(righe("SELECT AzIpAddress, NumAllievi FROM AziendeCorsi40_Provvi"), QStringList({"C|2", "A|3", "B|5"}));
}

TEST_F(ClientCompanyWorkTableTest, PositionsKeysAndTraineesAtApproval) {
    treCommittenti();
    CreaAziendeCorsi40Provvi(kAttivita);
    const PosizioneAzienda seconda = CalcolaPosizioneAzienda(kAttivita, 40, "A-1-0");
    EXPECT_EQ(seconda.numero, 3);
    EXPECT_EQ(seconda.posizione, 2);
    EXPECT_FALSE(CalcolaPosizioneAzienda(kAttivita, 40, "X-1-0").posizione.has_value());
    EXPECT_EQ(ChiavePrimaAzienda(kAttivita), "C-1-0");
    EXPECT_EQ(ChiaveUltimaAzienda(kAttivita), "B-1-0");
    EXPECT_TRUE(PiuAziendeCommittenti());
    EXPECT_EQ(LeggiNumAllieviIstruttoria(kAttivita, "A", 1, 0), qint16(4));
    // A company without its stage-18 row, or without its number there.
    EXPECT_FALSE(LeggiNumAllieviIstruttoria(kAttivita, "X", 1, 0).has_value());
    sql("UPDATE AziendeCorsi SET NumAllievi = Null WHERE StatoAvanzamento = 18 AND AzIpAddress = 'B'");
    EXPECT_FALSE(LeggiNumAllieviIstruttoria(kAttivita, "B", 1, 0).has_value());
    // An apostrophe in a key is a value, not SQL.
    EXPECT_FALSE(LeggiNumAllieviIstruttoria(kAttivita, "A' OR 'x'='x", 1, 0).has_value());
}

TEST_F(ClientCompanyWorkTableTest, CompaniesTheWindowCannotShowAsTheyAre) {
    EXPECT_EQ(ControllaAziende40(kAttivita)->messaggio,
              "L'attività 5001 non ha aziende committenti a consuntivo: i dati sono mostrati in sola lettura.");
    EXPECT_FALSE(ControllaAziende40(kAttivita)->rifiuta);
    committente(40, "A", 1, "2");
    EXPECT_FALSE(ControllaAziende40(kAttivita).has_value());
    committente(40, "B", 2, "2", "Null");
    EXPECT_EQ(ControllaAziende40(kAttivita)->messaggio,
              "Per l'attività 5001 esistono aziende committenti a consuntivo senza codice o senza percentuale minima "
              "di cofinanziamento: i dati sono mostrati in sola lettura.");
    sql("DELETE * FROM AziendeCorsi WHERE AzIpAddress = 'B'");
    for (int i = 0; i < 255; ++i) committente(40, QStringLiteral("M%1").arg(i), 10 + i, "1");
    const auto troppe = ControllaAziende40(kAttivita);
    EXPECT_TRUE(troppe->rifiuta);
    EXPECT_EQ(troppe->messaggio,
              "L'attività 5001 ha più di 255 aziende committenti a consuntivo: non è possibile gestirne i dati.");
}

TEST_F(ClientCompanyWorkTableTest, WorkCopiesInBothModesAndTheirTotals) {
    preparaAttivita();
    treCommittenti();
    EXPECT_TRUE(CaricaMacrovoci(kAttivita, LivelloMacrovoci::Attivita).righe.size() == 0);  // no partial rows yet
    for (const char* riga :
         {"TblMaturatiAttivita|50|9000", "TblMaturatiAttivita|51|1000", "TblMaturatiAziende|50|500"}) {
        const QStringList r = QString::fromLatin1(riga).split('|');
        sql(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (%2, %3, 0, %4)")
                .arg(r[0])
                .arg(kAttivita)
                .arg(r[1], r[2]));
    }
    sql("INSERT INTO ConsuntiviAttivita_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (1, 1, 1)");
    EXPECT_FALSE(ConsuntivoCommittentiSalvato(kAttivita));
    PreparaConsuntiviAttivitaProvvi(kAttivita, "Inserisci");
    PreparaConsuntiviAziendaProvvi(kAttivita, "Inserisci");
    EXPECT_EQ(righe("SELECT * FROM ConsuntiviAttivita_Provvi ORDER BY Cod_Gruppo_M"),
              QStringList({"5001|50|0|5001|<null>", "5001|51|0|5001|<null>"}));
    EXPECT_EQ(righe("SELECT AzIpAddress, Cod_Gruppo_M, TotaleSpesa FROM ConsuntiviAzienda_Provvi ORDER BY AzIpAddress"),
              QStringList({"A|50|<null>", "B|50|<null>", "C|50|<null>"}));
    EXPECT_EQ(SommaTotaleSpesa(kAttivita, "QryRendConsuntivoAttivita_Provvi"), 0);

    // Only macro-items whose group counts in the calculation add up.
    sql("UPDATE ConsuntiviAttivita_Provvi SET TotaleSpesa = 1000 WHERE Cod_Gruppo_M = 50");
    sql("UPDATE ConsuntiviAttivita_Provvi SET TotaleSpesa = 70 WHERE Cod_Gruppo_M = 51");
    EXPECT_EQ(SommaTotaleSpesa(kAttivita, "QryRendConsuntivoAttivita_Provvi"), 1000);
    sql("UPDATE ConsuntiviAzienda_Provvi SET TotaleSpesa = 12.5");
    EXPECT_EQ(TotaleSpeseAzienda(kAttivita, "A", 1, 0), 12.5);

    // A saved consuntivo is copied as it is.
    sql("INSERT INTO ConsuntiviAttivita SELECT * FROM ConsuntiviAttivita_Provvi");
    sql("INSERT INTO ConsuntiviAzienda SELECT * FROM ConsuntiviAzienda_Provvi WHERE AzIpAddress = 'A'");
    EXPECT_TRUE(ConsuntivoCommittentiSalvato(kAttivita));
    PreparaConsuntiviAttivitaProvvi(kAttivita, "Modifica");
    PreparaConsuntiviAziendaProvvi(kAttivita, "Modifica");
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M, TotaleSpesa FROM ConsuntiviAttivita_Provvi ORDER BY Cod_Gruppo_M"),
              QStringList({"50|1000", "51|70"}));
    EXPECT_EQ(righe("SELECT AzIpAddress, TotaleSpesa FROM ConsuntiviAzienda_Provvi"), QStringList({"A|12,5"}));

    SvuotaTabelleLavoroConsuntivoCommittenti();
    EXPECT_EQ(number("SELECT Count(*) FROM ConsuntiviAttivita_Provvi"), 0);
    EXPECT_EQ(number("SELECT Count(*) FROM ConsuntiviAzienda_Provvi"), 0);
}

TEST_F(ClientCompanyWorkTableTest, TheApprovedBudgetByMacroItem) {
    preparaAttivita();
    for (const char* riga : {"1|50|600.125", "3|50|400", "2|51|1000"}) {
        const QStringList r = QString::fromLatin1(riga).split('|');
        sql(QStringLiteral("INSERT INTO TblMaturatiParzialiAttivita (IdAttivita, Cod_Gruppo, Cod_Spesa, Cod_Gruppo_M, "
                           "Cod_Spesa_M, Tot_Spesa) VALUES (%1, 40, %2, %3, 0, %4)")
                .arg(kAttivita)
                .arg(r[0], r[1], r[2]));
    }
    sql(QStringLiteral("INSERT INTO TblMaturatiAttivita (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES "
                       "(%1, 99, 0, 5)")
            .arg(kAttivita));
    const PreventivoMacrovoci euro = CaricaMacrovoci(kAttivita, LivelloMacrovoci::Attivita);
    // The sums are rounded to two decimals as the format rounds them.
    EXPECT_EQ(righe(QStringLiteral("SELECT Cod_Gruppo_M, Tot_Spesa FROM TblMaturatiAttivita WHERE IdAttivita = %1 "
                                   "ORDER BY Cod_Gruppo_M")
                        .arg(kAttivita)),
              QStringList({"50|1000,13", "51|1000"}));
    ASSERT_EQ(euro.righe.size(), 2);
    EXPECT_EQ(euro.righe[0].descrizione, "MACRO A");
    EXPECT_EQ(euro.righe[0].importo, "E. 1.000,13");
    EXPECT_EQ(euro.totale, 2000.13);
    EXPECT_FALSE(euro.contributoPrivato);

    // In lire the lines show lire, the total stays in euro; an approved item of
    // group 17 adds the row (17, 0, 0) after the listing.
    g_Valuta = "LIRE";
    approvata(kAttivita, 17, 1, 0, 50);
    const PreventivoMacrovoci lire = CaricaMacrovoci(kAttivita, LivelloMacrovoci::Attivita);
    EXPECT_EQ(lire.righe[1].importo, "L. 1.936.270");
    EXPECT_EQ(lire.totale, 2000.13);
    EXPECT_TRUE(lire.contributoPrivato);
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM TblMaturatiAttivita WHERE IdAttivita = %1 AND Cod_Gruppo_M = "
                                    "17 AND Cod_Spesa_M = 0 AND Tot_Spesa = 0")
                         .arg(kAttivita)),
              1);
    g_Valuta = "EURO";
}

TEST_F(ClientCompanyWorkTableTest, ALoadThatFailsIsToldAndKeepsWhatItRead) {
    preparaAttivita();
    sql("DROP TABLE TblMaturatiParzialiAziende");
    dialogs.expectMessageContaining("CaricaMacrovociAziende - ")
        .withTitle("Contattare il servizio di assistenza V.M.T. riportando questo messaggio")
        .withIcon(kl::Icon::Critical);
    const PreventivoMacrovoci esito = CaricaMacrovoci(kAttivita, LivelloMacrovoci::Aziende);
    EXPECT_TRUE(esito.righe.isEmpty());
}

}  // namespace
