// The staging of an external declaration file's B and C lines, with the
// lines it refuses written to the import log.

#include "import/Staging.h"

#include "../startup/StartupFixture.h"
#include "core/Globals.h"
#include "import/DeclarationFile.h"
#include "import/FieldValues.h"
#include "import/ImportLog.h"
#include "platform/base/Clock.h"
#include "platform/db/Database.h"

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
    EXPECT_TRUE(dialogs.shown().back().text.endsWith(
        " (riga 5 del file, campo CodComSedeGiust)\r\nImpossibile continuare l'operazione."))
        << dialogs.shown().back().text.toStdString();
    EXPECT_EQ(rows("SELECT ProgrAttivita FROM Spese_Sostenute_CARICAEST"), QStringList({"12"}));
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore_CARICAEST"), 1);
    const QString scritto = QString::fromLatin1(logBytes());
    EXPECT_TRUE(scritto.startsWith("ERRORI DI IMPORTAZIONE FILE: ")) << scritto.toStdString();
    EXPECT_TRUE(scritto.contains("\r\n\r\nCarica_Dati_In_Appoggio - 3163 - ")) << scritto.toStdString();
    EXPECT_TRUE(scritto.endsWith("\r\nImpossibile continuare l'operazione.\r\n")) << scritto.toStdString();
}

}  // namespace

// The duplicate check is answered from the keys this staging wrote where
// their written form tells it: whatever the form, the answer is the staging
// table's own (its count of the rows of the line's key, the values bound as
// the staging binds them), letter case, blanks, signs and leading zeros
// included.
TEST_F(StagingTest, TheDuplicateCheckGivesTheStagingTablesOwnAnswer) {
    // A B line of the key's fields 2 to 7 (the fixture's other fields); with
    // fields 8 and 9 given, a C line of those items.
    const auto riga = [](const QStringList& chiave, const QStringList& voce = {}) {
        const QStringList campi =
            voce.isEmpty()
                ? QStringList{"B"} + chiave + QStringList{"10", "10.00", "L219", "10100", "Via Po 1", "011", "123456"}
                : QStringList{"C"} + chiave + voce + QStringList{"8", "40"};
        return "#" + campi.join("#,#") + "#";
    };
    const QStringList chiave{"12", "2003", "0", "2003", "2004", "99"};
    const auto con = [&](int campo, const QString& valore) {
        QStringList c = chiave;
        c[campo - 2] = valore;
        return c;
    };
    // The table's count of the second line's key once the first is staged.
    const auto contaNellaTabella = [&](const QStringList& seconda, const QStringList& voce) {
        const auto numero = [](const QString& t) { return kl::Variant(NumeroDelFile(t).value_or(0)); };
        kl::Parameters valori{{"pProgrAttivita", kl::Variant(seconda[0])}, {"pAnnoInizio", kl::Variant(seconda[1])},
                              {"pProgrAccorp", numero(seconda[2])},        {"pAnnGest", kl::Variant(seconda[3])},
                              {"pAnnoSolare", numero(seconda[4])},         {"pQuadrimestre", numero(seconda[5])}};
        QString sql =
            "PARAMETERS [pProgrAttivita] Text(255), [pAnnoInizio] Text(255), [pProgrAccorp] Double, [pAnnGest] "
            "Text(255), [pAnnoSolare] Double, [pQuadrimestre] Double";
        QString condizione;
        if (!voce.isEmpty()) {
            valori.append({"pCodGruppo", numero(voce[0])});
            valori.append({"pCodSpesa", numero(voce[1])});
            sql += ", [pCodGruppo] Double, [pCodSpesa] Double";
            condizione = " AND Cod_Gruppo = [pCodGruppo] AND Cod_Spesa = [pCodSpesa]";
        }
        sql += QString("; SELECT Count(*) FROM ") +
               (voce.isEmpty() ? "Spese_Sostenute_CARICAEST" : "Val_Att_e_Ore_CARICAEST") +
               " WHERE ProgrAttivita = [pProgrAttivita] AND AnnoInizio = [pAnnoInizio] AND ProgrAccorp = "
               "[pProgrAccorp] AND AnnGest = [pAnnGest] AND AnnoSolare = [pAnnoSolare] AND Quadrimestre = "
               "[pQuadrimestre]" +
               condizione;
        return g_dbKL5500->openRecordset(sql, kl::RecordsetType::Snapshot, 0, valori)->field(0).numberValue();
    };
    struct Caso {
        QStringList prima, seconda;  // the two lines' keys
        QStringList voce1, voce2;    // their items, for C lines
        bool duplicata;              // as the table finds it
    };
    const QStringList voce{"1", "2"};
    const Caso casi[] = {
        {chiave, chiave, {}, {}, true},
        {chiave, con(2, "13"), {}, {}, false},
        {chiave, con(2, "012"), {}, {}, false},  // a text column: the digits as written
        {con(2, "012"), con(2, "012"), {}, {}, true},
        {chiave, con(2, " 12"), {}, {}, false},
        {chiave, con(2, "12 "), {}, {}, false},
        {con(2, "12 "), chiave, {}, {}, false},
        {chiave, con(2, "+12"), {}, {}, false},
        {con(2, "+12"), con(2, "+12"), {}, {}, true},
        {chiave, con(4, "00"), {}, {}, true},  // a number column: the number
        {chiave, con(4, "+0"), {}, {}, true},
        {chiave, con(4, "-0"), {}, {}, true},
        {chiave, con(4, " 0 "), {}, {}, true},
        {chiave, con(6, "02004"), {}, {}, true},
        {chiave, con(7, "099"), {}, {}, true},
        {chiave, con(7, "98"), {}, {}, false},
        {chiave, chiave, voce, voce, true},
        {chiave, chiave, voce, {"01", "2"}, true},
        {chiave, chiave, voce, {"1", "3"}, false},
        {chiave, con(2, "012"), voce, voce, false},
        {con(2, " 12"), con(2, " 12"), voce, voce, true},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(
            ((caso.prima + caso.voce1).join(",") + " / " + (caso.seconda + caso.voce2).join(",")).toStdString());
        // The whole-file checks want a B line for the C lines and as many
        // C lines as B lines: the lines that stand by for them are of
        // another key or item.
        const bool valori = !caso.voce1.isEmpty();
        const QStringList prima =
            valori ? QStringList{riga(chiave), riga(caso.prima, caso.voce1)} : QStringList{riga(caso.prima)};
        const QStringList dopo =
            valori ? QStringList{} : QStringList{riga(chiave, {"9", "1"}), riga(chiave, {"9", "2"})};
        if (!log.isEmpty()) QFile::remove(log);
        ASSERT_TRUE(stage(prima + dopo));
        const bool nellaTabella = contaNellaTabella(caso.seconda, caso.voce2) > 0;
        EXPECT_EQ(nellaTabella, caso.duplicata);
        QFile::remove(log);
        if (nellaTabella) dialogs.expectMessageContaining("Continuare comunque l'operazione?").answer(kl::Answer::Yes);
        ASSERT_TRUE(stage(prima + QStringList{riga(caso.seconda, caso.voce2)} + dopo));
        EXPECT_EQ(logBytes().contains("- LA RIGA " + QByteArray::number(3 + prima.size()) + " RISULTA DUPLICATA"),
                  nellaTabella);
    }
}
