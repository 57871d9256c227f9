// The import log: its name beside the imported file, its header and entries
// as bytes, the texts of the error codes and its display.

#include "import/ImportLog.h"

#include "../core/QStringPrinting.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(ImportLogName, TheNameIsCutAtTheFirstPointOfTheFileNameOnly) {
    const QList<QPair<QString, QString>> casi = {
        {"/home/u/.local/dati/import.ds", "/home/u/.local/dati/import_ERRIMP.LOG"},
        {"/home/u/a.b/import.2009.ds", "/home/u/a.b/import_ERRIMP.LOG"},
        {"/home/u/dati/import", "/home/u/dati/import_ERRIMP.LOG"},
        {"C:\\dati\\import.ds", "C:\\dati\\import_ERRIMP.LOG"},
    };
    for (const auto& [file, log] : casi) EXPECT_EQ(FileLogImportazione(file), log) << file.toStdString();
}

TEST(ImportLogEntries, TheFirstEntryBringsTheHeaderAndEveryEntryKeepsItsBytes) {
    TempFolder folder;
    kl::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    kl::ScopedClock scope{clock};
    const QString log = folder.filePath("import_ERRIMP.LOG");
    ScriviNelLogImportazione(log, "/dati/import.ds", ComponiErroreRecordB("#12#,#2003#", 11));
    ScriviNelLogImportazione(log, "/dati/import.ds",
                             VoceErroreImportazione("Ctrl_Dati_In_Appoggio", kl::AppError(3021, "Nessun record")));
    EXPECT_EQ(folder.readBytes("import_ERRIMP.LOG"),
              QByteArray("ERRORI DI IMPORTAZIONE FILE: /dati/import.ds, 02/03/2026\r\n\r\n"
                         "RIGA: #B#,#12#,#2003#\r\n"
                         "Err. 11: RECORD GIA' PRESENTE NELLA BASE DATI, L'UTENTE HA DECISO DI NON SOVRASCRIVERE."
                         "\n\r\r\n\r\n"
                         "Ctrl_Dati_In_Appoggio - 3021 - Nessun record\r\nImpossibile continuare l'operazione.\r\n"));
}

TEST(ImportLogEntries, ALogInAMissingFolderIsAnError) {
    TempFolder folder;
    EXPECT_THROW(ScriviNelLogImportazione(folder.filePath("manca/x_ERRIMP.LOG"), "x.ds", "voce"), kl::AppError);
}

// A disk that fills part way through an entry: the entry is taken back
// whole (a log it would have created is not left behind), the import reads
// 61 "Disco pieno", and the log's closing still says it lacks that entry.
TEST(ImportLogEntries, AnEntryCutByAFullDiskIsTakenBackAndToldAsADiskFull) {
    struct Caso {
        const char* nome;
        bool logGiaScritto;
    };
    const Caso casi[] = {{"a log with an entry already", true}, {"a log the entry would create", false}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        TempFolder folder;
        const QString log = folder.filePath("import_ERRIMP.LOG");
        IniziaLogImportazione(log);
        if (caso.logGiaScritto)
            ScriviNelLogImportazione(log, "/dati/import.ds", ComponiErroreRecordB("#12#,#2003#", 11));
        const QByteArray prima = caso.logGiaScritto ? folder.readBytes("import_ERRIMP.LOG") : QByteArray();
        {
            // Room for a few more bytes only: the entry's first part reaches
            // the file, the rest is refused.
            kl::test::FileSizeLimit discoPieno(rlim_t(prima.size()) + 16);
            try {
                ScriviNelLogImportazione(log, "/dati/import.ds", QString(400, u'x'));
                ADD_FAILURE() << "an entry past the disk's room was told written";
            } catch (const kl::AppError& e) {
                EXPECT_EQ(e.number(), kl::err::DiskFull);
                EXPECT_EQ(e.description(), "Disco pieno");
            }
        }
        EXPECT_EQ(QFileInfo::exists(log), caso.logGiaScritto);
        if (caso.logGiaScritto) {
            EXPECT_EQ(folder.readBytes("import_ERRIMP.LOG"), prima);
        }
        const auto concluso = ConcludiLogImportazione(log);
        ASSERT_TRUE(concluso.has_value());
        EXPECT_EQ(concluso->number(), kl::err::DiskFull);
    }
}

struct CasoCodice {
    int codice;
    const char* testoB;
    const char* testoC;
};

TEST(ImportLogEntries, EachRecordTypeHasItsOwnTextsOfTheCodes) {
    const char* sconosciuto = "ERRORE SCONOSCIUTO.";
    const QList<CasoCodice> casi = {
        {0, sconosciuto, sconosciuto},
        {1,
         "E' POSSIBILE IMPORTARE DATI ESCLUSIVAMENTE PER ATTIVITA' CONTENUTE NELLE PRATICHE GIA' SCARICATE DA "
         "INTERNET.",
         "E' POSSIBILE IMPORTARE DATI ESCLUSIVAMENTE PER ATTIVITA' CONTENUTE NELLE PRATICHE GIA' SCARICATE DA "
         "INTERNET."},
        {2, "E' POSSIBILE GESTIRE ESCLUSIVAMENTE I QUADRIMESTRI NON INFERIORI AL 3° 2000, E LA CHIUSURA.",
         "E' POSSIBILE GESTIRE ESCLUSIVAMENTE QUADRIMESTRI non inferiori al 3-2000"},
        {10, sconosciuto, "CENTRO DI COSTO NON VALIDO."},
        {12, sconosciuto, "RECORD SENZA CORRISPONDENTE RECORD DI TIPO B."},
        {14, sconosciuto, "CENTRO DI COSTO NON APPROVATO IN ISTRUTTORIA."},
        {19, "ANOMALIA: CORSO ACCORPATO O INTERVENTO HANDICAP CONTROLLATO PRIMA DEL PRINCIPALE/PADRE!!!",
         "ANOMALIA: CORSO ACCORPATO O INTERVENTO HANDICAP CONTROLLATO PRIMA DEL PRINCIPALE/PADRE!!!"},
        {20, sconosciuto, "IL VALORE ATTESO SUPERA QUELLO INDICATO IN ISTRUTTORIA SULLO STESSO CENTRO DI COSTO"},
        {21, sconosciuto,
         "LA SOMMA DEI V.A. ALL'INTERNO DEI CENTRI DI COSTO CHE CONCORRONO AL CALCOLO DEL TOTALE ISTRUTTORIA, NON DEVE "
         "SUPERARE IL TOTALE ALLIEVI FREQUENTANTI NEL QUADRIMESTRE"},
        {22, sconosciuto,
         "I SINGOLI V.A. ALL'INTERNO DEI CENTRI DI COSTO CHE NON CONCORRONO AL CALCOLO DEL TOTALE ISTRUTTORIA, NON "
         "DEVONO SUPERARE IL TOTALE ALLIEVI FREQUENTANTI NEL QUADRIMESTRE"},
        {23, sconosciuto, "LE ORE INDICATE SULLA SPESA 11.3 NON POSSONO SUPERARE IL TOTALE ORE IN ISTRUTTORIA"},
        {24, "L'ATTIVITA' FORMATIVA RISULTA GIA' RENDICONTATA IN MODO DEFINITIVO.",
         "L'ATTIVITA' FORMATIVA RISULTA GIA' RENDICONTATA IN MODO DEFINITIVO"},
        {25, sconosciuto, sconosciuto},
        {100, "l'IMPORTAZIONE DI PRATICHE CON GESTIONE COMMITTENTI NON E' ANCORA GESTITA.",
         "l'IMPORTAZIONE DI PRATICHE CON GESTIONE COMMITTENTI NON E' ANCORA GESTITA."},
    };
    for (const CasoCodice& caso : casi) {
        EXPECT_EQ(TestoErroreRecordB(caso.codice), QString::fromUtf8(caso.testoB)) << caso.codice;
        EXPECT_EQ(TestoErroreRecordC(caso.codice), QString::fromUtf8(caso.testoC)) << caso.codice;
    }
    EXPECT_EQ(ComponiErroreRecordC("#1#", 12),
              "RIGA: #C#,#1#\r\nErr. 12: RECORD SENZA CORRISPONDENTE RECORD DI TIPO "
              "B.\n\r\r\n");
}

TEST(ImportLogDisplay, TheLogIsShownAndAMissingOneIsToldWithItsPath) {
    TempFolder folder;
    ScriptedDialogs dialogs;
    const QString log = folder.writeBytes("import_ERRIMP.LOG", "ERRORI DI IMPORTAZIONE FILE: x\r\n");
    dialogs.expectText("import_ERRIMP.LOG");
    VisLog(log);
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_TRUE(dialogs.shown().back().text.startsWith("ERRORI DI IMPORTAZIONE FILE: x"));

    const QString manca = folder.filePath("manca_ERRIMP.LOG");
    dialogs.expectMessageContaining("VisLog - 53 - ").withTitle("DICHIARAZIONE DI SPESA").withIcon(kl::Icon::Critical);
    VisLog(manca);
    EXPECT_TRUE(dialogs.shown().back().text.contains(
        "Impossibile visualizzare il file di log.\r\n\r\nSarà possibile visualizzarlo in un secondo tempo entrando "
        "in Gestione Risorse, cliccando con il tasto destro del mouse sul file " +
        manca + ", selezionando Apri con... e NotePad dall'elenco che comparirà a video."));
}

}  // namespace
