// Passes 3 and 4 of the checks: the accepted staged rows become the
// declared data of their periods, the rejected ones go to the log.

#include "ImportFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "platform/db/Transaction.h"
#include "platform/ui/RunMode.h"

#include <QFile>
#include <sqlite3.h>

#include <bit>

namespace {

using namespace kl::test;

class RowTransferTest : public ImportFixture {
protected:
    RowTransferTest() {
        imp.avanza = [this] { ++avanzamenti; };
        addActivity(5001, "P").set("ProgrAttivita", 7);
        dossier.addQuoteShare(fixture::kGiustifTutor, fixture::kAnnualitaNormale, 5001, "b", 1, 35.1, 100);
        build();
    }

    void stampato(int anno, const QString& quadrimestre) {
        sql(QString("INSERT INTO Stampati (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, "
                    "NumPratica) VALUES ('A', 417, '%1', '%2', 60, '2009', '2009/1234')")
                .arg(anno)
                .arg(quadrimestre));
    }
    QStringList stampati() {
        return rows("SELECT AnnoSolare & '/' & Quadrimestre FROM Stampati ORDER BY AnnoSolare, Quadrimestre");
    }
    QStringList dichiarato(int id, int anno = 2009, int quadrimestre = 2) {
        const QString periodo = QString(" WHERE IdAttivita = %1 AND AnnoSolare = %2 AND Quadrimestre = %3")
                                    .arg(id)
                                    .arg(anno)
                                    .arg(quadrimestre);
        return rows("SELECT Importo, Euro, Allievi_Maschi, Allievi_Femmine FROM Spese_Sostenute" + periodo) +
               rows(
                   "SELECT CodComSedeGiust, CAPSedeGiust, IndirSedeGiust, PrefSedeGiust, TelSedeGiust FROM "
                   "Spese_Sostenute_SEDEGIUST" +
                   periodo) +
               rows("SELECT Cod_Gruppo & '.' & Cod_Spesa & ' ' & Val_Att & ' ' & Ore FROM Val_Att_e_Ore" + periodo +
                    " ORDER BY Cod_Gruppo, Cod_Spesa");
    }

    int avanzamenti = 0;
};

TEST_F(RowTransferTest, ANewPeriodIsDeclaredWithTheReceiptsAmountAndItsPrintRecordsGo) {
    stampato(2009, "1");
    stampato(2009, "2");
    stagePeriodo({.id = fixture::kCorso});
    ASSERT_TRUE(controlla());
    EXPECT_EQ(dichiarato(fixture::kCorso), QStringList({"5808810|3000|10|0", "001272|10100|Via Po 12|011|5550123",
                                                        "2.1 0 40", "2.2 0 40", "4.1 10 40", "5.1 0 40"}));
    EXPECT_EQ(stampati(), QStringList({"2009/1"})) << "the period must be printed again";
    EXPECT_EQ(avanzamenti, 5) << "one step per transferred row";
    EXPECT_FALSE(imp.DatiChiusuraImportati);
}

// Each transferred row's period has its print records deleted, those of
// its own dossier only, whatever rows of the same period came before it.
TEST_F(RowTransferTest, EachRowsPrintRecordsGoThoseOfAnotherDossierStay) {
    sql("UPDATE Corsi SET NumPratica = '2009/9999' WHERE IdAttivita = 5001");
    const auto stampatoDi = [this](const QString& pratica) {
        sql(QString("INSERT INTO Stampati (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, "
                    "NumPratica) VALUES ('A', 417, '2009', '2', 60, '2009', '%1')")
                .arg(pratica));
    };
    for (const char* pratica : {"2009/1234", "2009/9999", "2009/5555"}) stampatoDi(pratica);
    stagePeriodo({.id = fixture::kCorso});
    stagePeriodo({.id = 5001});
    ASSERT_TRUE(controlla());
    EXPECT_EQ(codice(5001), "0");
    EXPECT_EQ(rows("SELECT NumPratica FROM Stampati"), QStringList({"2009/5555"}));
}

TEST_F(RowTransferTest, AnOverwrittenPeriodKeepsOnlyTheFileValuesAndItsOtherColumns) {
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Euro, Allievi_Maschi, "
        "Allievi_Femmine, ContribPrivatoEuro) VALUES (1001, 2009, 2, 1, 1, 8, 5, 77)");
    for (const char* voce : {"2, 1", "17, 1"})
        sql(QString("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, "
                    "Ore) VALUES (1001, 2009, 2, %1, 3, 3)")
                .arg(voce));
    stagePeriodo({.id = fixture::kCorso});
    risposte = {"SI"};
    ASSERT_TRUE(controlla());
    EXPECT_EQ(dichiarato(fixture::kCorso), QStringList({"5808810|3000|10|0", "001272|10100|Via Po 12|011|5550123",
                                                        "2.1 0 40", "2.2 0 40", "4.1 10 40", "5.1 0 40"}));
    EXPECT_EQ(value("SELECT ContribPrivatoEuro FROM Spese_Sostenute").numberValue(), 77);
}

// The period's row of each table is written over where that table holds
// one and added where it does not, whatever the other table holds, and
// whatever the rows transferred before it added.
TEST_F(RowTransferTest, EachTableOfThePeriodIsWrittenOverWhereItHoldsTheRow) {
    const QString sede = QStringLiteral(
        "INSERT INTO Spese_Sostenute_SEDEGIUST (IdAttivita, AnnoSolare, Quadrimestre, CodComSedeGiust, "
        "CAPSedeGiust, IndirSedeGiust, PrefSedeGiust, TelSedeGiust) VALUES (1001, 2009, 3, '001272', '10000', "
        "'Via Roma 1', '02', '1')");
    const QString spesa = QStringLiteral(
        "INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Euro, Allievi_Maschi, "
        "Allievi_Femmine) VALUES (1001, 2009, 3, 1, 1, 8, 5)");
    const QString ufficioDelFile = QStringLiteral("001272|10100|Via Po 12|011|5550123");
    struct Caso {
        const char* nome;
        QStringList prima;  // the rows the later period has before the import
    };
    const Caso casi[] = {
        {"the declared data without an office", {spesa}},
        {"an office without declared data", {sede}},
        {"both", {spesa, sede}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        kl::Transaction prova(*g_dbKL5500);
        for (const QString& riga : c.prima) sql(riga);
        // The period transferred first, which neither table holds, then the
        // one they hold.
        stagePeriodo({.id = fixture::kCorso});
        stagePeriodo({.id = fixture::kCorso, .quadrimestre = 3});
        risposte = {"SI"};
        ASSERT_TRUE(controlla());
        EXPECT_EQ(codice(fixture::kCorso, 2009, 3), "0");
        for (const int quadrimestre : {2, 3}) {
            EXPECT_EQ(dichiarato(fixture::kCorso, 2009, quadrimestre).value(0).section(u'|', 2), "10|0");
            EXPECT_EQ(dichiarato(fixture::kCorso, 2009, quadrimestre).value(1), ufficioDelFile);
        }
        EXPECT_EQ(value("SELECT Count(*) FROM Spese_Sostenute").numberValue(), 2);
        EXPECT_EQ(value("SELECT Count(*) FROM Spese_Sostenute_SEDEGIUST").numberValue(), 2);
        prova.rollback();
    }
}

TEST_F(RowTransferTest, WhatEachKindOfRowDeclares) {
    struct Caso {
        const char* struttura;
        int id;
        const char* tipo;
        QStringList dichiarato;  // amounts and trainees, then the office
    };
    const Caso casi[] = {
        // Outside project directives a merged course's amount is its
        // principal course's.
        {"N", fixture::kCorsoAccorpato, "C", {"0|0|10|0", "001272|10100|Via Po 12|011|5550123"}},
        {"S", fixture::kCorsoAccorpato, "C", {"968135|500|10|0", "001272|10100|Via Po 12|011|5550123"}},
        // A project declares nothing of its own, and no office.
        {"S", 5001, "P", {"0|0|0|0", "099901||||"}},
        {"N", 5001, "P", {"67963,077|35,1|10|0", "001272|10100|Via Po 12|011|5550123"}},
        // Any other kind under a project directive declares its values.
        {"S", 5001, "M", {"67963,077|35,1|10|0", "001272|10100|Via Po 12|011|5550123"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.struttura).arg(c.id).arg(c.tipo).toStdString());
        kl::Transaction prova(*g_dbKL5500);
        sql(QString("UPDATE Direttiva SET StrutturaProgetto = '%1'").arg(c.struttura));
        sql(QString("UPDATE Corsi SET TipoAttivita = '%1' WHERE IdAttivita = 5001").arg(c.tipo));
        stagePeriodo({.id = fixture::kCorso});
        stagePeriodo({.id = c.id, .euro = 9.99});
        ASSERT_TRUE(controlla());
        EXPECT_EQ(codice(c.id), "0");
        EXPECT_EQ(dichiarato(c.id).mid(0, 2), c.dichiarato);
        prova.rollback();
    }
}

TEST_F(RowTransferTest, AClosingRowAsksForSection1AgainAndPrintRecordsGoByTheirTextPeriod) {
    sql("UPDATE Corsi SET Rendicontato = 'S'");
    for (const auto& [anno, quadrimestre] : {std::pair{2003, "2"}, {2003, "1"}, {2004, "C"}, {2004, "2"}})
        stampato(anno, quadrimestre);
    stagePeriodo({.id = fixture::kCorso, .anno = 2003, .quadrimestre = 2});
    stagePeriodo({.id = fixture::kCorso, .anno = 2004, .quadrimestre = 99});
    ASSERT_TRUE(controlla());
    EXPECT_EQ(stampati(), QStringList({"2003/1", "2004/2"}));
    EXPECT_TRUE(imp.DatiChiusuraImportati);
    EXPECT_EQ(rows("SELECT IdAttivita & ' ' & Rendicontato FROM Corsi ORDER BY IdAttivita"),
              QStringList({"1001 ", "1002 S", "1003 S", "5001 S"}));
}

TEST_F(RowTransferTest, Items11_2And12_2TakeTheHoursOf11_1And12_1) {
    sql("INSERT INTO Centri_di_Costo_Spese (Cod_Gruppo, Cod_Spesa, Descrizione, Concorre_Totale_Ore, "
        "Concorre_Valore_Atteso) SELECT Cod_Gruppo, 2, 'Seconda voce', 'N', 'N' FROM Centri_di_Costo_Spese WHERE "
        "Cod_Gruppo IN (11, 12) AND Cod_Spesa = 1");
    sql("INSERT INTO Centri_di_Costo_Spese (Cod_Gruppo, Cod_Spesa, Descrizione, Concorre_Totale_Ore, "
        "Concorre_Valore_Atteso) VALUES (11, 3, 'Terza voce', 'N', 'N')");
    // 11.1 is not approved: its value is rejected, its hours still count.
    for (const char* voce : {"11, 2", "11, 3", "12, 1", "12, 2"})
        sql(QString("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
                    "IdCorsoPrincipale, Allievi_Valore, Ore_Spesa) VALUES (1001, %1, 18, 1001, 0, 0)")
                .arg(voce));
    stagePeriodo({.id = fixture::kCorso});
    stageValore(fixture::kCorso, 2009, 2, 11, 1, 0, 30);
    stageValore(fixture::kCorso, 2009, 2, 11, 2, 0, 99);
    stageValore(fixture::kCorso, 2009, 2, 11, 3, 0, 5);
    stageValore(fixture::kCorso, 2009, 2, 12, 1, 0, 7);
    stageValore(fixture::kCorso, 2009, 2, 12, 2, 0, 1);
    ASSERT_TRUE(controlla());
    EXPECT_EQ(dichiarato(fixture::kCorso).mid(2), QStringList({"2.1 0 40", "2.2 0 40", "4.1 10 40", "5.1 0 40",
                                                               "11.2 0 30", "11.3 0 5", "12.1 0 7", "12.2 0 7"}));
}

TEST_F(RowTransferTest, RejectedRowsAreLoggedAndTheFirstOneAsksWhetherToGoOn) {
    stagePeriodo({.id = fixture::kCorso, .cap = "1"});
    stagePeriodo({.id = fixture::kIntervento, .anno = 2009, .quadrimestre = 2});
    stagePeriodo({.id = fixture::kCorso, .anno = 2009, .quadrimestre = 3});
    dialogs.expectMessageContaining("Continuare comunque l'operazione?")
        .withTitle("Verifica dati di importazione")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::Yes);
    ASSERT_TRUE(controlla(false));
    EXPECT_EQ(logText(),
              "ERRORI DI IMPORTAZIONE FILE: " + file +
                  ", 02/03/2026\r\n\r\n"
                  "RIGA: #B#,#1#,#2009#,#0#,#2009#,#2009#,#2#,#10#,#3000#,#001272#,#1#,#Via Po 12#,#011#,#5550123#\r\n"
                  "Err. 8: SEDE PRESSO CUI SONO DISPONIBILI I GIUSTIFICATIVI: IL CAP DEVE ESSERE NUMERICO E DI 5 "
                  "CIFRE.\n\r\r\n\r\n"
                  "RIGA: #B#,#2#,#2009#,#0#,#2009#,#2009#,#2#,#10#,#100#,#001272#,#10100#,#Via Po "
                  "12#,#011#,#5550123#\r\n"
                  "Err. 18: IL RECORD, RELATIVO AD UN INTERVENTO HANDICAP, VIENE RIFIUTATO IN QUANTO E' STATO "
                  "RIFIUTATO QUELLO RELATIVO AL CORSO IN CUI SI REALIZZA L'INTEGRAZIONE.\n\r\r\n\r\n"
                  "RIGA: #C#,#1#,#2009#,#0#,#2009#,#2009#,#2#,#2#,#1#,#0#,#40#\r\n"
                  "Err. 8: SEDE PRESSO CUI SONO DISPONIBILI I GIUSTIFICATIVI: IL CAP DEVE ESSERE NUMERICO E DI 5 "
                  "CIFRE.\n\r\r\n\r\n"
                  "RIGA: #C#,#1#,#2009#,#0#,#2009#,#2009#,#2#,#2#,#2#,#0#,#40#\r\n"
                  "Err. 8: SEDE PRESSO CUI SONO DISPONIBILI I GIUSTIFICATIVI: IL CAP DEVE ESSERE NUMERICO E DI 5 "
                  "CIFRE.\n\r\r\n\r\n"
                  "RIGA: #C#,#1#,#2009#,#0#,#2009#,#2009#,#2#,#4#,#1#,#10#,#40#\r\n"
                  "Err. 8: SEDE PRESSO CUI SONO DISPONIBILI I GIUSTIFICATIVI: IL CAP DEVE ESSERE NUMERICO E DI 5 "
                  "CIFRE.\n\r\r\n\r\n"
                  "RIGA: #C#,#1#,#2009#,#0#,#2009#,#2009#,#2#,#5#,#1#,#0#,#40#\r\n"
                  "Err. 8: SEDE PRESSO CUI SONO DISPONIBILI I GIUSTIFICATIVI: IL CAP DEVE ESSERE NUMERICO E DI 5 "
                  "CIFRE.\n\r\r\n\r\n"
                  "RIGA: #C#,#2#,#2009#,#0#,#2009#,#2009#,#2#,#2#,#1#,#0#,#40#\r\n"
                  "Err. 18: IL RECORD, RELATIVO AD UN INTERVENTO HANDICAP, VIENE RIFIUTATO IN QUANTO E' STATO "
                  "RIFIUTATO QUELLO RELATIVO AL CORSO IN CUI SI REALIZZA L'INTEGRAZIONE.\n\r\r\n\r\n");
    EXPECT_EQ(dichiarato(fixture::kCorso, 2009, 3).size(), 6) << "the accepted period is transferred";
}

TEST_F(RowTransferTest, ALireFileLogsTheLireAmountAndNoStopsTheTransfer) {
    imp.ValutaImport = "LIRE";
    stagePeriodo({.id = fixture::kCorso, .quadrimestre = 1, .cap = "1"});
    stagePeriodo({.id = fixture::kCorso, .quadrimestre = 2});
    dialogs.expectMessageContaining("Continuare comunque l'operazione?").answer(kl::Answer::No);
    EXPECT_FALSE(controlla(false));
    EXPECT_TRUE(logText().contains("RIGA: #B#,#1#,#2009#,#0#,#2009#,#2009#,#1#,#10#,#5808810#,#001272#,#1#"));
    EXPECT_EQ(number("SELECT Count(*) FROM Spese_Sostenute"), 0) << "nothing after the stop";
    EXPECT_EQ(avanzamenti, 0);
}

// Item 11.2 approved for the course, whose hours are those of 11.1.
void approva11_2(ImportFixture& f) {
    f.sql(
        "INSERT INTO Centri_di_Costo_Spese (Cod_Gruppo, Cod_Spesa, Descrizione, Concorre_Totale_Ore, "
        "Concorre_Valore_Atteso) VALUES (11, 2, 'Seconda voce', 'N', 'N')");
    f.sql(
        "INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
        "IdCorsoPrincipale, Allievi_Valore, Ore_Spesa) VALUES (1001, 11, 2, 18, 1001, 0, 0)");
}

TEST_F(RowTransferTest, AnErrorStopsTheImportWithItsEntryInTheLog) {
    // Item 11.2 without the staged 11.1 it takes its hours from.
    approva11_2(*this);
    stagePeriodo({.id = fixture::kCorso});
    stageValore(fixture::kCorso, 2009, 2, 11, 2, 0, 9);
    dialogs.expectMessageContaining("Ctrl_Dati_In_Appoggio - 3021 - ")
        .withTitle("DICHIARAZIONE DI SPESA")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(controlla(false));
    EXPECT_TRUE(logText().contains("Ctrl_Dati_In_Appoggio - 3021 - "));
    EXPECT_TRUE(logText().endsWith("\r\nImpossibile continuare l'operazione.\r\n"));
    EXPECT_EQ(number("SELECT Count(*) FROM Spese_Sostenute"), 1) << "the rows transferred before stay";
}

// A value its declared table cannot hold (an office phone of nine digits
// where the table is as installed, before its field is widened) stops the
// import with the field's error, and its row leaves nothing: neither a new
// period nor the change of one declared before.
TEST_F(RowTransferTest, AValueTheDeclaredTableCannotHoldLeavesNothingOfItsRow) {
    sql("ALTER TABLE Spese_Sostenute_SEDEGIUST ALTER COLUMN TelSedeGiust TEXT(8)");
    for (const bool dichiaratoPrima : {false, true}) {
        SCOPED_TRACE(dichiaratoPrima);
        sql("DELETE * FROM Spese_Sostenute");
        sql("DELETE * FROM Spese_Sostenute_SEDEGIUST");
        sql("DELETE * FROM Spese_Sostenute_CARICAEST");
        sql("DELETE * FROM Val_Att_e_Ore_CARICAEST");
        if (dichiaratoPrima) {
            sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Euro, Allievi_Maschi, "
                "Allievi_Femmine) VALUES (1001, 2009, 2, 1, 1, 8, 5)");
            sql("INSERT INTO Spese_Sostenute_SEDEGIUST (IdAttivita, AnnoSolare, Quadrimestre, CodComSedeGiust, "
                "TelSedeGiust) VALUES (1001, 2009, 2, 'A001', '1234')");
            risposte = {"SI"};
        }
        stagePeriodo({.id = fixture::kCorso, .telefono = QStringLiteral("555012345")});
        // The engine's description names neither the row nor the field:
        // the message does.
        const char* dove = "(attività 1001, periodo 2009/2, campo TelSedeGiust)\r\nImpossibile continuare";
        dialogs.expectMessageContaining("Ctrl_Dati_In_Appoggio - 3163 - ")
            .withTitle("DICHIARAZIONE DI SPESA")
            .withIcon(kl::Icon::Critical);
        EXPECT_FALSE(controlla(false));
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_TRUE(dialogs.shown().back().text.contains(QString::fromUtf8(dove)))
            << dialogs.shown().back().text.toStdString();
        EXPECT_TRUE(logText().contains("Ctrl_Dati_In_Appoggio - 3163 - "));
        EXPECT_TRUE(logText().contains(QString::fromUtf8(dove))) << logText().toStdString();
        EXPECT_EQ(dichiarato(fixture::kCorso),
                  dichiaratoPrima ? QStringList({"1|1|8|5", "A001|<null>|<null>|<null>|1234"}) : QStringList());
    }
}

// The declared values as SQLite holds them, in the order they were added:
// the key columns as whole numbers, the expected value and the hours as
// reals to the last bit, item 11.2 with the hours staged for 11.1 (not
// approved itself, so not declared).
TEST_F(RowTransferTest, TheTransferredValuesAreStoredAsNumbersOfTheirColumnsInTheFilesOrder) {
    approva11_2(*this);
    stagePeriodo({.id = fixture::kCorso});
    stageValore(fixture::kCorso, 2009, 2, 11, 2, 0, 9);
    stageValore(fixture::kCorso, 2009, 2, 11, 1, 0, 12);
    ASSERT_TRUE(controlla());
    QStringList stored;
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(g_dbKL5500->core()->handle(), "SELECT * FROM Val_Att_e_Ore ORDER BY rowid", -1, &st,
                                 nullptr),
              SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList values;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER: values << QString::number(sqlite3_column_int64(st, i)); break;
            case SQLITE_FLOAT:
                values << QStringLiteral("real ") + QString::number(sqlite3_column_double(st, i)) + u'/' +
                              QString::number(std::bit_cast<quint64>(sqlite3_column_double(st, i)), 16);
                break;
            default: values << QStringLiteral("other");
            }
        }
        stored << values.join(u' ');
    }
    sqlite3_finalize(st);
    const QString zero = QStringLiteral("real 0/0");
    const QString dieci = QStringLiteral("real 10/4024000000000000");
    const QString quaranta = QStringLiteral("real 40/4044000000000000");
    const QString dodici = QStringLiteral("real 12/4028000000000000");
    EXPECT_EQ(stored,
              QStringList({"1001 2009 2 2 1 " + zero + ' ' + quaranta, "1001 2009 2 2 2 " + zero + ' ' + quaranta,
                           "1001 2009 2 4 1 " + dieci + ' ' + quaranta, "1001 2009 2 5 1 " + zero + ' ' + quaranta,
                           "1001 2009 2 11 2 " + zero + ' ' + dodici}));
}

// A value its declared table holds already (the period's declared data
// missing, so nothing deleted it) stops the import with the table's key
// error, the values written before it kept.
TEST_F(RowTransferTest, AValueTheTableHoldsAlreadyStopsTheImportWithTheKeyError) {
    sql("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1001, 2009, 2, 4, 1, 7, 7)");
    stagePeriodo({.id = fixture::kCorso});
    dialogs.expectMessageContaining("Ctrl_Dati_In_Appoggio - 3022 - ")
        .withTitle("DICHIARAZIONE DI SPESA")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(controlla(false));
    ASSERT_FALSE(dialogs.shown().empty());
    const QString atteso = QString::fromUtf8(
        "Ctrl_Dati_In_Appoggio - 3022 - Le modifiche richieste alla tabella non sono state apportate perché "
        "creerebbero valori duplicati nell'indice, nella chiave primaria o nella relazione.\r\nImpossibile "
        "continuare l'operazione.");
    EXPECT_EQ(dialogs.shown().back().text, atteso);
    EXPECT_TRUE(logText().endsWith(atteso + QStringLiteral("\r\n"))) << logText().toStdString();
    EXPECT_EQ(rows("SELECT Cod_Gruppo & '.' & Cod_Spesa & ' ' & Val_Att & ' ' & Ore FROM Val_Att_e_Ore ORDER BY "
                   "Cod_Gruppo, Cod_Spesa"),
              QStringList({"2.1 0 40", "2.2 0 40", "4.1 7 7"}));
}

TEST_F(RowTransferTest, UnderDebugAFailedRowIsTriedAgainOnRequest) {
    g_ModoEsecuzione = "DEBUG";
    approva11_2(*this);
    stagePeriodo({.id = fixture::kCorso});
    stageValore(fixture::kCorso, 2009, 2, 11, 2, 0, 9);
    dialogs.expectMessageContaining("Ctrl_Dati_In_Appoggio - 3021 - ").andDo([this] {
        stageValore(fixture::kCorso, 2009, 2, 11, 1, 0, 12);
    });
    dialogs.expectMessage("Resume").answer(kl::Answer::Ok);
    EXPECT_TRUE(controlla());
    EXPECT_EQ(value("SELECT Ore FROM Val_Att_e_Ore WHERE Cod_Gruppo = 11").numberValue(), 12);
    g_ModoEsecuzione.clear();
}

}  // namespace
