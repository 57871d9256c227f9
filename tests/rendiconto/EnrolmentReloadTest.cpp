// The enrolments of the final-report load.

#include "RendFixture.h"
#include "core/Globals.h"
#include "rendiconto/EnrolmentReload.h"

namespace {

using namespace persone;

// RenIscri.tx1: id, tax code, withdrawn, admitted, outcome, listener,
// absence, credit, reduction, article code, article text, withdrawal mark.
QStringList iscrizione(const QString& id, const QString& cf, const QString& ammesso, const QString& esito,
                       const QString& ritiro = QString(), const QString& articolo = QString()) {
    return {id, cf, "", ammesso, esito, "", "10", "2", "1", articolo, "Art. " + articolo, ritiro};
}

class EnrolmentReloadTest : public RendFixture {
protected:
    void SetUp() override {
        dossier.addTrainee(kRossi, 1001);
        dossier.addTrainee(kRosa, 1001);
        dossier.addTrainee(kBianchi, 1002);
        dossier.addTrainee(kVerde, 1002);
        build();
        sql("UPDATE Corsi SET FineCorso = True WHERE IdAttivita = 1002");
        sql("UPDATE AllieviIscrizioni SET CostoOrario = Null, PhaisingOut = Null WHERE CodFiscale = '" +
            kBianchi.codFiscale + "'");
        sql("UPDATE AllieviIscrizioni SET CostoOrarioEuro = 12.5 WHERE CodFiscale = '" + kVerde.codFiscale + "'");
    }
    QStringList iscrizioni() {
        return rows(
            "SELECT IdAttivita, CodFiscale, IIf(Ritirato,'S','N'), Ammesso, EsitoFinale, IIf(Uditore,'S','N'), "
            "CostoOrario, CostoOrarioEuro, PhaisingOut, OreAssenzaAnnue, OreCredForm, OreRiduzione, "
            "DescArticolo FROM AllieviIscrizioni ORDER BY IdAttivita, CodFiscale");
    }
    QStringList fineCorso() { return rows("SELECT IdAttivita, IIf(FineCorso,'S','N') FROM Corsi ORDER BY IdAttivita"); }
};

// The final-report load: enrolments of a course not ended are replaced,
// those of an ended course merged; each outcome code has its text; the
// listed activities and their interventions end.
TEST_F(EnrolmentReloadTest, EndedCoursesKeepTheirEnrolmentsOthersAreReplaced) {
    QStringList uditore = iscrizione("1001", "VRDGPP70C03Z000K", "", "N", "", " 17");
    uditore[5] = " S ";
    download("RenIscri.tx1",
             {iscrizione("1001", " " + kRossi.codFiscale + " ", "S", "I", "", "17"), uditore,
              iscrizione("1001", "NRIPLA80A01L219Q", "", "A", "X"),
              iscrizione("1002", "GLLFBA92D04A479E", "", " H ", "", "20"),
              iscrizione("1002", kBianchi.codFiscale, "", "Z"), iscrizione("9999", "BLUMRC91E05L219R", "S", "I")});
    ASSERT_TRUE(CancellaIscri(contesto)) << contesto.ErroreCaricamento.toStdString();
    ASSERT_TRUE(CaricaIscri(contesto)) << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(iscrizioni(), (QStringList{"1001|NRIPLA80A01L219Q|S|||N|0|0||10|2|1|",
                                         "1001|RSSMRA85A01L219X|N|S|IDONEO|N|0|0||10|2|1|Art. 17",
                                         "1001|VRDGPP70C03Z000K|N|S|NON IDONEO|S|0|0||10|2|1|",
                                         // An unknown code leaves the outcome; a Null cost becomes 0.
                                         "1002|BNCLGU90B02A479Y|N|S|IDONEO|N|0|0||10|2|1|",
                                         "1002|GLLFBA92D04A479E|N|S|ATTESTATO DI FREQUENZA|N|0|0||10|2|1|Art. 20",
                                         // Not in the file, of an ended course: kept as it was.
                                         "1002|VRDNNA88C43A479W|N|S|IDONEO|N|0|12,5|N|<null>|<null>|<null>|<null>"}));
    EXPECT_EQ(fineCorso(), (QStringList{"1001|S", "1002|S", "1003|S"}));
    EXPECT_EQ(barra.didascalie, (QStringList{"Caricamento RenIscri.tx1  -  Cancellazione Iscrizioni",
                                             "Caricamento RenIscri.tx1  -  Iscrizione Allievi"}));
}

// A listed course's interventions end with it, whatever the letter case of
// their type; those of a course not listed stay as they were.
TEST_F(EnrolmentReloadTest, TheInterventionsOfAListedCourseEndWithIt) {
    struct Case {
        const char* tipo;
        const char* listed;
        QStringList ends;
    };
    const Case cases[] = {
        {"I", "1002", {"1001|N", "1002|S", "1003|N"}},
        {"I", "1001", {"1001|S", "1002|N", "1003|S"}},
        {"i", "1001", {"1001|S", "1002|N", "1003|S"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.listed);
        sql("UPDATE Corsi SET FineCorso = False");
        sql(QStringLiteral("UPDATE Corsi SET TipoAttivita = '%1' WHERE IdAttivita = 1003").arg(c.tipo));
        download("RenIscri.tx1", {iscrizione(c.listed, kRossi.codFiscale, "S", "I")});
        ASSERT_TRUE(CaricaIscri(contesto)) << contesto.ErroreCaricamento.toStdString();
        EXPECT_EQ(fineCorso(), c.ends);
    }
}

// The auditor request's pass deletes the enrolments of every listed
// activity, ended or not; the older load pass reads no withdrawal mark.
TEST_F(EnrolmentReloadTest, TheReDownloadReplacesEveryListedActivity) {
    download("RenIscri.tx1", {iscrizione("1002", kBianchi.codFiscale, "", "", "X")});
    ASSERT_TRUE(CancellaIscriAllievi(contesto)) << contesto.ErroreCaricamento.toStdString();
    ASSERT_TRUE(CaricaIscri607(contesto)) << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT IdAttivita, CodFiscale, IIf(Ritirato,'S','N'), Ammesso, EsitoFinale FROM AllieviIscrizioni "
                   "ORDER BY IdAttivita, CodFiscale"),
              (QStringList{"1001|RSOLRA85A41L219Z|N|S|IDONEO", "1001|RSSMRA85A01L219X|N|S|IDONEO",
                           "1002|BNCLGU90B02A479Y|N|N|"}));
}

TEST_F(EnrolmentReloadTest, FailuresChangeNothing) {
    const QString before = picture();
    QStringList senzaOre = iscrizione("1001", kRossi.codFiscale, "S", "I");
    senzaOre[6] = "";
    QStringList oreOltre = iscrizione("1001", kRossi.codFiscale, "S", "I");
    oreOltre[7] = "40000";
    QStringList articoloLungo = iscrizione("1001", kRossi.codFiscale, "S", "I", "", "18");
    articoloLungo[10] = QString(46, 'A');
    struct Case {
        const char* what;
        QStringList line;
        QString error;
    };
    const Case cases[] = {
        {"absence hours empty", senzaOre, "CaricaIscri - 13 - "},
        {"credit hours past 16 bits", oreOltre,
         "CaricaIscri - 13 - Il campo OreCredForm di RenIscri.tx1 del servizio RENDICONTO riporta \"40000\""},
        {"article text too long", articoloLungo, "CaricaIscri - 3163 - "},
        {"activity not a number", iscrizione("x", kRossi.codFiscale, "S", "I"), "CaricaIscri - 13 - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        download("RenIscri.tx1", {iscrizione("1002", kBianchi.codFiscale, "S", "N"), c.line});
        EXPECT_FALSE(CaricaIscri(contesto));
        EXPECT_TRUE(contesto.ErroreCaricamento.startsWith(c.error)) << contesto.ErroreCaricamento.toStdString();
        EXPECT_EQ(picture(), before);
    }
    download("RenIscri.tx1", {iscrizione("1001", kRossi.codFiscale, "S", "I"), {""}});
    EXPECT_FALSE(CancellaIscri(contesto));
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CancellaIscri - 13 - "));
    EXPECT_EQ(picture(), before);
    QFile::remove(folder.path() + "/RenIscri.tx1");
    EXPECT_FALSE(CancellaIscriAllievi(contesto));
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CancellaIscriAllievi - 53 - "));
}

// A table that lacks a column the lines write or look at fails with 3265,
// whichever column it is, and changes nothing.
TEST_F(EnrolmentReloadTest, ATableLackingAColumnFails) {
    download("RenIscri.tx1", {iscrizione("1001", "NRIPLA80A01L219Q", "", "A", "X")});
    for (const char* colonna : {"CodFiscale", "Ritirato", "CostoOrario", "OreRiduzione", "DescArticolo"}) {
        SCOPED_TRACE(colonna);
        sql("SELECT * INTO Ridotte FROM AllieviIscrizioni");
        sql(QStringLiteral("ALTER TABLE Ridotte DROP COLUMN ") + colonna);
        const QString before = picture();
        OpzioniIscrizioni opzioni;
        opzioni.tabella = QStringLiteral("Ridotte");
        EXPECT_FALSE(CaricaIscrizioni(contesto, opzioni));
        EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaIscri - 3265 - "))
            << contesto.ErroreCaricamento.toStdString();
        EXPECT_EQ(picture(), before);
        sql("DROP TABLE Ridotte");
    }
}

// The activity and the three hours of a line in a form their readers refuse
// fail the file with the line naming the field, the file and the service
// that sent it (the final report's or the transmitted consuntivo's), and no
// table changes: whole numbers never negative, the activity of the Long
// range, the hours of the Integer range.
TEST_F(EnrolmentReloadTest, AFieldItsReaderRefusesFailsTheFileAndChangesNothing) {
    const QString before = picture();
    const QString lungo(10000, QLatin1Char('4'));
    const QString nul = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    const QStringList malformati{"", "-5", "abc", "1e3", "1.5", "1,5", "1234567890123456789", "2147483648", lungo, nul};
    const std::pair<int, QString> campi[] = {{1, "IdAttivita"},
                                             {7, "OreAssenzaAnnue"},
                                             {8, "OreCredForm"},
                                             {9, "OreRiduzione"}};
    const std::pair<QString, QString> file[] = {{"RenIscri.tx1", "RENDICONTO"},
                                                {"R140_FREQUENZE.txt", "SCARICAR140CONSUNTIVO"}};
    for (const auto& [nomeFile, servizio] : file)
        for (const auto& [campo, nome] : campi)
            for (const QString& testo : malformati + (campo > 1 ? QStringList{"32768"} : QStringList{})) {
                SCOPED_TRACE((nomeFile + " " + nome + " " + testo.left(40)).toStdString());
                QStringList riga = iscrizione("1001", kRossi.codFiscale, "S", "I");
                riga[campo - 1] = testo;
                download(nomeFile, {iscrizione("1002", kBianchi.codFiscale, "S", "N"), riga});
                OpzioniIscrizioni opzioni;
                opzioni.nomeFile = nomeFile;
                EXPECT_FALSE(CaricaIscrizioni(contesto, opzioni));
                EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaIscri - 13 - Il campo " + nome + " di " +
                                                                  nomeFile + " del servizio " + servizio + " riporta"))
                    << contesto.ErroreCaricamento.left(200).toStdString();
                EXPECT_EQ(picture(), before);
            }
    // The bounds are taken as they are.
    QStringList riga = iscrizione("1001", kRossi.codFiscale, "S", "I");
    riga[6] = "0";
    riga[7] = "32767";
    riga[8] = "007";
    download("RenIscri.tx1", {riga});
    ASSERT_TRUE(CaricaIscri(contesto)) << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT OreAssenzaAnnue, OreCredForm, OreRiduzione FROM AllieviIscrizioni WHERE IdAttivita = 1001 "
                   "AND CodFiscale = '" +
                   kRossi.codFiscale + "'"),
              QStringList{"0|32767|7"});
}

}  // namespace
