#include "../startup/StartupFixture.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/Clock.h"
#include "platform/base/TextFile.h"
#include "platform/db/StatementFailure.h"
#include "registers/ScambioAnagrafiche.h"
#include "registers/ScambioDocenti.h"
#include "registers/ScambioDocentiCorsi.h"

#include <QFile>

namespace {

using namespace kl::test::fixture;

const QString kHeadingData = QStringLiteral("ESITO DELL'IMPORTAZIONE DEL:   02/03/2026 ORE   09.00.00");
const QStringList kIntestazione{kHeadingData,
                                QStringLiteral(
                                    "QUESTO FILE CONTIENE L'ELENCO DEI RECORD CHE NON E'STATO POSSIBILE  RECUPERARE, "),
                                QStringLiteral(
                                    "IN QUANTO NON RISPETTANO LE REGOLE PER L'INSERIMENTO DEFINITE NELLA PROCEDURA"),
                                QString()};

// The register's places keyed as the region's tables key them, as the
// fixture keys them: a municipality by its six-digit code (Torino,
// "001272", whose place code is L219), a foreign state by three digits
// (ALBANIA, "201", whose place code is Z100).
class ScambioDocentiTest : public StartupFixture {
protected:
    QByteArray bytes(const QString& nome) const {
        QFile f(kl::inProgramFolder(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void file(const QString& nome, const QStringList& righe) {
        kl::textfile::writeLines(kl::inProgramFolder(nome), righe);
    }
    QStringList log(const QString& nome) const { return kl::textfile::readLines(kl::inProgramFolder(nome)); }

    kl::ManualClock clock;
    kl::ScopedClock clockScope{clock};
};

// A teacher line of the exchange file, from a valid record with some
// fields replaced (1-based, after the type).
QString docente(std::initializer_list<std::pair<int, QString>> cambi = {}, const QString& codice = "RSSMRA80A01L219X") {
    QStringList f{"A",      codice, "ROSSI", "MARIO",    "01",    "01",  "1980",    "001272", "",        "", "M",
                  "001272", "",     "",      "VIA PO 1", "10100", "011", "1234567", "Laurea", "Docente", "", ""};
    for (const auto& [i, v] : cambi) f[i] = v;
    return RigaRecord(f);
}

TEST_F(ScambioDocentiTest, TheTeacherExportWritesTheHeaderAndEveryTeacherAsStored) {
    dossier.addLocal("DocentiAnagrafica")
        .set("CodFiscale", "BNCNNA80A41L219X")
        .set("Cognome", "BIANCHI")
        .set("Nome", "ANNA")
        .set("Sesso", "F")
        .set("DataNascGG", "01")
        .set("DataNascMM", "01")
        .set("DataNascAAAA", "1980")
        .set("ComuneNasc", "001272")
        .set("CittaEsteraNasc", "")
        .set("IndirRes", "VIA PIÙ 1")
        .set("PrefRes", "011")
        .set("TelRes", "0123456789")
        .set("EsperienzeProf1", "Docente");
    build();
    EsportaAnagraficheDocenti();
    const QByteArray atteso =
        "#Z#,#ANAGRAFICHE DOCENTI#,#A#,#417#\r\n"
        "#A#,#BNCNNA80A41L219X#,#BIANCHI#,#ANNA#,#01#,#01#,#1980#,#001272#,##,##,#F#,##,##,##,#VIA PI\xD9 1#,##,"
        "#011#,#0123456789#,##,#Docente#,##,##\r\n";
    EXPECT_EQ(bytes("AnagDocExt.txt"), atteso);
    // Fields: 22, the type included.
    CampiScambio campi;
    ASSERT_EQ(ScomponiRecordDocenti(campi, kl::textfile::readLines(kl::inProgramFolder("AnagDocExt.txt"))[1]),
              EsitoScomposizione::Ok);
    EXPECT_EQ(campi[21], "");
    EXPECT_EQ(campi[19], "Docente");
    EXPECT_EQ(campi[17], "0123456789");
}

TEST_F(ScambioDocentiTest, TheSplitOfALine) {
    CampiScambio campi;
    EXPECT_EQ(ScomponiRecordDocenti(campi, "#A#,#uno#,##,#tre#"), EsitoScomposizione::Ok);
    EXPECT_EQ((QStringList{campi[0], campi[1], campi[2], campi[3], campi[4]}),
              (QStringList{"A", "uno", "", "tre", ""}));
    EXPECT_EQ(ScomponiRecordDocenti(campi, "#A#,#uno#,#tre"), EsitoScomposizione::Overflow);
    EXPECT_EQ(ScomponiRecordDocenti(campi, "#A#,#" + QString(40000, 'x') + "#"), EsitoScomposizione::Overflow);
    QStringList molti{"A"};
    for (int i = 0; i < 51; ++i) molti << "x";
    EXPECT_EQ(ScomponiRecordDocenti(campi, RigaRecord(molti)), EsitoScomposizione::TroppiCampi);
    molti.removeLast();
    EXPECT_EQ(ScomponiRecordDocenti(campi, RigaRecord(molti)), EsitoScomposizione::Ok);
    EXPECT_EQ(campi[50], "x");
    // A line split afresh leaves nothing of the one before.
    EXPECT_EQ(ScomponiRecordDocenti(campi, "#Z#"), EsitoScomposizione::Ok);
    EXPECT_EQ(campi[1], "");
}

// A record refused by one of its fields: another teacher's.
QString rifiutato(std::initializer_list<std::pair<int, QString>> cambi) { return docente(cambi, "BNCNNA80A41L219X"); }

// One good record and one refused per family; the log lists each refusal
// with the line as read; the file read to its end becomes AnagDocExt.Rec.
TEST_F(ScambioDocentiTest, TheTeacherImportAddsTheGoodRecordsAndLogsTheOthers) {
    dossier.addLocal("DocentiAnagrafica").set("CodFiscale", "VRDLCU75C03L219Z").set("Cognome", "VERDI");
    build();
    const QString buono = docente();
    const QString duemila = docente({{1, "NRIPLA00H55L219K"},
                                     {2, "NERI"},
                                     {3, "PAOLA"},
                                     {6, "2000"},
                                     {10, "F"},
                                     {11, ""},
                                     {12, "201"},
                                     {16, ""},
                                     {17, ""}});
    // Born and living in Albania: her code computed with the state's place
    // code.
    const QString albanese = docente({{2, "HASANI"},
                                      {3, "ALDA"},
                                      {6, "1990"},
                                      {7, ""},
                                      {8, "201"},
                                      {9, "TIRANA"},
                                      {10, "F"},
                                      {11, ""},
                                      {12, "201"},
                                      {13, "DURAZZO"},
                                      {15, ""},
                                      {16, ""},
                                      {17, ""}},
                                     "HSNLDA90A41Z100V");
    const struct {
        QString riga;
        QString motivo;
    } rifiutati[] = {
        {rifiutato({{2, "Rossi"}}), "IL CAMPO COGNOME CONTIENE CARATTERI MINUSCOLI."},
        {rifiutato({{6, "1900"}}), "IL CAMPO ANNO DATA NASCITA E' ERRATO."},
        // Two digits for the day and the month, four for the year, each
        // refused with its own field's reason.
        {rifiutato({{4, "1,"}}), "IL CAMPO GIORNO DATA NASCITA E' ERRATO."},
        {rifiutato({{4, "1E"}, {10, "F"}}), "IL CAMPO GIORNO DATA NASCITA E' ERRATO."},
        {rifiutato({{5, "1."}}), "IL CAMPO MESE DATA NASCITA E' ERRATO."},
        {rifiutato({{5, "1E"}}), "IL CAMPO MESE DATA NASCITA E' ERRATO."},
        {rifiutato({{6, "2E03"}}), "IL CAMPO ANNO DATA NASCITA E' ERRATO."},
        {rifiutato({{7, "999999"}}), "Il CODICE COMUNE DI NASCITA NON ESISTE."},
        {rifiutato({{1, "VRDLCU75C03L219Z"}}), "ESISTE GIA' UN' ANAGRAFICA CON QUESTO CODICE FISCALE"},
        // A teacher this file has just added.
        {docente(), "ESISTE GIA' UN' ANAGRAFICA CON QUESTO CODICE FISCALE"},
        {rifiutato({{11, ""}, {12, ""}}),
         "IL CAMPO  STATO ESTERO RESIDENZA E' ERRATO OPPURE NON E' STATO INSERITO IL CODICE DEL COMUNE DI NASCITA."},
        {rifiutato({{16, "01234"}, {17, "0123456789012345"}}), "IL TELEFONO DI RESIDENZA E' TROPPO LUNGO."},
        {rifiutato({{9, "TIRANA2"}}), "IL CAMPO CITTA' ESTERA DI NASCITA CONTIENE CARATTERI NON VALIDI."},
        {rifiutato({{1, "rssmra80a01l219x"}}), "IL CODICE FISCALE NON E' CORRETTO."},
        {"", "TIPO RECORD NON PREVISTO"},
        {"#a#,#x#", "TIPO RECORD NON PREVISTO"},
        {rifiutato({{14, "VIA\tPO"}}), "I CARATTERI DI TABULAZIONE NON SONO AMMESSI."},
    };
    QStringList righe{RigaTestata("ANAGRAFICHE DOCENTI"), buono, duemila, albanese};
    QStringList attese = kIntestazione;
    for (const auto& r : rifiutati) {
        righe << r.riga;
        attese << r.motivo << r.riga << QString();
    }
    file("AnagDocExt.txt", righe);
    const EsitoImportazione esito = CaricaAnagDocTxt();
    EXPECT_EQ(esito.fine, FineImportazione::Completa);
    EXPECT_EQ(esito.importati, 3);
    EXPECT_EQ(esito.scartati, int(std::size(rifiutati)));
    EXPECT_EQ(log("AnagDocExt.LOG"), attese);
    EXPECT_FALSE(programFileExists("AnagDocExt.txt"));
    EXPECT_TRUE(programFileExists("AnagDocExt.Rec"));
    // Prefix and number joined, the prefix emptied; the computed code kept
    // with the mismatch flags.
    EXPECT_EQ(rows("SELECT CodFiscale, Cognome, DataNascAAAA, ComuneNasc, EsteroRes, PrefRes, TelRes, TitoloStudio, "
                   "EsperienzeProf1 FROM DocentiAnagrafica WHERE Cognome <> 'VERDI' ORDER BY Cognome"),
              (QStringList{"HSNLDA90A41Z100V|HASANI|1990||201|||Laurea|Docente",
                           "NRIPLA00H55L219K|NERI|2000|001272|201|||Laurea|Docente",
                           "RSSMRA80A01L219X|ROSSI|1980|001272||||Laurea|Docente"}
                   .replaceInStrings("ROSSI|1980|001272||||", "ROSSI|1980|001272|||0111234567|")));
    // The computed code kept, of 16 characters wherever the teacher was
    // born; the flags tell a code that is neither it nor one of its
    // omocodia variants.
    for (const QString& riga : rows("SELECT CodFiscale, CodFiscaleCalc, CodFiscaleErr, CodFiscaleForz FROM "
                                    "DocentiAnagrafica WHERE Cognome <> 'VERDI'")) {
        const QStringList c = riga.split('|');
        EXPECT_EQ(c[1].size(), 16) << qPrintable(riga);
        // None of these codes is an omocodia variant of another.
        EXPECT_EQ(c[2], c[0] == c[1] ? "False" : "True") << qPrintable(riga);
        EXPECT_EQ(c[3], c[2]) << qPrintable(riga);
    }
    EXPECT_EQ(rows("SELECT CodFiscaleCalc, CodFiscaleErr FROM DocentiAnagrafica WHERE Cognome = 'HASANI'"),
              QStringList{"HSNLDA90A41Z100V|False"});

    // The same file again: every teacher is already registered.
    file("AnagDocExt.txt", {RigaTestata("ANAGRAFICHE DOCENTI"), buono});
    const EsitoImportazione ancora = CaricaAnagDocTxt();
    EXPECT_EQ(ancora.importati, 0);
    EXPECT_EQ(log("AnagDocExt.LOG").mid(4, 1), QStringList{"ESISTE GIA' UN' ANAGRAFICA CON QUESTO CODICE FISCALE"});
}

// A record the database refuses is logged with the error's number and its
// description, in the users' language; the import goes on.
TEST_F(ScambioDocentiTest, ARecordTheDatabaseRefusesIsLoggedWithItsItalianDescription) {
    build();
    const struct {
        int numero;
        QString riga;
    } casi[] = {
        {13, "13 - Tipo non corrispondente"},
        {3163,
         "3163 - Il campo è troppo piccolo per accettare la quantità di dati che si è tentato di aggiungere. "
         "Provare a inserire o incollare una quantità inferiore di dati."},
    };
    for (const auto& caso : casi) {
        sql("DELETE FROM DocentiAnagrafica");
        file("AnagDocExt.txt", {RigaTestata("ANAGRAFICHE DOCENTI"), docente(), rifiutato({})});
        const kl::db::StatementFailure rifiuto(QStringLiteral("DocentiAnagrafica\" ("), 0, caso.numero);
        const EsitoImportazione esito = CaricaAnagDocTxt();
        EXPECT_TRUE(rifiuto.fired()) << caso.numero;
        EXPECT_EQ(esito.importati, 1) << caso.numero;
        EXPECT_EQ(log("AnagDocExt.LOG").mid(4, 2), (QStringList{caso.riga, docente()})) << caso.numero;
    }
}

TEST_F(ScambioDocentiTest, AHeaderOfAnotherOperatorOrARecordBeforeAnyHeaderStopsTheImport) {
    build();
    const struct {
        QStringList righe;
        FineImportazione fine;
        QString motivo;
        int importati;
    } casi[] = {
        {{"#Z#,#ANAGRAFICHE DOCENTI#,#A#,#0417#", docente()},
         FineImportazione::TestataRifiutata,
         "L'OPERATORE INDICATO NON E'FORMATTATO CORRETTAMENTE OPPURE NON CORRISPONDE A QUELLO GESTITO NELLA "
         "PROCEDURA RENDICONTI, NESSUN RECUPERO EFFETTUATO.",
         0},
        {{docente(), RigaTestata("ANAGRAFICHE DOCENTI")},
         FineImportazione::Fermata,
         "LA PRIMA RIGA DEL FILE DI TESTO DEVE CONTENERE I DATI DELL'OPERATORE.",
         0},
        // A last field without its closing "#": the stop undoes the teacher
        // accepted before it, as "nothing imported" tells.
        {{RigaTestata("ANAGRAFICHE DOCENTI"), docente(), docente({{21, "Tutor"}}, "BNCNNA80A41L219X").chopped(1)},
         FineImportazione::Fermata,
         "UNO O PIU' VALORI NUMERICI NON RIENTRANO NELL'INTERVALLO CORRETTO",
         0},
        // The same after a header of another operator further down.
        {{RigaTestata("ANAGRAFICHE DOCENTI"), docente(), "#Z#,#ANAGRAFICHE DOCENTI#,#B#,#417#"},
         FineImportazione::TestataRifiutata,
         "L'OPERATORE INDICATO NON E'FORMATTATO CORRETTAMENTE OPPURE NON CORRISPONDE A QUELLO GESTITO NELLA "
         "PROCEDURA RENDICONTI, NESSUN RECUPERO EFFETTUATO.",
         0},
    };
    for (const auto& caso : casi) {
        sql("DELETE FROM DocentiAnagrafica");
        file("AnagDocExt.txt", caso.righe);
        const EsitoImportazione esito = CaricaAnagDocTxt();
        EXPECT_EQ(esito.fine, caso.fine) << qPrintable(caso.motivo);
        EXPECT_EQ(esito.importati, caso.importati) << qPrintable(caso.motivo);
        EXPECT_EQ(log("AnagDocExt.LOG").mid(4, 1), QStringList{caso.motivo});
        // Stopped: the file stays to be imported again.
        EXPECT_TRUE(programFileExists("AnagDocExt.txt")) << qPrintable(caso.motivo);
        EXPECT_EQ(number("SELECT Count(*) FROM DocentiAnagrafica"), caso.importati) << qPrintable(caso.motivo);
    }
}

class ScambioDocentiCorsiTest : public ScambioDocentiTest {
protected:
    ScambioDocentiCorsiTest() {
        dossier.addLocal("DocentiAnagrafica").set("CodFiscale", "RSSMRA80A01L219X").set("Cognome", "ROSSI");
        dossier.addLocal("DocentiAnagrafica").set("CodFiscale", "BNCNNA80A41L219X").set("Cognome", "BIANCHI");
    }
};

// An assignment line of the course 1001 (the teacher, hours, euro cost,
// kind), with fields replaced.
QString assegnazione(std::initializer_list<std::pair<int, QString>> cambi = {}) {
    QStringList f{"A", "A", "417", "1", "2009", "0", "2009", "RSSMRA80A01L219X", "30", "12,5", "1"};
    for (const auto& [i, v] : cambi) f[i] = v;
    return RigaRecord(f);
}

TEST_F(ScambioDocentiCorsiTest, TheAssignmentExportWritesTheCourseKeyAndItalianNumbers) {
    dossier.addLocal("DocentiCorsi")
        .set("IdAttivita", kCorso)
        .set("CodFiscale", "RSSMRA80A01L219X")
        .set("OreDocenza", 30)
        .set("CostoOrario", 24203.0)
        .set("CostoOrarioEuro", 12.5)
        .set("TipoDocente", 2);
    dossier.addLocal("DocentiCorsi").set("IdAttivita", kCorsoAccorpato).set("CodFiscale", "BNCNNA80A41L219X");
    build();
    EsportaDocentiCorso();
    EXPECT_EQ(bytes("DocCorsiExt.txt"),
              QByteArray("#Z#,#DOCENTI SU CORSO#,#A#,#417#\r\n"
                         "#A#,#A#,#417#,#1#,#2009#,#0#,#2009#,#RSSMRA80A01L219X#,#30#,#12,5#,"
                         "#2#\r\n"
                         "#A#,#A#,#417#,#1#,#2009#,#1#,#2009#,#BNCNNA80A41L219X#,##,##,##\r\n"));
}

TEST_F(ScambioDocentiCorsiTest, TheAssignmentImportChecksTheCourseAndTheTeacherAndUpdatesInPlace) {
    dossier.addLocal("DocentiCorsi")
        .set("IdAttivita", kCorso)
        .set("CodFiscale", "BNCNNA80A41L219X")
        .set("OreDocenza", 5)
        .set("CostoOrarioEuro", 1.0)
        .set("TipoDocente", 1);
    build();
    const struct {
        QString riga;
        QString motivo;
    } rifiutati[] = {
        {assegnazione({{4, ""}}), "DOCENZA RELATIVA AD ATTIVITA' NON PRESENTE OPPURE CHIAVE INCOMPLETA"},
        {assegnazione({{3, "9"}}), "DOCENZA RELATIVA AD ATTIVITA' NON PRESENTE OPPURE CHIAVE INCOMPLETA"},
        {assegnazione({{7, "NRIPLA90H55L219K"}}),
         "NON ESISTE LA CORRSIPONDENTE SCHEDA ANAGRAFICA CON QUESTO CODICE FISCALE"},
        {assegnazione({{3, "2"}}), "DOCENZA RELATIVA AD INTERVENTO HANDICAP."},
        {assegnazione({{10, "7"}}), "TIPOLOGIA DOCENZA NON PREVISTA"},
        {assegnazione({{10, "abc"}}), "ERRORE NON PREVISTO"},
        {assegnazione({{8, ""}}), "ERRORE NON PREVISTO"},
        // Negative hours and costs, which the details window refuses.
        {assegnazione({{8, "-5"}}), "IL NUMERO DI ORE DI DOCENZA NON E' VALIDO."},
        {assegnazione({{9, "-3,5"}}), "IL COSTO ORARIO NON E' VALIDO."},
    };
    QStringList righe{RigaTestata("DOCENTI SU CORSO"), assegnazione(),
                      assegnazione({{7, "BNCNNA80A41L219X"}, {8, "12,5"}, {9, "0,5"}, {10, "2"}})};
    QStringList attese = kIntestazione;
    for (const auto& r : rifiutati) {
        righe << r.riga;
        attese << r.motivo << r.riga << QString();
    }
    file("DocCorsiExt.txt", righe);
    const EsitoImportazione esito = CaricaDocCorsiTxt();
    EXPECT_EQ(esito.fine, FineImportazione::Completa);
    EXPECT_EQ(esito.importati, 2);
    EXPECT_EQ(log("DocCorsiExt.LOG"), attese);
    EXPECT_TRUE(programFileExists("DocCorsiExt.Rec"));
    // The existing assignment updated in place: hours to the even whole
    // number, the lire cost 0.5 x 1936.27 = 968.135 to 968.
    EXPECT_EQ(rows("SELECT CodFiscale, OreDocenza, CostoOrario, CostoOrarioEuro, TipoDocente FROM DocentiCorsi "
                   "ORDER BY CodFiscale"),
              (QStringList{"BNCNNA80A41L219X|12|968|0,5|2", "RSSMRA80A01L219X|30|24203|12,5|1"}));

    // A kind out of range stops, and the stop undoes the assignment
    // changed before it: the stored rows are as before the import.
    const QStringList prima = rows("SELECT * FROM DocentiCorsi ORDER BY CodFiscale");
    file("DocCorsiExt.txt", {RigaTestata("DOCENTI SU CORSO"), assegnazione({{8, "40"}}),
                             assegnazione({{7, "BNCNNA80A41L219X"}, {10, "300"}})});
    const EsitoImportazione annullata = CaricaDocCorsiTxt();
    EXPECT_EQ(annullata.fine, FineImportazione::Fermata);
    EXPECT_EQ(annullata.importati, 0);
    EXPECT_EQ(rows("SELECT * FROM DocentiCorsi ORDER BY CodFiscale"), prima);

    // A transmitted final report refuses; a kind out of range stops.
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1001");
    file("DocCorsiExt.txt",
         {RigaTestata("DOCENTI SU CORSO"), assegnazione(), assegnazione({{10, "300"}}), assegnazione()});
    const EsitoImportazione fermata = CaricaDocCorsiTxt();
    EXPECT_EQ(fermata.fine, FineImportazione::Fermata);
    EXPECT_EQ(fermata.scartati, 2);
    const QStringList voci = log("DocCorsiExt.LOG");
    EXPECT_EQ(voci.value(4), "DOCENZA RELATIVA AD ATTIVITA' CON MOD. R1 TRASMESSO");
    EXPECT_EQ(voci.value(7), "UNO O PIU' VALORI NUMERICI NON RIENTRANO NELL'INTERVALLO CORRETTO");
    EXPECT_EQ(voci.size(), 10);
    EXPECT_TRUE(programFileExists("DocCorsiExt.txt"));
}

// A record whose write the database refuses is logged with the error's
// number and leaves nothing; the records after it are written, in either
// file.
TEST_F(ScambioDocentiTest, AWriteTheDatabaseRefusesLeavesNothingOfItsRecordAndTheImportGoesOn) {
    build();
    const QString secondo = docente({{2, "BIANCHI"}, {3, "ANNA"}, {10, "F"}}, "BNCNNA80A41L219X");
    file("AnagDocExt.txt", {RigaTestata("ANAGRAFICHE DOCENTI"), docente(), secondo});
    {
        kl::db::StatementFailure guasto("INSERT INTO");
        const EsitoImportazione esito = CaricaAnagDocTxt();
        EXPECT_TRUE(guasto.fired());
        EXPECT_EQ(esito.importati, 1);
        EXPECT_EQ(esito.scartati, 1);
    }
    const QStringList voci = log("AnagDocExt.LOG");
    EXPECT_TRUE(voci.value(4).startsWith("3035 - ")) << qPrintable(voci.value(4));
    EXPECT_EQ(voci.value(5), docente());
    EXPECT_EQ(rows("SELECT CodFiscale FROM DocentiAnagrafica"), QStringList{"BNCNNA80A41L219X"});

    file("DocCorsiExt.txt", {RigaTestata("DOCENTI SU CORSO"), assegnazione({{7, "BNCNNA80A41L219X"}}),
                             assegnazione({{5, "1"}, {7, "BNCNNA80A41L219X"}, {8, "7"}})});
    {
        kl::db::StatementFailure guasto("INSERT INTO");
        const EsitoImportazione esito = CaricaDocCorsiTxt();
        EXPECT_TRUE(guasto.fired());
        EXPECT_EQ(esito.importati, 1);
        EXPECT_EQ(esito.scartati, 1);
    }
    EXPECT_TRUE(log("DocCorsiExt.LOG").value(4).startsWith("3035 - "));
    EXPECT_EQ(rows("SELECT IdAttivita, CodFiscale, OreDocenza FROM DocentiCorsi"),
              QStringList{QString::number(kCorsoAccorpato) + "|BNCNNA80A41L219X|7"});
}

}  // namespace
