// The teachers and teaching hours of the final-report load.

#include "RendFixture.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/TeacherReload.h"

namespace {

using namespace persone;

QStringList docente(const QString& cf, const QString& cognome, const QString& esperienza) {
    return {cf, cognome, " Anna ",   "01021990", "", "Z110",    "Parigi", "F",       "L219",
            "", "",      "Via Po 3", "10100",    "", "5551234", "Laurea", esperienza};
}

QString lettere(int quante) {
    QString testo;
    for (int i = 0; i < quante; ++i) testo += QChar('a' + i % 26);
    return testo;
}

class TeacherReloadTest : public RendFixture {
protected:
    void SetUp() override {
        dossier.addTeacher(kVerdi, 1001, 12, 30.0, 1);
        build();
        barra.impostaMassimo(7);
        barra.impostaValore(3);
    }
    QStringList esperienze() {
        return rows(
            "SELECT CodFiscale, Len(EsperienzeProf1), Len(EsperienzeProf2), Len(EsperienzeProf3), "
            "EsperienzeProf1 & EsperienzeProf2 & EsperienzeProf3 FROM DocentiAnagrafica ORDER BY CodFiscale");
    }
};

// Teachers are added or edited; the experience is split at 255 and 510 and
// written only where none was kept.
TEST_F(TeacherReloadTest, TeachersAddedAndEdited) {
    download("RenDOCENTI.tx1",
             {docente(" BNCNNA90B41L219W ", "Bianchi", lettere(600)),
              docente("RSSLRA85A41L219Z", "Rossi", lettere(765)), docente(kVerdi.codFiscale, "Verdi ", lettere(300))});
    ASSERT_TRUE(CaricaDocentiR140(contesto, "RenDOCENTI.tx1", "DocentiAnagrafica"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(esperienze(), (QStringList{"BNCNNA90B41L219W|255|255|90|" + lettere(600),
                                         "RSSLRA85A41L219Z|255|255|255|" + lettere(765),
                                         "VRDGPP70C03L219K|23|<null>|<null>|Chef di cucina, 10 anni"}));
    EXPECT_EQ(rows("SELECT Cognome, Nome, DataNascGG, DataNascMM, DataNascAAAA, ComuneNasc, EsteroNasc, "
                   "CittaEsteraRes, TitoloStudio FROM DocentiAnagrafica WHERE CodFiscale = 'BNCNNA90B41L219W'"),
              QStringList{"Bianchi|Anna|01|02|1990|<null>|Z110|<null>|Laurea"});
    EXPECT_EQ(rows("SELECT Cognome FROM DocentiAnagrafica WHERE CodFiscale = '" + kVerdi.codFiscale + "'"),
              QStringList{"Verdi"});
    // The bar is the step before's.
    EXPECT_EQ(barra.massimi, QList<int>{7});
    EXPECT_EQ(barra.valore(), 6);
    EXPECT_EQ(barra.didascalie, QStringList{"Caricamento R140_ALLIEVI.txt  -  Caricamento Allievi"});
}

TEST_F(TeacherReloadTest, AnExperienceLongerThanThreeColumnsFails) {
    const QString before = picture();
    download("RenDOCENTI.tx1",
             {docente("BNCNNA90B41L219W", "Bianchi", lettere(10)), docente("RSSLRA85A41L219Z", "Rossi", lettere(766))});
    EXPECT_FALSE(CaricaDocentiR140(contesto, "RenDOCENTI.tx1", "DocentiAnagrafica"));
    EXPECT_EQ(contesto.ErroreCaricamento,
              "CaricaDocentiR140 - 13 - Il campo EsperienzeProf di RenDOCENTI.tx1 del servizio RENDICONTO riporta \"" +
                  lettere(40) + "...\", che supera i 765 caratteri");
    EXPECT_EQ(picture(), before);
}

// Hours are written only where the row holds none; a new row only for an
// activity of Corsi.
TEST_F(TeacherReloadTest, TeachingHoursOnlyWhereEmpty) {
    sql("INSERT INTO DocentiCorsi (IdAttivita, CodFiscale, OreDocenza) VALUES (1002, '" + kVerdi.codFiscale + "', 0)");
    download("RenDOCENZE.tx1", {{"1001", " " + kVerdi.codFiscale, "", "20"},
                                {"1002", kVerdi.codFiscale, "", "20"},
                                {"1003", kVerdi.codFiscale, "", ""},
                                {"9999", kVerdi.codFiscale, "", "5"}});
    ASSERT_TRUE(CaricaDocenzeR140(contesto, "RenDOCENZE.tx1", "DocentiCorsi"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT IdAttivita, CodFiscale, OreDocenza FROM DocentiCorsi ORDER BY IdAttivita"),
              (QStringList{"1001|VRDGPP70C03L219K|12", "1002|VRDGPP70C03L219K|20", "1003|VRDGPP70C03L219K|<null>"}));
    EXPECT_EQ(barra.didascalie, QStringList{"Caricamento file RenDOCENZE.tx1 Docenze"});
    EXPECT_EQ(barra.massimi.last(), 4);

    const QString before = picture();
    download("RenDOCENZE.tx1", {{"1003", kVerdi.codFiscale, "", "7"}, {"", kVerdi.codFiscale, "", "20"}});
    EXPECT_FALSE(CaricaDocenzeR140(contesto, "RenDOCENZE.tx1", "DocentiCorsi"));
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaIscri - 13 - "))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(picture(), before);
}

// The two debug tests: the teachers file retries on the "DEBUG" command
// line, the teaching file in the "DEBUG" run mode.
TEST_F(TeacherReloadTest, TheTwoDebugTests) {
    download("RenDOCENZE.tx1", {{"x", kVerdi.codFiscale, "", "20"}});
    kl::setRawCommandLine("DEBUG");
    EXPECT_FALSE(CaricaDocenzeR140(contesto, "RenDOCENZE.tx1", "DocentiCorsi"));
    kl::setRawCommandLine("");
    g_ModoEsecuzione = "DEBUG";
    dialogs.expectMessage("resume").answer(kl::Answer::Cancel);
    EXPECT_FALSE(CaricaDocenzeR140(contesto, "RenDOCENZE.tx1", "DocentiCorsi"));
    dialogs.verify();

    download("RenDOCENTI.tx1", {docente("BNCNNA90B41L219W", QString(31, 'B'), "")});
    EXPECT_FALSE(CaricaDocentiR140(contesto, "RenDOCENTI.tx1", "DocentiAnagrafica"));
    g_ModoEsecuzione.clear();
    kl::setRawCommandLine("DEBUG");
    dialogs.expectMessage("resume").answer(kl::Answer::Ok).andDo([&] {
        download("RenDOCENTI.tx1", {docente("BNCNNA90B41L219W", "Bianchi", "")});
    });
    EXPECT_TRUE(CaricaDocentiR140(contesto, "RenDOCENTI.tx1", "DocentiAnagrafica"));
}

// The activity and the teaching hours of a teaching line in a form their
// readers refuse fail the file naming the field, the file and the service,
// and no table changes.
TEST_F(TeacherReloadTest, ATeachingFieldItsReaderRefusesFailsTheFileAndChangesNothing) {
    const QString before = picture();
    const QString lungo(10000, QLatin1Char('4'));
    const QString nul = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    const QStringList malformati{"-5", "abc", "1e3", "1.5", "1,5", "1234567890123456789", "2147483648", lungo, nul};
    const std::pair<QString, QString> file[] = {{"RenDOCENZE.tx1", "RENDICONTO"},
                                                {"R140_DOCENZE.txt", "SCARICAR140CONSUNTIVO"}};
    for (const auto& [nomeFile, servizio] : file)
        for (const auto& [campo, nome] : {std::pair<int, QString>{1, "IdAttivita"}, {4, "OreDocenza"}})
            for (const QString& testo : malformati + (campo == 1 ? QStringList{""} : QStringList{"32768"})) {
                SCOPED_TRACE((nomeFile + " " + nome + " " + testo.left(40)).toStdString());
                QStringList riga{"1003", kVerdi.codFiscale, "", "7"};
                riga[campo - 1] = testo;
                download(nomeFile, {{"1001", kVerdi.codFiscale, "", "20"}, riga});
                EXPECT_FALSE(CaricaDocenzeR140(contesto, nomeFile, "DocentiCorsi"));
                EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaIscri - 13 - Il campo " + nome + " di " +
                                                                  nomeFile + " del servizio " + servizio + " riporta"))
                    << contesto.ErroreCaricamento.left(200).toStdString();
                EXPECT_EQ(picture(), before);
            }
}

}  // namespace
