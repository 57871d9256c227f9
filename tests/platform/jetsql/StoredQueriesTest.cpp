// Stored queries of the installed database, as the program writes them, run
// as views of their translation on small fixtures.

#include "JetDb.h"

#include <gtest/gtest.h>

namespace {

using Rows = QList<QStringList>;

const char* const kQryMacrovociAttivita =
    "SELECT TblMaturatiAttivita.IdAttivita, TblMaturatiAttivita.Cod_Gruppo_M, TblMaturatiAttivita.Cod_Spesa_M,"
    " Centri_di_Costo_Spese.Descrizione, Centri_di_Costo_Spese.Descr_Breve, TblMaturatiAttivita.Tot_Spesa "
    " FROM TblMaturatiAttivita INNER JOIN Centri_di_Costo_Spese ON (TblMaturatiAttivita.Cod_Spesa_M = "
    "Centri_di_Costo_Spese.Cod_Spesa)"
    " AND (TblMaturatiAttivita.Cod_Gruppo_M = Centri_di_Costo_Spese.Cod_Gruppo);";

const char* const kQryValAttEOre =
    "SELECT Val_Att_e_Ore.IdAttivita, Corsi.GrupOpe, Corsi.Operatore, Corsi.ProgrAttivita, Corsi.AnnoInizio, "
    "Corsi.ProgrAccorp, Corsi.AnnGest, Corsi.DenCorso, Val_Att_e_Ore.AnnoSolare, Val_Att_e_Ore.Quadrimestre, "
    "Quadrimestri.Descrizione, Val_Att_e_Ore.Cod_Gruppo, Centri_di_Costo.Descrizione, Val_Att_e_Ore.Cod_Spesa, "
    "Centri_di_Costo_Spese.Descr_Breve, Val_Att_e_Ore.Val_Att, Val_Att_e_Ore.Ore, "
    "Centri_di_Costo_Spese.Cod_Conteggio, Centri_di_Costo.Concorre_Fonti "
    " FROM Quadrimestri INNER JOIN (Corsi INNER JOIN (Centri_di_Costo_Spese RIGHT JOIN (Centri_di_Costo RIGHT "
    "JOIN Val_Att_e_Ore ON Centri_di_Costo.Cod_Gruppo = Val_Att_e_Ore.Cod_Gruppo) ON "
    "(Centri_di_Costo_Spese.Cod_Spesa = Val_Att_e_Ore.Cod_Spesa) AND (Centri_di_Costo_Spese.Cod_Gruppo = "
    "Val_Att_e_Ore.Cod_Gruppo)) ON Corsi.IdAttivita = Val_Att_e_Ore.IdAttivita) ON Quadrimestri.Quadrimestre = "
    "Val_Att_e_Ore.Quadrimestre;";

const char* const kQrySpeseSostenute =
    "SELECT Spese_Sostenute.IdAttivita, Corsi.GrupOpe, Corsi.Operatore, Corsi.ProgrAttivita, Corsi.AnnoInizio, "
    "Corsi.ProgrAccorp, Corsi.AnnGest, Corsi.DenCorso, Spese_Sostenute.AnnoSolare, Spese_Sostenute.Quadrimestre, "
    "Quadrimestri.Descrizione, Spese_Sostenute.Importo, Spese_Sostenute.Allievi_Maschi, "
    "Spese_Sostenute.Allievi_Femmine, Corsi.CodDiret, Direttiva.Decentrato, Direttiva.StrutturaProgetto, "
    "Corsi.NumPratica, Spese_Sostenute.Euro FROM Direttiva INNER JOIN (Quadrimestri INNER JOIN (Corsi INNER JOIN "
    "Spese_Sostenute ON Corsi.IdAttivita = Spese_Sostenute.IdAttivita) ON Quadrimestri.Quadrimestre = "
    "Spese_Sostenute.Quadrimestre) ON (Direttiva.AnnGest = Corsi.AnnGest) AND (Direttiva.CodDiret = "
    "Corsi.CodDiret);";

const char* const kQryStampa2C =
    "SELECT Qry_Val_Att_e_Ore.IdAttivita, Qry_Val_Att_e_Ore.GrupOpe, Qry_Val_Att_e_Ore.Operatore, "
    "Qry_Val_Att_e_Ore.ProgrAttivita, Qry_Val_Att_e_Ore.AnnoInizio, Qry_Val_Att_e_Ore.ProgrAccorp, "
    "Qry_Val_Att_e_Ore.AnnGest, Qry_Val_Att_e_Ore.DenCorso, Qry_Val_Att_e_Ore.AnnoSolare, "
    "Qry_Val_Att_e_Ore.Quadrimestre, Qry_Val_Att_e_Ore.Quadrimestri.Descrizione, Qry_Spese_Sostenute.Importo, "
    "Qry_Spese_Sostenute.Allievi_Maschi, Qry_Spese_Sostenute.Allievi_Femmine, Qry_Spese_Sostenute.CodDiret, "
    "Qry_Spese_Sostenute.NumPratica, Qry_Spese_Sostenute.Euro, Qry_Val_Att_e_Ore.Cod_Gruppo, "
    "Qry_Val_Att_e_Ore.Centri_di_Costo.Descrizione, Qry_Val_Att_e_Ore.Cod_Spesa, Qry_Val_Att_e_Ore.Descr_Breve, "
    "Qry_Val_Att_e_Ore.Val_Att, Qry_Val_Att_e_Ore.Ore "
    "FROM Qry_Spese_Sostenute INNER JOIN Qry_Val_Att_e_Ore ON (Qry_Spese_Sostenute.Quadrimestre = "
    "Qry_Val_Att_e_Ore.Quadrimestre) AND (Qry_Spese_Sostenute.AnnoSolare = Qry_Val_Att_e_Ore.AnnoSolare) AND "
    "(Qry_Spese_Sostenute.IdAttivita = Qry_Val_Att_e_Ore.IdAttivita) "
    "ORDER BY Qry_Val_Att_e_Ore.AnnoSolare, Qry_Val_Att_e_Ore.Quadrimestre, Qry_Val_Att_e_Ore.IdAttivita, "
    "Qry_Val_Att_e_Ore.Cod_Gruppo, Qry_Val_Att_e_Ore.Cod_Spesa";

const char* const kQryRevAnag =
    "SELECT RevisoreAnagrafica.*, Comuni.Denominazione, Comuni.Cap, Comuni.Prov, Comuni.Prefisso, "
    "Comuni.CodiceConversione FROM Comuni RIGHT JOIN RevisoreAnagrafica ON Comuni.CodComune = "
    "RevisoreAnagrafica.Cod_Comune;";

const char* const kQuerySituazioneCorsiRicon =
    "SELECT Corsi.GrupOpe, Corsi.Operatore, Corsi.CodDiret, Corsi.AnnGest, Corsi.NumPratica, Corsi.NumDetermina, "
    "Corsi.ProgrAttivita, Corsi.AnnoInizio, Corsi.ProgrAccorp, Corsi.DenCorso, StatoAvanzamento.Descrizione, "
    "Corsi.Rendicontato, Corsi.Certificato, Corsi.IdAttivita, Corsi.IdOperazione, Corsi.RiconosciutoAutomatico "
    " FROM StatoAvanzamento RIGHT JOIN Corsi ON StatoAvanzamento.Stato = Corsi.StatoAvanzamento "
    " ORDER BY Corsi.ProgrAttivita";

const char* const kQryRendRiconosciuto =
    "SELECT Riconosciuti.IdAttivita, Corsi.TipoAttivita, Corsi.IdCorsoPadre, Corsi.IdCorsoPrincipale, "
    "Riconosciuti.Cod_Gruppo_M, Centri_di_Costo.Descr_Breve, Riconosciuti.Cod_Spesa_M, "
    "Centri_di_Costo_Spese.Descrizione, Riconosciuti.IdCorsoPrincipale, Riconosciuti.Totale_Spesa, "
    "Riconosciuti.Totale_Spesa_Euro, Centri_di_Costo.Concorre_Calcolo "
    "FROM Centri_di_Costo_Spese RIGHT JOIN (Centri_di_Costo RIGHT JOIN (Riconosciuti INNER JOIN Corsi ON "
    "Riconosciuti.IdAttivita = Corsi.IdAttivita) ON Centri_di_Costo.Cod_Gruppo = Riconosciuti.Cod_Gruppo_M) ON "
    "(Centri_di_Costo_Spese.Cod_Spesa = Riconosciuti.Cod_Spesa_M) AND (Centri_di_Costo_Spese.Cod_Gruppo = "
    "Riconosciuti.Cod_Gruppo_M);";

// The per-activity statement query at consuntivo, written as the statement
// queries are described: inner join with the activity, outer join with the
// spending items, inner join with the cost centres, by activity number.
const char* const kQryRendConsuntivoAttivita =
    "SELECT ConsuntiviAttivita.IdAttivita, Corsi.TipoAttivita, Corsi.IdCorsoPadre, Corsi.IdCorsoPrincipale, "
    "ConsuntiviAttivita.Cod_Gruppo_M, Centri_di_Costo_Spese.Descr_Breve, ConsuntiviAttivita.Cod_Spesa_M, "
    "Centri_di_Costo_Spese.Descrizione, ConsuntiviAttivita.IdCorsoPrincipale, ConsuntiviAttivita.TotaleSpesa, "
    "Centri_di_Costo.Concorre_Calcolo "
    "FROM ((ConsuntiviAttivita INNER JOIN Corsi ON ConsuntiviAttivita.IdAttivita = Corsi.IdAttivita) "
    "LEFT JOIN Centri_di_Costo_Spese ON (ConsuntiviAttivita.Cod_Gruppo_M = Centri_di_Costo_Spese.Cod_Gruppo) "
    "AND (ConsuntiviAttivita.Cod_Spesa_M = Centri_di_Costo_Spese.Cod_Spesa)) "
    "INNER JOIN Centri_di_Costo ON ConsuntiviAttivita.Cod_Gruppo_M = Centri_di_Costo.Cod_Gruppo "
    "ORDER BY Corsi.ProgrAttivita;";

class StoredQueries : public ::testing::Test {
protected:
    void createTables() {
        db.sqlite(
            "CREATE TABLE Corsi (IdAttivita LONG, GrupOpe \"TEXT(1)\" COLLATE JETTEXT, Operatore LONG,"
            " CodDiret INTEGER, AnnGest \"TEXT(4)\" COLLATE JETTEXT, NumPratica \"TEXT(20)\" COLLATE JETTEXT,"
            " NumDetermina \"TEXT(20)\" COLLATE JETTEXT, ProgrAttivita \"TEXT(10)\" COLLATE JETTEXT,"
            " AnnoInizio INTEGER, ProgrAccorp INTEGER, DenCorso \"TEXT(80)\" COLLATE JETTEXT, StatoAvanzamento BYTE,"
            " Rendicontato \"TEXT(1)\" COLLATE JETTEXT, Certificato \"TEXT(1)\" COLLATE JETTEXT, IdOperazione LONG,"
            " RiconosciutoAutomatico \"TEXT(1)\" COLLATE JETTEXT, TipoAttivita \"TEXT(1)\" COLLATE JETTEXT,"
            " IdCorsoPadre LONG, IdCorsoPrincipale LONG);"
            "INSERT INTO Corsi VALUES (10, 'K', 7, 13, '2009', 'P1', 'D1', '002', 2009, 0, 'Saldatura', 40, 'S', '',"
            " 500, 'N', 'C', 0, 10);"
            "INSERT INTO Corsi VALUES (11, 'K', 7, 13, '2009', 'P1', 'D1', '001', 2009, 1, 'Cucina', 99, 'N', 'S',"
            " 501, 'S', 'C', 0, 10);"
            "CREATE TABLE StatoAvanzamento (Stato BYTE, Descrizione \"TEXT(40)\" COLLATE JETTEXT);"
            "INSERT INTO StatoAvanzamento VALUES (40, 'Avviato');"
            "CREATE TABLE Quadrimestri (Quadrimestre BYTE, Descrizione \"TEXT(30)\" COLLATE JETTEXT);"
            "INSERT INTO Quadrimestri VALUES (1, 'PRIMO'), (99, 'CHIUSURA');"
            "CREATE TABLE Centri_di_Costo (Cod_Gruppo BYTE, Descrizione \"TEXT(60)\" COLLATE JETTEXT,"
            " Descr_Breve \"TEXT(20)\" COLLATE JETTEXT, Concorre_Fonti \"TEXT(1)\" COLLATE JETTEXT,"
            " Concorre_Calcolo \"TEXT(1)\" COLLATE JETTEXT);"
            "INSERT INTO Centri_di_Costo VALUES (11, 'Personale', 'PERS', 'S', 'S'), (12, 'Materiali', 'MAT', 'N', "
            "'N');"
            "CREATE TABLE Centri_di_Costo_Spese (Cod_Gruppo BYTE, Cod_Spesa BYTE, Descrizione \"TEXT(60)\" COLLATE"
            " JETTEXT, Descr_Breve \"TEXT(20)\" COLLATE JETTEXT, Cod_Conteggio BYTE);"
            "INSERT INTO Centri_di_Costo_Spese VALUES (11, 1, 'Docenti', '11.1', 3), (12, 1, 'Libri', '12.1', 4);"
            "CREATE TABLE Val_Att_e_Ore (IdAttivita LONG, AnnoSolare INTEGER, Quadrimestre BYTE, Cod_Gruppo BYTE,"
            " Cod_Spesa BYTE, Val_Att DOUBLE, Ore DOUBLE);"
            "INSERT INTO Val_Att_e_Ore VALUES (10, 2009, 1, 11, 1, 100, 10), (10, 2009, 1, 12, 9, 50, 0),"
            " (10, 2009, 1, 30, 1, 7, 1), (10, 2009, 5, 11, 1, 1, 1), (99, 2009, 1, 11, 1, 1, 1);"
            "CREATE TABLE Spese_Sostenute (IdAttivita LONG, AnnoSolare INTEGER, Quadrimestre BYTE, Importo DOUBLE,"
            " Allievi_Maschi INTEGER, Allievi_Femmine INTEGER, Euro \"TEXT(1)\" COLLATE JETTEXT);"
            "INSERT INTO Spese_Sostenute VALUES (10, 2009, 1, 157, 3, 4, 'S');"
            "CREATE TABLE Direttiva (CodDiret INTEGER, AnnGest \"TEXT(4)\" COLLATE JETTEXT,"
            " Decentrato \"TEXT(1)\" COLLATE JETTEXT, StrutturaProgetto \"TEXT(1)\" COLLATE JETTEXT);"
            "INSERT INTO Direttiva VALUES (13, '2009', 'N', 'S');"
            "CREATE TABLE TblMaturatiAttivita (IdAttivita LONG NOT NULL, Cod_Gruppo_M BYTE, Cod_Spesa_M BYTE,"
            " Tot_Spesa DOUBLE);"
            "INSERT INTO TblMaturatiAttivita VALUES (10, 11, 1, 120.5), (10, 12, 1, 30), (10, 40, 2, 99);"
            "CREATE TABLE ConsuntiviAttivita (IdAttivita LONG, Cod_Gruppo_M BYTE, Cod_Spesa_M BYTE,"
            " IdCorsoPrincipale LONG, TotaleSpesa DOUBLE);"
            "INSERT INTO ConsuntiviAttivita VALUES (10, 11, 1, 10, 80), (11, 12, 5, 10, 20), (11, 50, 1, 10, 5);"
            "CREATE TABLE Riconosciuti (IdAttivita LONG, Cod_Gruppo_M BYTE, Cod_Spesa_M BYTE, IdCorsoPrincipale LONG,"
            " Totale_Spesa DOUBLE, Totale_Spesa_Euro DOUBLE);"
            "INSERT INTO Riconosciuti VALUES (10, 11, 1, 10, 1, 2), (10, 50, 1, 10, 3, 4), (77, 11, 1, 77, 5, 6);"
            "CREATE TABLE Comuni (CodComune \"TEXT(4)\" COLLATE JETTEXT, Denominazione \"TEXT(50)\" COLLATE JETTEXT,"
            " Cap \"TEXT(5)\" COLLATE JETTEXT, Prov \"TEXT(2)\" COLLATE JETTEXT, Prefisso \"TEXT(5)\" COLLATE JETTEXT,"
            " CodiceConversione \"TEXT(6)\" COLLATE JETTEXT);"
            "INSERT INTO Comuni VALUES ('H501', 'Roma', '00100', 'RM', '06', 'X1');"
            "CREATE TABLE RevisoreAnagrafica (IdRevisore \"TEXT(5)\" COLLATE JETTEXT, Cognome \"TEXT(40)\" COLLATE"
            " JETTEXT, Nome \"TEXT(40)\" COLLATE JETTEXT, Cap \"TEXT(5)\" COLLATE JETTEXT,"
            " Cod_Comune \"TEXT(4)\" COLLATE JETTEXT);"
            "INSERT INTO RevisoreAnagrafica VALUES ('R1', 'Verdi', 'Anna', '00199', 'H501'),"
            " ('R2', 'Bianchi', 'Luca', '20100', 'F205');");
    }

    JetDb db;
};

TEST_F(StoredQueries, MacroItemQueryIsCreatedBeforeItsTablesAndWorksOnceTheyExist) {
    db.createQuery("QryMacrovociAttivita", kQryMacrovociAttivita);
    createTables();
    EXPECT_EQ(db.columns("SELECT * FROM QryMacrovociAttivita"),
              QStringList({"IdAttivita", "Cod_Gruppo_M", "Cod_Spesa_M", "Descrizione", "Descr_Breve", "Tot_Spesa"}));
    EXPECT_EQ(db.rows("SELECT * FROM QryMacrovociAttivita WHERE IdAttivita = 10 ORDER BY Cod_Gruppo_M"),
              Rows({{"10", "11", "1", "Docenti", "11.1", "120.5"}, {"10", "12", "1", "Libri", "12.1", "30"}}));
}

TEST_F(StoredQueries, NestedRightJoinsKeepEveryDeclaredRowAndNameTwinColumnsByTable) {
    createTables();
    db.createQuery("Qry_Val_Att_e_Ore", kQryValAttEOre);
    const QStringList cols = db.columns("SELECT * FROM Qry_Val_Att_e_Ore");
    ASSERT_EQ(cols.size(), 19);
    EXPECT_EQ(cols[10], "Quadrimestri.Descrizione");
    EXPECT_EQ(cols[12], "Centri_di_Costo.Descrizione");
    EXPECT_EQ(cols[14], "Descr_Breve");
    // Rows whose activity and period exist are kept, with Null descriptions
    // for an unknown item (12/9) or cost centre (30); period 5 and activity
    // 99 have no row in the inner-joined tables.
    EXPECT_EQ(db.rows("SELECT Cod_Gruppo, Cod_Spesa, [Quadrimestri.Descrizione], [Centri_di_Costo.Descrizione], "
                      "Descr_Breve, Cod_Conteggio, Concorre_Fonti FROM Qry_Val_Att_e_Ore ORDER BY Cod_Gruppo"),
              Rows({{"11", "1", "PRIMO", "Personale", "11.1", "3", "S"},
                    {"12", "9", "PRIMO", "Materiali", "Null", "Null", "N"},
                    {"30", "1", "PRIMO", "Null", "Null", "Null", "Null"}}));
}

TEST_F(StoredQueries, ReferencesToTableFieldColumnsOfAStoredQuery) {
    createTables();
    db.createQuery("Qry_Val_Att_e_Ore", kQryValAttEOre);
    db.createQuery("Qry_Spese_Sostenute", kQrySpeseSostenute);
    db.createQuery("Qry_Stampa2C", kQryStampa2C);
    const QStringList cols = db.columns("SELECT * FROM Qry_Stampa2C");
    ASSERT_EQ(cols.size(), 23);
    EXPECT_EQ(cols[10], "Quadrimestri.Descrizione");
    EXPECT_EQ(cols[18], "Centri_di_Costo.Descrizione");
    EXPECT_EQ(db.rows("SELECT Cod_Gruppo, [Quadrimestri.Descrizione], Qry_Stampa2C.Centri_di_Costo.Descrizione, "
                      "Importo, NumPratica FROM Qry_Stampa2C"),
              Rows({{"11", "PRIMO", "Personale", "157", "P1"},
                    {"12", "PRIMO", "Materiali", "157", "P1"},
                    {"30", "PRIMO", "Null", "157", "P1"}}));
    EXPECT_EQ(db.rows("SELECT [Qry_Val_Att_e_Ore].[Centri_di_Costo.Descrizione] FROM Qry_Val_Att_e_Ore "
                      "WHERE Qry_Val_Att_e_Ore.Quadrimestri.Descrizione = 'primo' AND Cod_Gruppo = 11"),
              Rows({{"Personale"}}));
}

TEST_F(StoredQueries, StarOfATableBesideAColumnOfTheSameNameGivesTableFieldNames) {
    createTables();
    db.createQuery("QryRevAnag", kQryRevAnag);
    EXPECT_EQ(db.columns("SELECT * FROM QryRevAnag"),
              QStringList({"IdRevisore", "Cognome", "Nome", "RevisoreAnagrafica.Cap", "Cod_Comune", "Denominazione",
                           "Comuni.Cap", "Prov", "Prefisso", "CodiceConversione"}));
    EXPECT_EQ(db.rows("SELECT * FROM QryRevAnag ORDER BY Cognome, Nome"),
              Rows({{"R2", "Bianchi", "Luca", "20100", "F205", "Null", "Null", "Null", "Null", "Null"},
                    {"R1", "Verdi", "Anna", "00199", "H501", "Roma", "00100", "RM", "06", "X1"}}));
    EXPECT_EQ(db.rows("SELECT IdRevisore FROM QryRevAnag WHERE [Comuni.Cap] Is Null"), Rows({{"R2"}}));
}

TEST_F(StoredQueries, SituationQueryKeepsEveryActivityInActivityOrder) {
    createTables();
    db.createQuery("QuerySituazioneCorsiRicon", kQuerySituazioneCorsiRicon);
    EXPECT_EQ(db.columns("SELECT * FROM QuerySituazioneCorsiRicon").size(), 16);
    EXPECT_EQ(db.rows("SELECT IdAttivita, Descrizione, IdOperazione FROM QuerySituazioneCorsiRicon "
                      "WHERE NumPratica = 'p1' AND IdAttivita IN (10, 11)"),
              Rows({{"11", "Null", "501"}, {"10", "Avviato", "500"}}));
}

TEST_F(StoredQueries, StatementQueryNamesItsTwoActivityColumnsByTableForItsReaders) {
    createTables();
    db.createQuery("QryRendConsuntivoAttivita", kQryRendConsuntivoAttivita);
    const QStringList cols = db.columns("SELECT * FROM QryRendConsuntivoAttivita");
    ASSERT_EQ(cols.size(), 11);
    EXPECT_EQ(cols[3], "Corsi.IdCorsoPrincipale");
    EXPECT_EQ(cols[8], "ConsuntiviAttivita.IdCorsoPrincipale");
    EXPECT_EQ(cols[9], "TotaleSpesa");
    // The cost centre 50 is missing: its row is dropped; item 12/5 is not in
    // the items: its descriptions are Null.
    EXPECT_EQ(db.rows("SELECT Cod_Gruppo_M, Cod_Spesa_M, Descr_Breve, TotaleSpesa FROM QryRendConsuntivoAttivita"),
              Rows({{"12", "5", "Null", "20"}, {"11", "1", "11.1", "80"}}));
    // A reader that names Corsi.IdCorsoPrincipale of the query.
    EXPECT_EQ(db.rows("Select Cod_Gruppo_M, Cod_Spesa_M, Concorre_Calcolo from QryRendConsuntivoAttivita "
                      "where (IDAttivita= 99  or Corsi.IdCorsoPrincipale= 10)  and (TipoAttivita='C' or "
                      "TipoAttivita='P')  GROUP BY Cod_Gruppo_M, Cod_Spesa_M, Concorre_Calcolo "
                      "ORDER BY Cod_Gruppo_M, Cod_Spesa_M"),
              Rows({{"11", "1", "S"}, {"12", "5", "N"}}));
}

TEST_F(StoredQueries, RecognisedStatementWithRightJoinsAroundAnInnerJoin) {
    createTables();
    db.createQuery("QryRendRiconosciuto", kQryRendRiconosciuto);
    const QStringList cols = db.columns("SELECT * FROM QryRendRiconosciuto");
    ASSERT_EQ(cols.size(), 12);
    EXPECT_EQ(cols[0], "IdAttivita");
    EXPECT_EQ(cols[3], "Corsi.IdCorsoPrincipale");
    EXPECT_EQ(cols[8], "Riconosciuti.IdCorsoPrincipale");
    EXPECT_EQ(db.rows("SELECT IdAttivita, Cod_Gruppo_M, Descr_Breve, Descrizione, Totale_Spesa_Euro "
                      "FROM QryRendRiconosciuto ORDER BY Cod_Gruppo_M"),
              Rows({{"10", "11", "PERS", "Docenti", "2"}, {"10", "50", "Null", "Null", "4"}}));
}

}  // namespace
