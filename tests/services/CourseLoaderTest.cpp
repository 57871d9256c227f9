// The course loader: the field map of kl_corsi.txt, the final report's
// flags, suppressed activities, the 2007 move and malformed files.

#include "BothDatabasesPicture.h"
#include "CourseLineBuilder.h"
#include "ServicesFixture.h"
#include "core/Globals.h"
#include "core/ReplyFields.h"
#include "platform/base/ItalianLocale.h"
#include "services/CourseLoader.h"

#include <QLocale>

namespace {

const QString kDomandaPrefix = QStringLiteral("ATTENZIONE: l'attività ");

class CourseLoaderTest : public ServicesFixture {
protected:
    void SetUp() override {
        build();
        coding_ = rows("SELECT CodAsse, CodMisura, CodAzione FROM Corsi WHERE IdAttivita = 1001").value(0).split('|');
    }

    RigaCorso riga(int id, const QString& tipo = QStringLiteral("C")) {
        RigaCorso r(id, tipo);
        for (int k = 0; k < 3; ++k) r.set(14 + k, coding_.value(k) == "<null>" ? QString() : coding_.value(k));
        return r;
    }

    bool load(const QList<RigaCorso>& righe) {
        QList<QStringList> records;
        for (const RigaCorso& r : righe) records << r.fields();
        return AggCorsi(finestra, download("kl_corsi.txt", records), "Corsi");
    }

    QString col(int id, const QString& column) {
        return rows(QStringLiteral("SELECT %1 FROM Corsi WHERE IdAttivita = %2").arg(column).arg(id)).value(0);
    }

    QString domanda(const QString& chiave, const QString& denominazione) {
        return kDomandaPrefix + chiave + " - " + denominazione +
               " risulta soppressa da archivio centrale.\r\n\r\nSe non occorre effettuare dichiarazioni di spesa su "
               "questa attività, è opportuno eliminarla dalla base dati locale.\r\nEliminare l'attività (tutti i dati "
               "eventualmente imputati su di essa, e anche gli eventuali interventi handicap, verranno cancellati "
               "senza possibilità di recupero) ?";
    }

    QStringList coding_;
};

TEST_F(CourseLoaderTest, FieldsGoToTheirColumnsWithTheirConversions) {
    sql("UPDATE Corsi SET ProgrMacrocorso = 5, IdMacrocorso = 900, Rendicontato = 'S', Certificato = 'S', "
        "DecurtazioneParametro = 'X', RegoleDecurtParam = 'ABC' WHERE IdAttivita = 1001");
    RigaCorso r = riga(1001);
    r.set(2, " C ").set(5, " A ").set(13, "  Cuoco  ").set(27, " 40 ").set(34, "0").set(35, "12").set(36, " TO ");
    ASSERT_TRUE(load({r})) << finestra.ErroreCaricamento.toStdString();

    const QStringList columns{"TipoAttivita",
                              "IdCorsoPadre",
                              "IdCorsoPrincipale",
                              "GrupOpe",
                              "Operatore",
                              "ProgrAttivita",
                              "AnnoInizio",
                              "ProgrAccorp",
                              "CodDiret",
                              "AnnGest",
                              "Componente",
                              "DenCorso",
                              "NumPratica",
                              "NumDetermina",
                              "DataDetermina",
                              "ProgrConvenzione",
                              "NumProtAtto",
                              "StatoAvanzamento",
                              "CausaleSoppressione",
                              "DataInizio",
                              "DataFine",
                              "FineCorso",
                              "OreTeoria",
                              "TotOreIter",
                              "OreStageIter",
                              "TotIter",
                              "StatoIter",
                              "AllieviPrevisti",
                              "DataProtAtto",
                              "OrePratica",
                              "OreStage",
                              "Prov_Pratica",
                              "DurataAnnOre",
                              "CodPercorso",
                              "NumPraticaPadre",
                              "ConteggioContrPrivato",
                              "ProgrMacrocorso",
                              "IdMacrocorso",
                              "TipoRapporto",
                              "CodiceAzione",
                              "Rendicontato",
                              "Certificato",
                              "DecurtazioneParametro",
                              "RegoleDecurtParam"};
    const QStringList expected{"C",          "<null>", "1001", "A",   "417",    "1",          "2009",
                               "0",          "60",     "2009", "1",   "Cuoco",  "2009/1234",  "1234/2009",
                               "15/01/2009", "1",      "123",  "18",  "<null>", "01/02/2009", "30/06/2009",
                               "True",       "40",     "600",  "100", "3",      "1",          "15",
                               "20/01/2009", "0",      "12",   "TO",  "52",     "0",          "",
                               "99",         "5",      "900",  "AP",  "0",      "",           "",
                               "",           ""};
    const QStringList stored = col(1001, columns.join(", ")).split('|');
    ASSERT_EQ(stored.size(), columns.size());
    for (int i = 0; i < columns.size(); ++i) EXPECT_EQ(stored[i], expected[i]) << columns[i].toStdString();
    EXPECT_TRUE(finestra.RendicontoGiaCompilato);
    EXPECT_TRUE(finestra.RiconosciutoGiaCompilato);
    EXPECT_FALSE(finestra.PraticaGiaTrasmessa);
    EXPECT_EQ(finestra.record, (QStringList{"0", "1"}));
}

TEST_F(CourseLoaderTest, EmptyFieldsAndTheirDefaults) {
    RigaCorso r = riga(1003, "I");
    r.set(3, "1001").set(37, "3").set(38, "2008/77").set(40, "2").set(41, "950").set(43, "7");
    ASSERT_TRUE(load({r})) << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(col(1003, "IdCorsoPadre, CodPercorso, NumPraticaPadre, ProgrMacrocorso, IdMacrocorso, CodiceAzione"),
              "1001|3|2008/77|2|950|7");
    // Fields 3, 37, 38 and 43 empty as read; 40 and 41 blank once trimmed.
    r.set(3, "").set(37, "").set(38, "").set(40, " ").set(41, "").set(43, "");
    ASSERT_TRUE(load({r}));
    EXPECT_EQ(col(1003, "IdCorsoPadre, CodPercorso, NumPraticaPadre, ProgrMacrocorso, IdMacrocorso, CodiceAzione"),
              "<null>|0||2|950|0");
}

TEST_F(CourseLoaderTest, EndOfCourseFlagDecidesTheEndDate) {
    struct Case {
        const char* flag;
        const char* storedEnd;  // "" for Null
        const char* expected;   // FineCorso|DataFine
    };
    const Case cases[] = {
        {"S", "10/10/2009", "True|30/06/2009"},
        {"N", "10/10/2009", "False|10/10/2009"},
        {"N", "", "False|30/06/2009"},
        {"X", "10/10/2009", "True|10/10/2009"},
        {"", "", "True|<null>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        sql(QStringLiteral("UPDATE Corsi SET FineCorso = True, DataFine = %1 WHERE IdAttivita = 1001")
                .arg(*c.storedEnd ? QStringLiteral("#%1#").arg(
                                        QDate::fromString(c.storedEnd, "dd/MM/yyyy").toString("MM/dd/yyyy"))
                                  : QStringLiteral("Null")));
        ASSERT_TRUE(load({riga(1001).set(26, c.flag)}));
        EXPECT_EQ(col(1001, "FineCorso, DataFine"), c.expected);
    }
}

// Field 25 is read only where field 26 writes it: an end date that is not a
// date fails the load there and nowhere else.
TEST_F(CourseLoaderTest, AnInvalidEndDateCountsOnlyWhereTheFlagWritesIt) {
    struct Case {
        const char* flag;
        const char* storedEnd;  // "" for Null
        bool loads;
        const char* expected;  // FineCorso|DataFine after a load
    };
    const Case cases[] = {
        {"X", "10/10/2009", true, "True|10/10/2009"},
        {"", "", true, "True|<null>"},
        {"N", "10/10/2009", true, "False|10/10/2009"},
        {"N", "", false, ""},
        {"S", "10/10/2009", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("flag ") + c.flag + ", stored " + c.storedEnd);
        sql(QStringLiteral("UPDATE Corsi SET FineCorso = True, DataFine = %1 WHERE IdAttivita = 1001")
                .arg(*c.storedEnd ? QStringLiteral("#%1#").arg(
                                        QDate::fromString(c.storedEnd, "dd/MM/yyyy").toString("MM/dd/yyyy"))
                                  : QStringLiteral("Null")));
        const QString before = picture();
        EXPECT_EQ(load({riga(1001).set(25, "31/13/2009").set(26, c.flag)}), c.loads)
            << finestra.ErroreCaricamento.toStdString();
        if (c.loads) {
            EXPECT_EQ(col(1001, "FineCorso, DataFine"), c.expected);
        } else {
            EXPECT_TRUE(finestra.ErroreCaricamento.startsWith("AggCorsi - 13 - "))
                << finestra.ErroreCaricamento.toStdString();
            EXPECT_EQ(picture(), before);
        }
    }
}

TEST_F(CourseLoaderTest, DatesReadDayFirstWhateverTheMachinesLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const bool loaded = load({riga(1001).set(24, "03/02/2009").set(25, "12/11/2009")});
    QLocale::setDefault(before);
    ASSERT_TRUE(loaded) << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT Year(DataInizio), Month(DataInizio), Day(DataInizio), Month(DataFine), Day(DataFine) "
                   "FROM Corsi WHERE IdAttivita = 1001"),
              QStringList{"2009|2|3|11|12"});

    const QString picture0 = picture();
    EXPECT_FALSE(load({riga(1001).set(24, "32/01/2009")}));
    EXPECT_TRUE(finestra.ErroreCaricamento.startsWith("AggCorsi - 13 - ")) << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(picture(), picture0);
}

TEST_F(CourseLoaderTest, ATransmittedDossierKeepsItsConfirmations) {
    sql("UPDATE Corsi SET RendicontoTrasmesso = True, Rendicontato = 'S', Certificato = 'S' WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET RendicontoTrasmesso = False, Rendicontato = '', Certificato = 'S' WHERE IdAttivita = 1002");
    RigaCorso accorpato = riga(1002).set(4, "1001").set(9, "1");
    ASSERT_TRUE(load({accorpato, riga(1001).set(13, "Nuovo titolo")}));
    EXPECT_EQ(col(1001, "DenCorso, Rendicontato, Certificato"), "Nuovo titolo|S|S");
    EXPECT_EQ(col(1002, "Rendicontato, Certificato"), "|");
    EXPECT_TRUE(finestra.PraticaGiaTrasmessa) << "the last record's";
    EXPECT_FALSE(finestra.RendicontoGiaCompilato);
    EXPECT_TRUE(finestra.RiconosciutoGiaCompilato);

    ASSERT_TRUE(load({riga(1001), riga(2001)}));
    EXPECT_FALSE(finestra.PraticaGiaTrasmessa) << "a new activity last";
}

// New activities: a suppression cause marks them at once (with their
// handicap interventions), except macro-courses of directives 39, 57, 72.
TEST_F(CourseLoaderTest, NewSuppressedActivitiesAreMarkedWithoutAQuestion) {
    sql("INSERT INTO Corsi (ConteggioContrPrivato, IdAttivita, TipoAttivita, IdCorsoPadre, CodDiret, AnnGest, "
        "NumPratica, ProgrAccorp, Rendicontato) VALUES (99, 3001, 'I', 2001, 60, '2009', '2009/1234', 0, '')");
    sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione) VALUES (57, '2009', 'Direttiva 57')");
    ASSERT_TRUE(load({riga(2001).set(23, "1"), riga(2002).set(23, ""), riga(2003, "M").set(10, "57").set(23, " 1 "),
                      riga(2004, "M").set(23, "1")}))
        << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT IdAttivita, CausaleSoppressione FROM Corsi WHERE IdAttivita >= 2001 ORDER BY IdAttivita"),
              (QStringList{"2001|0", "2002|<null>", "2003|1", "2004|0", "3001|0"}));
    EXPECT_EQ(col(2001, "Rendicontato, Certificato"), "|");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CourseLoaderTest, AnExistingSuppressedActivityAsksTheUser) {
    struct Case {
        const char* what;
        kl::Answer answer;
        QStringList expected;  // 1001, 1003
    };
    const Case cases[] = {
        {"Yes marks it and its handicap intervention", kl::Answer::Yes, {"1001|0", "1003|0"}},
        {"No keeps the code", kl::Answer::No, {"1001|1", "1003|<null>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("UPDATE Corsi SET CausaleSoppressione = Null");
        dialogs.expectMessage(domanda("1 - 2009 - 0", "Cuoco"))
            .withTitle("Attività soppressa da Centrale")
            .withButtons(kl::Buttons::YesNo)
            .withIcon(kl::Icon::None)
            .answer(c.answer);
        ASSERT_TRUE(load({riga(1001).set(13, "Cuoco").set(23, "1")})) << finestra.ErroreCaricamento.toStdString();
        dialogs.verify();
        EXPECT_EQ(rows("SELECT IdAttivita, CausaleSoppressione FROM Corsi WHERE IdAttivita IN (1001, 1003) ORDER BY "
                       "IdAttivita"),
                  c.expected);
    }
    // An existing macro-course of directive 57 keeps its stored cause, unasked.
    sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione) VALUES (57, '2009', 'Direttiva 57')");
    ASSERT_TRUE(load({riga(2003, "M").set(10, "57")}));
    ASSERT_TRUE(load({riga(2003, "M").set(10, "57").set(23, "1")}));
    EXPECT_EQ(col(2003, "CausaleSoppressione"), "<null>");
}

// A directive-13 dossier whose first existing activity arrives with another
// management year: the move, the report of every later record, the message.
TEST_F(CourseLoaderTest, AMovedDirective13DossierIsReported) {
    sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione) VALUES (13, '2005', 'Apprendistato')");
    sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione) VALUES (13, '2007', 'Apprendistato')");
    sql("UPDATE Corsi SET CodDiret = 13, AnnGest = '2005', NumPratica = '13/2005\\A' WHERE IdAttivita IN (1001, "
        "1002, 1003)");
    folder.writeText("VariazioneChiaviPratica13-2005-A.TXT", "vecchio");
    const auto moved = [&](int id) {
        return riga(id).set(10, "13").set(11, "2007").set(17, "13/2005\\A").set(7, "7").set(8, "2007");
    };
    dialogs
        .expectMessage(
            "La pratica acquisita rientra tra quelle 'ribaltate' sull'anno gestione 2007.\r\n"
            "Alcune informazioni,ad esempio il progressivo attività, sono variate.\r\n\r\n"
            "Nella cartella " +
            QDir::toNativeSeparators(folder.path()) +
            " è stato creato il file VariazioneChiaviPratica13-2005-A.TXT\r\n"
            "contenente le variazioni apportate alle chiavi dei corsi.\r\n\r\n"
            "(Se ancora non è stato fatto è necessario aggiornare la pratica anche nell'applicativo "
            "VX7310).")
        .withTitle("Apprendistato 2007")
        .withIcon(kl::Icon::Information);
    ASSERT_TRUE(load({riga(1001).set(10, "13").set(11, "2005").set(17, "13/2005\\A"), moved(1002), moved(2001)}))
        << finestra.ErroreCaricamento.toStdString();
    EXPECT_TRUE(finestra.PraticaRibaltata);
    EXPECT_EQ(finestra.PraticaInAggiornamento, "13/2005\\A");
    const QString den1002 = kl::test::fixture::kDenCorsoAccorpato;
    EXPECT_EQ(programFile("VariazioneChiaviPratica13-2005-A.TXT"),
              "Pratica 13/2005\\A\r\n"
              "IdAttivita - Denominazione - Chiavi [Progressivo - Anno Inizio - Accorpamento - Anno Gestione]\r\n\r\n"
              "1002 - " +
                  den1002 +
                  "\r\nChiave precedente: [1 - 2009 - 1 - 2005]  Nuova chiave: [7 - 2007 - 0 - 2007]\r\n\r\n"
                  " - \r\nChiave precedente: [ -  -  - ]  Nuova chiave: [7 - 2007 - 0 - 2007]\r\n\r\n\r\n");
    EXPECT_EQ(col(1002, "AnnGest, ProgrAttivita"), "2007|7");

    // All new: nothing to compare, no move.
    ASSERT_TRUE(load({moved(4001)}));
    EXPECT_FALSE(finestra.PraticaRibaltata);
    EXPECT_TRUE(finestra.PraticaInAggiornamento.isEmpty());
}

TEST(CourseLoaderReportName, StaysAPlainFileName) {
    EXPECT_EQ(NomeReportVariazioneChiavi("2009/12\\..\\x"), "VariazioneChiaviPratica2009-12-..-x.TXT");
    EXPECT_FALSE(NomeReportVariazioneChiavi("../../etc/a").contains('/'));
}

TEST_F(CourseLoaderTest, MalformedFilesFailWithTheLoadersTextAndChangeNothing) {
    QStringList many;
    for (int i = 0; i < 52; ++i) many << QString::number(i);
    struct Case {
        const char* what;
        QStringList lines;
        QString error;
    };
    const Case cases[] = {
        {"empty file",
         {},
         "AggCorsi - ATTENZIONE: il file kl_corsi.txt con i dati dei CORSI è vuoto.Impossibile "
         "continuare."},
        {"more than 51 fields", {rigaRecord(riga(1001).fields()), rigaRecord(many)}, "AggCorsi - 9 - "},
        {"last field not closed", {rigaRecord(riga(1001).set(43, "7").fields()).chopped(1)}, "AggCorsi - 6 - "},
        {"line too long", {rigaRecord(riga(1001).set(13, QString(33000, 'x')).fields())}, "AggCorsi - 6 - "},
        {"empty line", {rigaRecord(riga(1001).fields()), ""}, "AggCorsi - 13 - "},
        {"key not a number", {rigaRecord(riga(1001).set(1, "abc").fields())}, "AggCorsi - 13 - "},
        {"directive out of a byte",
         {rigaRecord(riga(1001).set(10, "300").fields())},
         "AggCorsi - 13 - Il campo CodDiret di kl_corsi.txt del servizio DATIPRATICHE riporta \"300\", che non è un "
         "numero intero da 0 a 255"},
    };
    const QString before = picture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(AggCorsi(finestra, downloadRaw("kl_corsi.txt", c.lines), "Corsi"));
        EXPECT_TRUE(finestra.ErroreCaricamento.startsWith(c.error)) << finestra.ErroreCaricamento.toStdString();
        EXPECT_EQ(picture(), before);
    }
}

// Every field of a line in the forms its column's reader refuses, on the
// second line of the file: the load fails with the loader's label and the
// line naming the field, its file and the service, no box, and neither
// database changes; the sound file then still loads as it was.
TEST_F(CourseLoaderTest, AFieldItsReaderRefusesFailsTheLoadAndChangesNothing) {
    const QString nul = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    const QString lungo(10000, QLatin1Char('1'));
    const QStringList numeri{"abc", "-5", "1e3", "1.5", "1,5", "+5", "1234567890123456789", lungo, nul, "5 ore"};
    struct Caso {
        int campo;
        QString colonna;
        QStringList testi;
    };
    const QList<Caso> casi = {
        {1, "IdAttivita", numeri + QStringList{"", "2147483648"}},
        {2, "TipoAttivita", {nul}},
        {3, "IdCorsoPadre", numeri + QStringList{"2147483648"}},
        {4, "IdCorsoPrincipale", numeri + QStringList{"", "2147483648"}},
        {5, "GrupOpe", {"AB", nul}},
        {6, "Operatore", numeri + QStringList{"", "2147483648"}},
        {7, "ProgrAttivita", {QString(12, '1'), nul}},
        {8, "AnnoInizio", {"20099", nul}},
        {9, "ProgrAccorp", numeri + QStringList{"32768"}},
        {10, "CodDiret", numeri + QStringList{"", "256"}},
        {11, "AnnGest", {"20099", nul}},
        {12, "Componente", numeri + QStringList{"", "32768"}},
        {13, "DenCorso", {lungo, nul}},
        {17, "NumPratica", {"2009/9999", QString(21, '1'), nul}},
        {19, "DataDetermina", {QString(11, '1'), nul}},
        {20, "ProgrConvenzione", numeri + QStringList{"", "32768"}},
        {22, "StatoAvanzamento", numeri + QStringList{"", "256"}},
        {23, "CausaleSoppressione", numeri + QStringList{"256"}},
        {24,
         "DataInizio",
         {"31/02/2010", "31/12/09", "31-12-2010", "31/12/0009", "2010-12-31", "01/02/2009 10:00", nul, "abc"}},
        {25, "DataFine", {"31/02/2010", "31/12/09", "31/12/0009", nul}},
        {27, "OreTeoria", numeri + QStringList{"2147483648"}},
        {28, "TotOreIter", numeri + QStringList{"2147483648"}},
        {29, "OreStageIter", {QString(51, 'x'), nul}},
        {32, "AllieviPrevisti", numeri + QStringList{"", "32768"}},
        {34, "OrePratica", numeri},
        {35, "OreStage", numeri},
        {36, "Prov_Pratica", {"TOR", nul}},
        {37, "CodPercorso", numeri + QStringList{"256"}},
        {38, "NumPraticaPadre", {QString(21, '1'), nul}},
        {39, "ConteggioContrPrivato", numeri + QStringList{"", "256"}},
        {40, "ProgrMacrocorso", numeri + QStringList{"32768"}},
        {41, "IdMacrocorso", numeri + QStringList{"2147483648"}},
        {42, "TipoRapporto", {"APX", nul}},
        {43, "CodiceAzione", numeri + QStringList{"256"}},
    };
    const QString before = immagineDueDatabase();
    for (const Caso& caso : casi) {
        for (const QString& testo : caso.testi) {
            SCOPED_TRACE((caso.colonna + " " + CampoComeMostrato(testo)).toStdString());
            // Field 26 "S" writes the end date.
            EXPECT_FALSE(load({riga(1001), riga(1002).set(caso.campo, testo)}));
            EXPECT_TRUE(finestra.ErroreCaricamento.startsWith("AggCorsi - 13 - Il campo " + caso.colonna +
                                                              " di kl_corsi.txt del servizio DATIPRATICHE riporta \""))
                << finestra.ErroreCaricamento.left(200).toStdString();
            EXPECT_TRUE(dialogs.shown().empty());
            EXPECT_EQ(immagineDueDatabase(), before);
        }
    }
    // A CR or a LF within a field ends its line there: the line left is
    // malformed, and fails the load too.
    for (const QString& a_capo : {QString("\r"), QString("\n")}) {
        EXPECT_FALSE(load({riga(1001), riga(1002).set(13, "Cuoco" + a_capo + "Pizzaiolo")}));
        EXPECT_TRUE(finestra.ErroreCaricamento.startsWith("AggCorsi - ")) << finestra.ErroreCaricamento.toStdString();
        EXPECT_EQ(immagineDueDatabase(), before);
    }
    ASSERT_TRUE(load({riga(1001).set(13, "Cuoco"), riga(1002)})) << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(col(1001, "DenCorso, CodDiret, DataInizio, DurataAnnOre"), "Cuoco|60|01/02/2009|52");
}

TEST_F(CourseLoaderTest, ALongFileLoads) {
    QList<RigaCorso> righe;
    for (int i = 0; i < 33000; ++i) righe << riga(100000 + i);
    ASSERT_TRUE(load(righe)) << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(number("SELECT Count(*) FROM Corsi WHERE IdAttivita >= 100000"), 33000);
    EXPECT_EQ(finestra.record.last(), "33000");
}

}  // namespace
