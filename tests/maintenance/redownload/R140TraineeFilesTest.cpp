// The trainees, enrolments and enrolments' companies of a transmitted
// consuntivo, through the final report's loaders of the same layouts.

#include "maintenance/redownload/R140TraineeFiles.h"

#include "../../rendiconto/RendFixture.h"
#include "core/Globals.h"
#include "core/ReplyFields.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/TeacherReload.h"
#include "rendiconto/TraineeReload.h"
#include "support/fixtures/DatabaseListing.h"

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
// birth date split by position (a date of seven digits is refused with the
// other malformed forms, below); the bar is the step before's.
TEST_F(R140TraineeFilesTest, TraineesAddedAndRewritten) {
    const QString rosa = rows("SELECT * FROM AllieviAnagrafica WHERE CodFiscale = '" + kRosa.codFiscale + "'").value(0);
    download("R140_ALLIEVI.txt", {allievo(" BNCNNA90B41L219W ", " Anna Maria ", "01021990", "0000000000"),
                                  allievo(kRossi.codFiscale, "Mario", "10121990", " 5551234 "),
                                  allievo("BNCNNA90B41L219W", "Anna Maria Giovanna Lucia", "01021990", "0000000000")});
    ASSERT_TRUE(CaricaAllieviR140(contesto, "R140_ALLIEVI.txt", "AllieviAnagrafica"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT CodFiscale, Cognome, Nome, DataNascGG, DataNascMM, DataNascAAAA, ComuneNasc, EsteroNasc, "
                   "Sesso, ComuneRes, CittaEsteraRes, TelRes, ConsensoInternet FROM AllieviAnagrafica WHERE "
                   "CodFiscale <> '" +
                   kRosa.codFiscale + "' ORDER BY CodFiscale"),
              (QStringList{"BNCNNA90B41L219W|Bianchi|Anna Maria Giovanna Lucia|01|02|1990|<null>|Z110|F|L219|<null>|"
                           "00000000|True",
                           "RSSMRA85A01L219X|Bianchi|Mario|10|12|1990|<null>|Z110|F|L219|<null>|5551234|True"}));
    EXPECT_EQ(rows("SELECT * FROM AllieviAnagrafica WHERE CodFiscale = '" + kRosa.codFiscale + "'").value(0), rosa);
    EXPECT_EQ(barra.massimi, QList<int>{9});
    EXPECT_EQ(barra.valore(), 5);
    EXPECT_EQ(barra.didascalie, QStringList{"Caricamento R140_ALLIEVI.txt  -  Caricamento Allievi"});

    // The first name is not cut to the column, as the final report's load
    // cuts it: one too long fails the file, naming the field.
    const QString before = picture();
    download("R140_ALLIEVI.txt", {allievo(kVerde.codFiscale, "Anna Maria Giovanna Lucia Pia", "01021990", "")});
    EXPECT_FALSE(CaricaAllieviR140(contesto, "R140_ALLIEVI.txt", "AllieviAnagrafica"));
    EXPECT_EQ(contesto.ErroreCaricamento,
              "CaricaAllieviR140 - 13 - Il campo Nome di R140_ALLIEVI.txt del servizio SCARICAR140CONSUNTIVO riporta "
              "\"Anna Maria Giovanna Lucia Pia\", che supera i 25 caratteri");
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

// The fields of a person's register and what each holds, for the tables of
// malformed forms below.
enum class Tipo { Chiave, Testo, Tagliato, Nascita, Sesso, Flag, Esperienza };
struct CampoRegistro {
    int numero;
    QString nome;
    Tipo tipo;
};

// The size of a register's text column in the dossier's database.
int misura(const QString& tabella, const QString& colonna) {
    auto rs = g_dbKL5500->openRecordset(tabella, kl::RecordsetType::Snapshot);
    const int indice = rs->fieldIndex(colonna);
    return indice < 0 ? 0 : rs->fieldSize(indice);
}

// The malformed forms of a field of `tipo` bound for `colonna` of `tabella`.
QStringList malformati(const CampoRegistro& campo, const QString& tabella) {
    const QString nul = QStringLiteral("A") + QChar(0) + QStringLiteral("B");
    const QString c1 = QStringLiteral("A") + QChar(0x81) + QStringLiteral("B");
    switch (campo.tipo) {
    case Tipo::Chiave: return {"", "   ", QString(misura(tabella, campo.nome) + 1, 'A'), QString(10000, 'A'), nul};
    case Tipo::Testo: return {" " + QString(misura(tabella, campo.nome) + 1, 'A') + " ", QString(10000, 'A'), nul};
    case Tipo::Tagliato:  // cut to the column once read whole
        return {nul, QString(30, 'N') + QChar(0)};
    case Tipo::Nascita:
        return {"1021990",
                "010219900",
                "31021990",
                "29022011",
                "00011990",
                "01131990",
                "01020009",
                "01/02/1990",
                "-1021990",
                "1e301990",
                "0102.990",
                "abcdefgh",
                "0102199" + QString(QChar(0)),
                "0102199" + QString(QChar(0x81)),
                "1234567890123456789",
                QString(10000, '1')};
    case Tipo::Sesso: return {"X", "m", "MF", "M" + QString(QChar(0)), c1, QString(10000, 'M')};
    case Tipo::Flag: return {"SI", "S" + QString(QChar(0)), QString(10000, 'S')};
    case Tipo::Esperienza: return {QString(766, 'a'), QString(10000, 'a'), nul};
    }
    return {};
}

struct Caricamento {
    QString etichetta;
    QString file;
    QString servizio;
    std::function<bool(ContestoCaricamentoRend&, const QString& file)> carica;
};

class RegisterFieldsTest : public R140TraineeFilesTest {
protected:
    // Both databases: the dossier's and the receipts'.
    QString basiDati() {
        const auto ricevute = program.openReceipts();
        const QString p = picture() + kl::test::databasePicture(*ricevute);
        ricevute->close();
        return p;
    }
    // Each field of `campi` in each of its malformed forms, one at a time in
    // `sana` as the second line of the file (the first, sound, names another
    // person): the load fails naming the field, its file and the service,
    // and no table of either database changes.
    void rifiuta(const Caricamento& caricamento, const QString& tabella, const QStringList& sana,
                 const QList<CampoRegistro>& campi) {
        const QString before = basiDati();
        for (const CampoRegistro& campo : campi)
            for (const QString& testo : malformati(campo, tabella)) {
                SCOPED_TRACE((caricamento.file + " " + campo.nome + " " + testo.left(20)).toStdString());
                QStringList riga = sana;
                riga[campo.numero - 1] = testo;
                QStringList prima = sana;
                prima[0] = kVerde.codFiscale;
                download(caricamento.file, {prima, riga});
                EXPECT_FALSE(caricamento.carica(contesto, caricamento.file));
                EXPECT_TRUE(contesto.ErroreCaricamento.startsWith(
                    caricamento.etichetta + " - 13 - Il campo " + campo.nome + " di " + caricamento.file +
                    " del servizio " + caricamento.servizio + " riporta \"" + CampoComeMostrato(testo) + "\", che "))
                    << contesto.ErroreCaricamento.left(200).toStdString();
                EXPECT_EQ(basiDati(), before);
            }
    }
};

const QList<CampoRegistro> kCampiComuni = {
    {1, "CodFiscale", Tipo::Chiave}, {2, "Cognome", Tipo::Testo},    {4, "DataNascita", Tipo::Nascita},
    {5, "ComuneNasc", Tipo::Testo},  {6, "EsteroNasc", Tipo::Testo}, {7, "CittaEsteraNasc", Tipo::Testo},
    {8, "Sesso", Tipo::Sesso},
};

// A trainee's field in a form its reader refuses fails either load of the
// register, the final report's and the transmitted consuntivo's; a sound
// line, each text as long as its column with blanks around it, is stored
// as it was sent, without the blanks.
TEST_F(RegisterFieldsTest, ATraineeFieldItsReaderRefusesFailsTheFileAndChangesNothing) {
    const QStringList sana = allievo(" " + kRossi.codFiscale + " ", " Rossi ", "01021990", "0000000000");
    const Caricamento caricamenti[] = {
        {"CaricaAnag", "RenAnag.tx1", "RENDICONTO",
         [](ContestoCaricamentoRend& c, const QString&) { return CaricaAnag(c); }},
        {"CaricaAllieviR140", "R140_ALLIEVI.txt", "SCARICAR140CONSUNTIVO",
         [](ContestoCaricamentoRend& c, const QString& file) {
             return CaricaAllieviR140(c, file, "AllieviAnagrafica");
         }},
    };
    const QList<CampoRegistro> campi =
        kCampiComuni + QList<CampoRegistro>{{9, "Nazionalita", Tipo::Testo},     {10, "Cittadinanza", Tipo::Testo},
                                            {11, "ComuneRes", Tipo::Testo},      {12, "EsteroRes", Tipo::Testo},
                                            {13, "CittaEsteraRes", Tipo::Testo}, {14, "IndirRes", Tipo::Testo},
                                            {15, "CAPRes", Tipo::Testo},         {16, "PrefRes", Tipo::Testo},
                                            {17, "TelRes", Tipo::Testo},         {18, "ConsensoInternet", Tipo::Flag}};
    for (const Caricamento& caricamento : caricamenti) {
        // The first name: whole in the transmitted consuntivo's register,
        // cut in the final report's.
        const bool tagliato = caricamento.file == "RenAnag.tx1";
        rifiuta(caricamento, "AllieviAnagrafica", sana,
                campi + QList<CampoRegistro>{{3, "Nome", tagliato ? Tipo::Tagliato : Tipo::Testo}});
    }
    // Each text as long as its column, with blanks around.
    const auto piena = [](const char* colonna, QChar c) {
        return " " + QString(misura("AllieviAnagrafica", colonna), c) + " ";
    };
    const QStringList riga{" " + kVerde.codFiscale + " ",
                           piena("Cognome", 'C'),
                           piena("Nome", 'N'),
                           " 29022012 ",
                           piena("ComuneNasc", '1'),
                           piena("EsteroNasc", '2'),
                           piena("CittaEsteraNasc", 'E'),
                           " F ",
                           piena("Nazionalita", 'I'),
                           piena("Cittadinanza", '3'),
                           piena("ComuneRes", '4'),
                           piena("EsteroRes", '5'),
                           piena("CittaEsteraRes", 'R'),
                           piena("IndirRes", 'V'),
                           piena("CapRes", '6'),
                           piena("PrefRes", '7'),
                           piena("TelRes", '8'),
                           " S "};
    const auto t = [&](int i) { return riga[i].trimmed(); };
    const QStringList attesa{kVerde.codFiscale,
                             t(1),
                             t(2),
                             "29",
                             "02",
                             "2012",
                             t(4),
                             t(5),
                             t(6),
                             "F",
                             t(8),
                             t(9),
                             t(10),
                             t(11),
                             t(12),
                             t(13),
                             t(14),
                             t(15),
                             t(16),
                             "True"};
    const QString select =
        "SELECT CodFiscale, Cognome, Nome, DataNascGG, DataNascMM, DataNascAAAA, ComuneNasc, EsteroNasc, "
        "CittaEsteraNasc, Sesso, Nazionalita, Cittadinanza, ComuneRes, EsteroRes, CittaEsteraRes, IndirRes, CapRes, "
        "PrefRes, TelRes, ConsensoInternet FROM AllieviAnagrafica WHERE CodFiscale = '" +
        kVerde.codFiscale + "'";
    for (const Caricamento& caricamento : caricamenti) {
        SCOPED_TRACE(caricamento.file.toStdString());
        sql("DELETE FROM AllieviAnagrafica WHERE CodFiscale = '" + kVerde.codFiscale + "'");
        download(caricamento.file, {riga});
        ASSERT_TRUE(caricamento.carica(contesto, caricamento.file)) << contesto.ErroreCaricamento.toStdString();
        EXPECT_EQ(rows(select), QStringList{attesa.join('|')});
    }
}

// A teacher's field in a form its reader refuses fails the register's load
// from either teachers file; a sound line, each text as long as its column
// with blanks around it and the experience filling its three columns, is
// stored as it was sent (the experience with its blanks, split by 255).
TEST_F(RegisterFieldsTest, ATeacherFieldItsReaderRefusesFailsTheFileAndChangesNothing) {
    const QStringList sana{" " + kVerdi.codFiscale + " ",
                           " Verdi ",
                           " Anna ",
                           "01021990",
                           "",
                           "Z110",
                           "Parigi",
                           "F",
                           "L219",
                           "",
                           "",
                           "Via Po 3",
                           "10100",
                           "",
                           "5551234",
                           "Laurea",
                           "Cuoco"};
    const auto carica = [](ContestoCaricamentoRend& c, const QString& file) {
        return CaricaDocentiR140(c, file, "DocentiAnagrafica");
    };
    const QList<CampoRegistro> campi =
        kCampiComuni +
        QList<CampoRegistro>{{3, "Nome", Tipo::Testo},          {9, "ComuneRes", Tipo::Testo},
                             {10, "EsteroRes", Tipo::Testo},    {11, "CittaEsteraRes", Tipo::Testo},
                             {12, "IndirRes", Tipo::Testo},     {13, "CAPRes", Tipo::Testo},
                             {14, "PrefRes", Tipo::Testo},      {15, "TelRes", Tipo::Testo},
                             {16, "TitoloStudio", Tipo::Testo}, {17, "EsperienzeProf", Tipo::Esperienza}};
    const Caricamento caricamenti[] = {{"CaricaDocentiR140", "RenDOCENTI.tx1", "RENDICONTO", carica},
                                       {"CaricaDocentiR140", "R140_DOCENTI.txt", "SCARICAR140CONSUNTIVO", carica}};
    for (const Caricamento& caricamento : caricamenti) rifiuta(caricamento, "DocentiAnagrafica", sana, campi);

    const auto piena = [](const char* colonna, QChar c) {
        return " " + QString(misura("DocentiAnagrafica", colonna), c) + " ";
    };
    const QString esperienza = " " + QString(763, 'x') + " ";
    const QStringList riga{" " + kVerde.codFiscale + " ",
                           piena("Cognome", 'C'),
                           piena("Nome", 'N'),
                           " 31129999 ",
                           piena("ComuneNasc", '1'),
                           piena("EsteroNasc", '2'),
                           piena("CittaEsteraNasc", 'E'),
                           " M ",
                           piena("ComuneRes", '4'),
                           piena("EsteroRes", '5'),
                           piena("CittaEsteraRes", 'R'),
                           piena("IndirRes", 'V'),
                           piena("CapRes", '6'),
                           piena("PrefRes", '7'),
                           piena("TelRes", '8'),
                           piena("TitoloStudio", 'T'),
                           esperienza};
    const auto t = [&](int i) { return riga[i].trimmed(); };
    const QStringList attesa{kVerde.codFiscale,
                             t(1),
                             t(2),
                             "31",
                             "12",
                             "9999",
                             t(4),
                             t(5),
                             t(6),
                             "M",
                             t(8),
                             t(9),
                             t(10),
                             t(11),
                             t(12),
                             t(13),
                             t(14),
                             t(15),
                             esperienza.left(255),
                             esperienza.mid(255, 255),
                             esperienza.mid(510)};
    const QString select =
        "SELECT CodFiscale, Cognome, Nome, DataNascGG, DataNascMM, DataNascAAAA, ComuneNasc, EsteroNasc, "
        "CittaEsteraNasc, Sesso, ComuneRes, EsteroRes, CittaEsteraRes, IndirRes, CapRes, PrefRes, TelRes, "
        "TitoloStudio, EsperienzeProf1, EsperienzeProf2, EsperienzeProf3 FROM DocentiAnagrafica WHERE CodFiscale = '" +
        kVerde.codFiscale + "'";
    for (const Caricamento& caricamento : caricamenti) {
        SCOPED_TRACE(caricamento.file.toStdString());
        sql("DELETE FROM DocentiAnagrafica WHERE CodFiscale = '" + kVerde.codFiscale + "'");
        download(caricamento.file, {riga});
        ASSERT_TRUE(caricamento.carica(contesto, caricamento.file)) << contesto.ErroreCaricamento.toStdString();
        EXPECT_EQ(rows(select), QStringList{attesa.join('|')});
    }
}

}  // namespace
