#include "rendiconto/auditor/AuditorRequestRecords.h"
#include "rendiconto/auditor/QueryWord.h"

#include "core/DossierFixture.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"

#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "support/fixtures/DatabaseListing.h"
#include "support/fixtures/OtherWorkstation.h"

namespace {

TEST(NormalizzaParolaASCII, AccentedLettersArePlainQueryCharactersStayTheRestIsDropped) {
    const std::pair<const char*, const char*> casi[] = {
        {"", ""},
        {"Perché", "Perche"},
        {"dell'Àncora", "dellAncora"},
        {"CAFÏ", "CAF"},
        {"mario_rossi@posta-ente.it", "mariorossi@posta-ente.it"},
        {"a&b=c?d+e%f#g<h>(i)[j] k\"l\tm", "abcdefghijklm"},
        {",-./0123456789:;", ",-./0123456789:;"},
        {"ŠšŽžŸÝýÿ", "SsZzYYyy"},
        {"ÀÁÂÃÄÅÇçÆÈÉÊËÒÓÔÕÖØÙÚÛÜÐÑñ", "AAAAAACcEEEEEOOOOOOUUUUDNn"},
        {"àáâãäåßæèéêëìíîòóôõöøùúûüµþð", "aaaaaabeeeeeiiioooooouuuuupo"},
        {"ÌÍÎÏï×÷€¿", ""},
        {"Łódź ✓", "od"},  // outside the code page
    };
    for (const auto& [parola, attesa] : casi)
        EXPECT_EQ(NormalizzaParolaASCII(QString::fromUtf8(parola)), QString::fromUtf8(attesa)) << parola;
}

// The fixture dossier with its final report: quote shares of the dossier's
// courses in the receipts database, and one of another dossier's course.
class AuditorRequestRecords : public DossierFixture {
protected:
    AuditorRequestRecords() {
        dossier = kl::test::FixtureDossier::sample();
        dossier.addActivity({.idAttivita = 5001, .denCorso = QStringLiteral("Altra pratica")})
            .receipts.set("NumPratica", "2009/9999");
        dossier.addQuoteShare(kl::test::fixture::kGiustifTutor, kl::test::fixture::kAnnualitaNormale, 5001, "b", 1, 10,
                              100);
    }
    QStringList quote() {
        return kl::test::rowLines(*g_cnVX7310,
                                  "SELECT IdAttivita, ConsuntivoStampato, RevisoreRichiesto FROM "
                                  "GiustifCorsi ORDER BY IdAttivita, ProgrGiustificativo");
    }
    QString rendiconto() {
        return kl::test::
            rowLines(*g_dbKL5500,
                     "SELECT ConsuntivoStampato, Format(DataRichiestaRevisore, 'dd/mm/yyyy') FROM Rendiconti")
                .join(" / ");
    }
};

TEST_F(AuditorRequestRecords, TheRequestDateIsWrittenDayFirstWhateverTheLiteral) {
    build();
    RegistraDataRichiestaRevisore(QDate(2010, 3, 4));
    EXPECT_EQ(rendiconto(), "<Null>\t'04/03/2010'");
}

TEST_F(AuditorRequestRecords, TheDefinitivePrintIsRecordedInBothDatabases) {
    build();
    g_ConsuntivoStampato = false;
    RegistraConsuntivoStampato();
    EXPECT_TRUE(g_ConsuntivoStampato);
    EXPECT_EQ(rendiconto(), "'S'\t<Null>");
    // The other dossier's quote share keeps its marks.
    ApriConnessioneVX7310("MULTIUTENZA");
    EXPECT_EQ(quote().join(" / "),
              "1001\t'S'\t'S' / 1001\t'S'\t'S' / 1001\t'S'\t'S' / 1001\t'S'\t'S' / "
              "1002\t'S'\t'S' / 5001\t'N'\t'N'");
}

TEST_F(AuditorRequestRecords, AFailureOnTheReceiptsDatabaseLeavesBothAsTheyWere) {
    build();
    const QString prima = rendiconto();
    g_ConsuntivoStampato = true;
    for (int caso = 0; caso < 2; ++caso) {
        dialogs
            .expectMessage(
                QString::fromUtf8("Si è verificato un errore in fase di registrazione dell'avvenuta stampa su VX7310."))
            .withTitle("Errore aggiornamento VX7310")
            .withIcon(kl::Icon::Critical);
        if (caso == 0) {
            kl::db::StatementFailure guasto("RevisoreRichiesto");
            RegistraConsuntivoStampato();
            EXPECT_TRUE(guasto.fired());
        } else {
            // Another user holds the receipts database.
            const QString percorso = g_PathMdbVX7310;
            ChiudiConnessioneVX7310();
            kl::test::OtherWorkstation altro(percorso, program.receiptsPassword());
            RegistraConsuntivoStampato();
        }
        dialogs.verify();
        EXPECT_FALSE(g_ConsuntivoStampato) << caso;
        EXPECT_EQ(rendiconto(), prima) << caso;
        ApriConnessioneVX7310("MULTIUTENZA");
        EXPECT_EQ(quote().join(" / "),
                  "1001\t'N'\t'N' / 1001\t'N'\t'N' / 1001\t'N'\t'N' / 1001\t'N'\t'N' / "
                  "1002\t'N'\t'N' / 5001\t'N'\t'N'")
            << caso;
    }
}

}  // namespace
