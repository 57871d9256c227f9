// The trainees, enrolments and enrolments' companies of a transmitted
// consuntivo, through the final report's loaders of the same layouts.

#include "maintenance/redownload/R140TraineeFiles.h"

#include "../../rendiconto/RendFixture.h"
#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/TeacherReload.h"

#include <functional>

namespace {

using namespace persone;

QStringList allievo(const QString& cf, const QString& nome, const QString& nascita, const QString& telefono) {
    return {cf,   "Bianchi", nome, nascita, "",       "Z110",  "Parigi", " F ",    "I",
            "IT", " L219 ",  "",   "",      "Via Po", "10100", "011",    telefono, " S "};
}

class R140TraineeFilesTest : public RendFixture {
protected:
    void SetUp() override {
        dossier.addTrainee(kRossi, 1001);
        dossier.addTrainee(kRosa, 1001);
        build();
        barra.impostaMassimo(9);
        barra.impostaValore(2);
    }
};

// Trainees are added or rewritten by tax code, the first name whole, the
// birth date split by position; the bar is the step before's.
TEST_F(R140TraineeFilesTest, TraineesAddedAndRewritten) {
    const QString rosa = rows("SELECT * FROM AllieviAnagrafica WHERE CodFiscale = '" + kRosa.codFiscale + "'").value(0);
    download("R140_ALLIEVI.txt", {allievo(" BNCNNA90B41L219W ", " Anna Maria ", "01021990", "0000000000"),
                                  allievo(kRossi.codFiscale, "Mario", "1021990", " 5551234 "),
                                  allievo("BNCNNA90B41L219W", "Anna Maria Giovanna Lucia", "01021990", "0000000000")});
    ASSERT_TRUE(CaricaAllieviR140(contesto, "R140_ALLIEVI.txt", "AllieviAnagrafica"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT CodFiscale, Cognome, Nome, DataNascGG, DataNascMM, DataNascAAAA, ComuneNasc, EsteroNasc, "
                   "Sesso, ComuneRes, CittaEsteraRes, TelRes, ConsensoInternet FROM AllieviAnagrafica WHERE "
                   "CodFiscale <> '" +
                   kRosa.codFiscale + "' ORDER BY CodFiscale"),
              (QStringList{"BNCNNA90B41L219W|Bianchi|Anna Maria Giovanna Lucia|01|02|1990|<null>|Z110|F|L219|<null>|"
                           "00000000|True",
                           "RSSMRA85A01L219X|Bianchi|Mario|10|21|1990|<null>|Z110|F|L219|<null>|5551234|True"}));
    EXPECT_EQ(rows("SELECT * FROM AllieviAnagrafica WHERE CodFiscale = '" + kRosa.codFiscale + "'").value(0), rosa);
    EXPECT_EQ(barra.massimi, QList<int>{9});
    EXPECT_EQ(barra.valore(), 5);
    EXPECT_EQ(barra.didascalie, QStringList{"Caricamento R140_ALLIEVI.txt  -  Caricamento Allievi"});

    // The first name is not cut to the column, as the final report's load
    // cuts it: one too long fails the file.
    const QString before = picture();
    download("R140_ALLIEVI.txt", {allievo(kVerde.codFiscale, "Anna Maria Giovanna Lucia Pia", "01021990", "")});
    EXPECT_FALSE(CaricaAllieviR140(contesto, "R140_ALLIEVI.txt", "AllieviAnagrafica"));
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaAllieviR140 - 3163 - "));
    EXPECT_EQ(picture(), before);
    EXPECT_FALSE(CaricaAllieviR140(contesto, "R140_NESSUNO.txt", "AllieviAnagrafica"));
    EXPECT_EQ(contesto.ErroreCaricamento, "CaricaAllieviR140 - 53 - Impossibile trovare il file");
    // "resume" only for the command line "DEBUG" exactly.
    kl::setRawCommandLine("debug");
    EXPECT_FALSE(CaricaAllieviR140(contesto, "R140_NESSUNO.txt", "AllieviAnagrafica"));
    kl::setRawCommandLine("DEBUG");
    dialogs.expectMessage("resume").answer(kl::Answer::Ok).andDo([&] {
        download("R140_ALLIEVI.txt", {allievo(kVerde.codFiscale, "Anna", "01021990", "")});
    });
    EXPECT_TRUE(CaricaAllieviR140(contesto, "R140_ALLIEVI.txt", "AllieviAnagrafica"));
    dialogs.verify();
}

QStringList frequenza(const QString& id, const QString& cf, const QString& esito, const QString& ritiro) {
    return {id, cf, "N", "N", esito, "N", "1", "2", "3", "17", "Art. 17", ritiro};
}

// Enrolments as the final report loads them; every line marks its activity
// and the activity's handicap interventions as ended.
TEST_F(R140TraineeFilesTest, EnrolmentsAndTheirEnd) {
    sql("UPDATE Corsi SET FineCorso = False");
    sql("UPDATE Corsi SET IdCorsoPadre = 1005 WHERE IdAttivita = 1003");
    sql("UPDATE AllieviIscrizioni SET CostoOrario = 7, PhaisingOut = 'X'");
    download("R140_FREQUENZE.txt",
             {frequenza("1001", kRossi.codFiscale, "I", ""), frequenza("1001", kRosa.codFiscale, "I", "R"),
              frequenza("1002", kBianchi.codFiscale, "A", ""), frequenza("1005", kBianchi.codFiscale, "A", "")});
    ASSERT_TRUE(CaricaFrequenzeR140(contesto, "R140_FREQUENZE.txt", "AllieviIscrizioni"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT IdAttivita, CodFiscale, Ritirato, Ammesso, EsitoFinale, CostoOrario, PhaisingOut, "
                   "OreAssenzaAnnue, DescArticolo FROM AllieviIscrizioni ORDER BY IdAttivita, CodFiscale"),
              (QStringList{"1001|RSOLRA85A41L219Z|True|||7|X|1|Art. 17",
                           "1001|RSSMRA85A01L219X|False|S|IDONEO|7|X|1|Art. 17",
                           "1002|BNCLGU90B02A479Y|False|S|ASSENTE|0||1|Art. 17"}));
    // 1005 has no row: its intervention 1003 still ends.
    EXPECT_EQ(rows("SELECT IdAttivita, FineCorso FROM Corsi ORDER BY 1"),
              (QStringList{"1001|True", "1002|True", "1003|True"}));
    EXPECT_EQ(barra.didascalie, QStringList{"Caricamento RenIscri.tx1  -  Iscrizione Allievi"});

    const QString before = picture();
    download("R140_FREQUENZE.txt", {frequenza("x", kRossi.codFiscale, "I", "")});
    EXPECT_FALSE(CaricaFrequenzeR140(contesto, "R140_FREQUENZE.txt", "AllieviIscrizioni"));
    const QString rifiuto =
        "CaricaIscri - 13 - Il campo IdAttivita di R140_FREQUENZE.txt del servizio SCARICAR140CONSUNTIVO riporta "
        "\"x\", che non è un numero intero";
    EXPECT_EQ(contesto.ErroreCaricamento, rifiuto);
    EXPECT_EQ(picture(), before);
    g_ModoEsecuzione = "DEBUG";
    dialogs.expectMessage(rifiuto).answer(kl::Answer::Ok).andDo([&] {
        download("R140_FREQUENZE.txt", {frequenza("1001", kRossi.codFiscale, "N", "")});
    });
    EXPECT_TRUE(CaricaFrequenzeR140(contesto, "R140_FREQUENZE.txt", "AllieviIscrizioni"));
    g_ModoEsecuzione.clear();
    dialogs.verify();
}

// The client company of each enrolment, when some activity knows it.
TEST_F(R140TraineeFilesTest, EnrolmentsCompanies) {
    for (const int stadio : {18, 60})
        sql(QString("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, "
                    "AzGruppoOperatore, AzCodOperatore, AzCompSubCodice, StatoAvanzamento) VALUES (1002, "
                    "'2009/1234', '2009', 'AB', 12, 'A', 417, 3, %1)")
                .arg(stadio));
    download("R140_FREQ_AZI.txt", {{"1001", kRossi.codFiscale, " AB ", "12", "3"},
                                   {"1001", kRosa.codFiscale, "AB", "12", "4"},
                                   {"1002", kRossi.codFiscale, "AB", "12", "3"}});
    ASSERT_TRUE(CaricaFreqAziR140(contesto, "R140_FREQ_AZI.txt", "AllieviIscrizioni"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT IdAttivita, CodFiscale, AzIpAddress, AzCodice, AzCompSubCodice FROM AllieviIscrizioni "
                   "ORDER BY CodFiscale"),
              (QStringList{"1001|RSOLRA85A41L219Z|<null>|<null>|<null>", "1001|RSSMRA85A01L219X|AB|12|3"}));
    EXPECT_EQ(barra.massimi.last(), 3);

    download("R140_FREQ_AZI.txt", {{"uno", kRossi.codFiscale, "AB", "12", "3"}});
    EXPECT_FALSE(CaricaFreqAziR140(contesto, "R140_FREQ_AZI.txt", "AllieviIscrizioni"));
    EXPECT_EQ(contesto.ErroreCaricamento,
              "CaricaFreqAziR140 - 13 - Il campo IdAttivita di R140_FREQ_AZI.txt del servizio SCARICAR140CONSUNTIVO "
              "riporta \"uno\", che non è un numero intero");
}

// The re-download writes only the dossier's rows: a line of the
// enrolments, teaching or enrolment companies that names an activity of
// another dossier refuses the whole file, as the other loaders of the
// re-download refuse it, and that dossier's rows - its enrolment, its end
// and its intervention's, its teachers - stay as they were.
TEST_F(R140TraineeFilesTest, ALineOfAnotherDossiersActivityRefusesTheFile) {
    // 2003: an intervention of the other dossier that names this dossier's
    // course as its own.
    for (const char* riga : {"2001, 'C', Null", "2002, 'I', 2001", "2003, 'I', 1001"})
        sql(QString("INSERT INTO Corsi (IdAttivita, TipoAttivita, IdCorsoPadre, NumPratica, GrupOpe, Operatore, "
                    "AnnGest, CodDiret, FineCorso, ConteggioContrPrivato) VALUES (%1, '2009/9999', 'A', 417, '2009', "
                    "60, False, 0)")
                .arg(riga));
    sql("INSERT INTO AllieviIscrizioni (IdAttivita, CodFiscale) VALUES (2001, '" + kBianchi.codFiscale + "')");
    sql("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, AzGruppoOperatore, "
        "AzCodOperatore, AzCompSubCodice, StatoAvanzamento) VALUES (2001, '2009/9999', '2009', 'AB', 12, 'A', 417, "
        "3, 60)");
    const QString rifiuto =
        "L'attività 2001 non è presente nella base dati locale della pratica 2009/1234. Prima di effettuare lo "
        "scarico dei dati di Consuntivo è necessario procedere allo scarico della pratica.";
    const struct {
        const char* file;
        QList<QStringList> righe;
        std::function<bool()> carica;
        QString etichetta;
    } casi[] = {
        {"R140_FREQUENZE.txt",
         {frequenza("1001", kRossi.codFiscale, "I", ""), frequenza("2001", kRossi.codFiscale, "I", "")},
         [&] { return CaricaFrequenzeR140(contesto, "R140_FREQUENZE.txt", "AllieviIscrizioni"); },
         "CaricaIscri - "},
        {"R140_DOCENZE.txt",
         {{"1001", kVerdi.codFiscale, "", "10"}, {"2001", kVerdi.codFiscale, "", "10"}},
         [&] {
             return CaricaDocenzeR140(contesto, "R140_DOCENZE.txt", "DocentiCorsi", AttivitaRicaricate::DellaPratica);
         },
         "CaricaIscri - "},
        {"R140_FREQ_AZI.txt",
         {{"2001", kBianchi.codFiscale, "AB", "12", "3"}},
         [&] { return CaricaFreqAziR140(contesto, "R140_FREQ_AZI.txt", "AllieviIscrizioni"); },
         "CaricaFreqAziR140 - "},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.file);
        const QString prima = picture();
        download(caso.file, caso.righe);
        dialogs.expectMessage(rifiuto).withTitle("Caricamento Dati Consuntivo.").withIcon(kl::Icon::Information);
        EXPECT_FALSE(caso.carica());
        dialogs.verify();
        EXPECT_EQ(contesto.ErroreCaricamento, caso.etichetta + rifiuto);
        EXPECT_EQ(picture(), prima);
    }
    download("R140_FREQUENZE.txt", {frequenza("1001", kRossi.codFiscale, "I", "")});
    ASSERT_TRUE(CaricaFrequenzeR140(contesto, "R140_FREQUENZE.txt", "AllieviIscrizioni"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT IdAttivita, FineCorso FROM Corsi WHERE IdAttivita IN (1001, 2001, 2002, 2003) ORDER BY 1"),
              (QStringList{"1001|True", "2001|False", "2002|False", "2003|False"}));
}

}  // namespace
