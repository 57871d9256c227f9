// The staging of an external declaration file's B and C lines, with the
// lines it refuses written to the import log.

#include "import/Staging.h"

#include "../startup/StartupFixture.h"
#include "import/DeclarationFile.h"
#include "import/ImportLog.h"
#include "platform/base/Clock.h"

#include <QFile>

namespace {

QString rigaB(const QString& progr, const QString& importo, const QString& indirizzo = "Via dell'Aquila 1") {
    return "#B#,#" + progr + "#,#2003#,#0#,#2003#,#2004#,#99#,#10#,#" + importo + "#,#L219#,#10100#,#" + indirizzo +
           "#,#011#,#123456#";
}
QString rigaC(const QString& progr, const QString& spesa, const QString& ore = "40") {
    return "#C#,#" + progr + "#,#2003#,#0#,#2003#,#2004#,#99#,#1#,#" + spesa + "#,#8#,#" + ore + "#";
}

class StagingTest : public StartupFixture {
protected:
    StagingTest() { build(); }

    // Writes the file, passes it through the whole-file checks (as the
    // import does before staging) and stages it.
    bool stage(const QStringList& corpo, const QString& valuta = "*E") {
        const QStringList righe = QStringList{kPrimaRigaImporta, "#A#,#A#,#417#,##,#" + valuta + "#"} + corpo +
                                  QStringList{kUltimaRigaImporta};
        file = folder.writeBytes("import.ds", (righe.join("\r\n") + "\r\n").toUtf8());
        log = FileLogImportazione(file);
        EXPECT_EQ(MotivoRifiutoFile(imp, file, "A", 417), QString());
        return Carica_Dati_In_Appoggio(imp, file, log);
    }

    QStringList spese() {
        return rows(
            "SELECT ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest, AnnoSolare, Quadrimestre, Allievi_Maschi, "
            "Allievi_Femmine, Importo, Euro, CodComSedeGiust, CAPSedeGiust, IndirSedeGiust, PrefSedeGiust, "
            "TelSedeGiust, CodiceErrore FROM Spese_Sostenute_CARICAEST ORDER BY ProgrAttivita");
    }
    QStringList valori() {
        return rows(
            "SELECT ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest, AnnoSolare, Quadrimestre, Cod_Gruppo, "
            "Cod_Spesa, Val_Att, Ore, CodiceErrore, Controllato FROM Val_Att_e_Ore_CARICAEST ORDER BY "
            "ProgrAttivita, Cod_Spesa");
    }
    QByteArray logBytes() {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    kl::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    kl::ScopedClock clockScope{clock};
    Importazione imp;
    QString file;
    QString log;
};

TEST_F(StagingTest, AEuroFileIsStagedWholeWithItsAmountInBothCurrencies) {
    sql("INSERT INTO Spese_Sostenute_CARICAEST (ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest, AnnoSolare, "
        "Quadrimestre) VALUES ('99', '2000', 0, '2000', 2000, 1)");
    EXPECT_TRUE(stage({rigaB("12", "12.50"), rigaC("12", "2"), rigaC("12", "3", "0")}));
    EXPECT_EQ(spese(), QStringList({"12|2003|0|2003|2004|99|10|0|24203|12,5|L219|10100|Via dell'Aquila 1|011|123456|"
                                    "<null>"}));
    EXPECT_EQ(valori(), QStringList({"12|2003|0|2003|2004|99|1|2|8|40|<null>|<null>",
                                     "12|2003|0|2003|2004|99|1|3|8|0|<null>|<null>"}));
    EXPECT_FALSE(QFile::exists(log));
}

TEST_F(StagingTest, ALireAmountIsKeptAsWrittenAndInEuroUnrounded) {
    EXPECT_TRUE(stage({rigaB("12", "100000"), rigaC("12", "2")}, "*L"));
    EXPECT_EQ(value("SELECT Importo FROM Spese_Sostenute_CARICAEST").numberValue(), 100000);
    EXPECT_DOUBLE_EQ(value("SELECT Euro FROM Spese_Sostenute_CARICAEST").numberValue(), 100000 / 1936.27);
}

TEST_F(StagingTest, RefusedLinesAreLoggedWithTheirNumbersAndTheRestIsStaged) {
    dialogs
        .expectMessage(
            "Si è verificato un errore in fase di importazione dei dati. Continuare comunque "
            "l'operazione? (cliccando su NO, l'importazione verrà bloccata)")
        .withTitle("Verifica dati di importazione")
        .withButtons(kl::Buttons::YesNo)
        .withIcon(kl::Icon::None)
        .answer(kl::Answer::Yes);
    EXPECT_TRUE(stage({
        rigaB("12", "10.00"),     // 3
        rigaB("12", "20.00"),     // 4 the same key
        rigaB("13", "12.5"),      // 5 one decimal in a euro file
        rigaC("12", "2"),         // 6
        rigaC("12", "2", "10"),   // 7 the same key
        rigaC("12", "3", "abc"),  // 8 hours that are no number
        "#X#,#1#",                // 9
        "#BX#,#1#",               // 10
        rigaC("12", "4"),         // 11
        rigaC("12", "5"),         // 12
    }));
    const QByteArray duplicata = " RISULTA DUPLICATA\n\r  I CAMPI ";
    const QByteArray stessoValore =
        " PRESENTANO LO STESSO VALORE DI QUELLI CONTENUTI IN UN'ALTRA RIGA DELLO STESSO TIPO, GIA' IMPORTATA\r\n\r\n";
    const QByteArray errati =
        " CONTIENE UNO O PIU' CAMPI CON TIPI DI VALORI ERRATI \n\r  (UN NUMERICO DECIMALE AL POSTO DI UN INTERO, "
        "OPPURE UN TESTO AL POSTO DI UN NUMERICO, ECC.).\r\n";
    const QByteArray sconosciuto = "').\r\n  GLI UNICI TIPI RECORD RICONOSCIUTI SONO: Z - A - B - C.\r\n\r\n";
    EXPECT_EQ(logBytes(),
              "ERRORI DI IMPORTAZIONE FILE: " + file.toUtf8() + ", 02/03/2026\r\n\r\n" + "- LA RIGA 4" + duplicata +
                  "2, 3, 4, 5, 6, 7" + stessoValore + "- LA RIGA 5" + errati +
                  "  OPPURE, IL CAMPO 'IMPORTO SPESE SOSTENUTE' NON E' FORMATTATO IN MODO CORRETTO RISPETTO ALLA \n\r"
                  "  VALUTA DI IMPORTAZIONE (SE LIRE: L'IMPORTO DEVE ESSERE INTERO >=0; SE EURO: L'IMPORTO DEVE \n\r"
                  "  ESSERE >=0 E CON DUE CIFRE DECIMALI OBBLIGATORIE, IL SEPARATORE DECIMALE DEVE ESSERE '.'\n\r\r\n" +
                  "- LA RIGA 7" + duplicata + "2, 3, 4, 5, 6, 7, 8, 9" + stessoValore + "- LA RIGA 8" + errati +
                  "\r\n" + "- LA RIGA 9 CONTIENE UN TIPO RECORD NON RICONOSCIUTO ('X" + sconosciuto +
                  "- LA RIGA 10 CONTIENE UN TIPO RECORD NON RICONOSCIUTO ('BX" + sconosciuto);
    EXPECT_EQ(rows("SELECT ProgrAttivita, Euro FROM Spese_Sostenute_CARICAEST"), QStringList({"12|10"}));
    EXPECT_EQ(rows("SELECT Cod_Spesa, Ore FROM Val_Att_e_Ore_CARICAEST ORDER BY Cod_Spesa"),
              QStringList({"2|40", "4|40", "5|40"}));
}

TEST_F(StagingTest, NoAtTheFirstRefusedLineStopsWithTheEarlierRowsStaged) {
    dialogs.expectMessageContaining("Continuare comunque l'operazione?").answer(kl::Answer::No);
    EXPECT_FALSE(stage({rigaB("12", "10.00"), "#X#,#1#", rigaB("13", "10.00"), rigaC("12", "2"), rigaC("13", "2")}));
    EXPECT_EQ(rows("SELECT ProgrAttivita FROM Spese_Sostenute_CARICAEST"), QStringList({"12"}));
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore_CARICAEST"), 0);
    EXPECT_TRUE(
        logBytes().endsWith("- LA RIGA 4 CONTIENE UN TIPO RECORD NON RICONOSCIUTO ('X').\r\n  GLI UNICI TIPI "
                            "RECORD RICONOSCIUTI SONO: Z - A - B - C.\r\n\r\n"));
}

TEST_F(StagingTest, AValueTheTableRefusesStopsTheStepWithItsMessageAndLogEntry) {
    dialogs.expectMessageContaining("Carica_Dati_In_Appoggio - 3163 - ")
        .withTitle("DICHIARAZIONE DI SPESA")
        .withIcon(kl::Icon::Critical);
    // A municipality code longer than its column.
    const QString lungo = "#B#,#13#,#2003#,#0#,#2003#,#2004#,#99#,#10#,#1.00#,#L2199999#,#10100#,#Via#,#011#,#1#";
    EXPECT_FALSE(stage({rigaB("12", "10.00"), rigaC("12", "2"), lungo, rigaC("13", "2")}));
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_TRUE(dialogs.shown().back().text.endsWith("\r\nImpossibile continuare l'operazione."));
    EXPECT_EQ(rows("SELECT ProgrAttivita FROM Spese_Sostenute_CARICAEST"), QStringList({"12"}));
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore_CARICAEST"), 1);
    const QString scritto = QString::fromLatin1(logBytes());
    EXPECT_TRUE(scritto.startsWith("ERRORI DI IMPORTAZIONE FILE: ")) << scritto.toStdString();
    EXPECT_TRUE(scritto.contains("\r\n\r\nCarica_Dati_In_Appoggio - 3163 - ")) << scritto.toStdString();
    EXPECT_TRUE(scritto.endsWith("\r\nImpossibile continuare l'operazione.\r\n")) << scritto.toStdString();
}

}  // namespace
