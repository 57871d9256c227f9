#include "../startup/StartupFixture.h"

#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/db/Database.h"
#include "registers/ImportaDocentiEsterni.h"
#include "schema/DatabaseCreator.h"
#include "schema/SchemaDefs.h"

namespace {

// The earlier procedure's database, made by this program's database layer
// with the teacher table of the installed structure.
class ImportaDocentiEsterniTest : public StartupFixture {
protected:
    // `cognome`, when given, is the length the earlier procedure keeps of
    // a surname.
    QString sorgente(const QStringList& righe, const QString& tabella = "DocentiAnagrafica", int cognome = 0) {
        const QString percorso = kl::inProgramFolder("Koral55_2.mdb");
        QFile::remove(percorso);
        auto db = kl::Database::create(percorso);
        kl::schema::TableDef def = *kl::schema::installedDatabase().table("DocentiAnagrafica");
        def.name = tabella;
        for (kl::schema::FieldDef& campo : def.fields)
            if (cognome > 0 && campo.name == QLatin1String("Cognome")) campo.size = cognome;
        // The earlier procedure keys nothing: a tax code may come twice.
        def.indexes.clear();
        kl::schema::appendTableThenIndexes(*db, def);
        for (const QString& valori : righe)
            db->execute("INSERT INTO [" + tabella +
                            "] (CodFiscale, CodFiscaleCalc, CodFiscaleErr, Cognome, Nome, Sesso, PrefRes, TelRes, "
                            "TitoloStudio) VALUES (" +
                            valori + ")",
                        kl::FailOnError);
        return percorso;
    }
    QStringList locali() {
        return rows(
            "SELECT CodFiscale, CodFiscaleCalc, CodFiscaleErr, Cognome, Nome, PrefRes, TelRes, TitoloStudio "
            "FROM DocentiAnagrafica ORDER BY CodFiscale");
    }
};

TEST_F(ImportaDocentiEsterniTest, AddsNewTeachersAndOverwritesPresentOnesOnlyWhenAsked) {
    dossier.addLocal("DocentiAnagrafica")
        .set("CodFiscale", "BNCNNA80A41L219X")
        .set("Cognome", "BIANCHI")
        .set("Nome", "ANNA")
        .set("TitoloStudio", "Diploma")
        .set("PrefRes", "011");
    build();
    const QString percorso = sorgente({
        "'RSSMRA80A01L219X', 'RSSMRA80A01L219X', False, 'ROSSI', 'MARIO', 'M', '011', '1234567', 'Laurea'",
        "'bncnna80a41l219x', Null, True, 'BIANCHI', 'ANNA MARIA', 'F', Null, '7654321', Null",
        "'VRDLCU75C03L219Z', Null, False, 'VERDI', 'LUCA', 'M', Null, Null, 'Master'",
        "'RSSMRA80A01L219X', Null, False, 'ROSSI', 'MARIO BIS', 'M', Null, Null, Null",
    });
    QList<int> avanzamento;
    const EsitoImportazioneDocenti primo =
        ImportaDocentiEsterni(percorso, false, [&](int fatte, int totale) { avanzamento << fatte * 10 + totale; });
    EXPECT_FALSE(primo.nessunDocente);
    // The tax code matches whatever its letter case; the second ROSSI finds
    // the first.
    EXPECT_EQ(primo.conteggi.importati, 2);
    EXPECT_EQ(primo.conteggi.sovrascritti, 0);
    EXPECT_EQ(primo.conteggi.scartati, 2);
    EXPECT_EQ(avanzamento, (QList<int>{14, 24, 34, 44}));
    EXPECT_EQ(locali(), (QStringList{"BNCNNA80A41L219X|<null>|False|BIANCHI|ANNA|011|<null>|Diploma",
                                     "RSSMRA80A01L219X|RSSMRA80A01L219X|False|ROSSI|MARIO||0111234567|Laurea",
                                     "VRDLCU75C03L219Z|<null>|False|VERDI|LUCA||<null>|Master"}));
    EXPECT_EQ(MessaggioImportazioneDocenti(percorso, primo.conteggi),
              "L'importazione dei docenti dal DataBase : " + percorso +
                  " è avvenuta con successo!\n\r\r\r- docenti importati:             2\n\r\r- docenti sovrascritti:  "
                  "        0\n\r\r- docenti scartati:              2");

    // Overwriting: every mapped column replaced, Null included; the code
    // kept as stored.
    const EsitoImportazioneDocenti secondo = ImportaDocentiEsterni(percorso, true);
    EXPECT_EQ(secondo.conteggi.importati, 0);
    EXPECT_EQ(secondo.conteggi.sovrascritti, 4);
    EXPECT_EQ(secondo.conteggi.scartati, 0);
    EXPECT_EQ(locali(), (QStringList{"BNCNNA80A41L219X|<null>|True|BIANCHI|ANNA MARIA||7654321|<null>",
                                     "RSSMRA80A01L219X|<null>|False|ROSSI|MARIO BIS||<null>|<null>",
                                     "VRDLCU75C03L219Z|<null>|False|VERDI|LUCA||<null>|Master"}));
}

// A surname longer than the register keeps: the local table refuses that
// row, the import ends with the table's error, and neither the teachers
// added before it nor the one overwritten stay.
TEST_F(ImportaDocentiEsterniTest, ARowTheLocalTableRefusesLeavesTheRegisterAsItWas) {
    dossier.addLocal("DocentiAnagrafica")
        .set("CodFiscale", "BNCNNA80A41L219X")
        .set("Cognome", "BIANCHI")
        .set("Nome", "ANNA");
    build();
    const QStringList prima = locali();
    const QString percorso =
        sorgente({"'RSSMRA80A01L219X', Null, False, 'ROSSI', 'MARIO', 'M', '011', '1234567', 'Laurea'",
                  "'BNCNNA80A41L219X', Null, True, 'BIANCHI', 'ANNA MARIA', 'F', Null, Null, Null",
                  "'VRDLCU75C03L219Z', Null, False, '" + QString(31, 'V') + "', 'LUCA', 'M', Null, Null, Null",
                  "'NRIPLA90H55L219K', Null, False, 'NERI', 'PAOLA', 'F', Null, Null, Null"},
                 "DocentiAnagrafica", 60);
    for (const bool sovrascrivi : {false, true}) {
        EXPECT_EQ(errorNumberOf([&] { ImportaDocentiEsterni(percorso, sovrascrivi); }), 3163) << sovrascrivi;
        EXPECT_EQ(locali(), prima) << sovrascrivi;
    }
}

TEST_F(ImportaDocentiEsterniTest, ASourceWithoutTeachersOrThatCannotBeReadWritesNothing) {
    build();
    EXPECT_TRUE(ImportaDocentiEsterni(sorgente({}), false).nessunDocente);
    // The table's name must match in letter case.
    EXPECT_TRUE(
        ImportaDocentiEsterni(sorgente({"'RSSMRA80A01L219X', Null, False, 'ROSSI', 'MARIO', 'M', Null, Null, Null"},
                                       "docentianagrafica"),
                              false)
            .nessunDocente);
    EXPECT_EQ(number("SELECT Count(*) FROM DocentiAnagrafica"), 0);

    const QString testo = kl::inProgramFolder("Koral55_2.mdb");
    QFile::remove(testo);
    kl::textfile::writeAll(testo, "non un database");
    try {
        ImportaDocentiEsterni(testo, false);
        ADD_FAILURE() << "a text file was read as a database";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 3343);
    }
    // The original engine's header without a reader for it.
    QFile::remove(testo);
    kl::textfile::writeAll(testo, QString(QChar(0)) + QString(3, QChar(1)) + "Standard Jet DB" + QString(20, ' '));
    EXPECT_THROW(ImportaDocentiEsterni(testo, false), kl::AppError);
    EXPECT_THROW(ImportaDocentiEsterni(kl::inProgramFolder("manca.mdb"), false), kl::AppError);
    EXPECT_EQ(number("SELECT Count(*) FROM DocentiAnagrafica"), 0);
}

}  // namespace
