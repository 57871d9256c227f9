#include "startchecks/CompanyTraineeCounts.h"

#include "StartupFixture.h"
#include "core/Globals.h"
#include "platform/base/Clock.h"

#include <QDir>

namespace {

const QString kFileDPS = QStringLiteral("ElencoDPSanomaleAziende.txt");
const QString kIntestazione = QStringLiteral(
    "NumeroPratica -  Direttiva  - AnnoGestione - IdAttivita - AnnoSolare - Quadrimestre - DenominazioneAzienda, "
    "GruppoOperatore - CodOperatore - Codice -  NumAllieviIstruttoria - NumAllieviDichiarati.");

// Directive 60-2009 self-certified; company 7 approved with 5 trainees on
// 1001, company 8 (sub-code 2) with 3 on 1001, company 7 with 4 on 1002.
class CompanyTraineeCountsTest : public StartupFixture {
protected:
    CompanyTraineeCountsTest() : orologio(QDateTime(QDate(2026, 3, 2), QTime(14, 5, 33))), inUso(orologio) {}
    void SetUp() override {
        build();
        sql("UPDATE Direttiva SET Autocertificato = 'S'");
        sql("UPDATE Corsi SET RendicontoTrasmesso = False");
        approvata(1001, 7, 0, "Rossi Srl", 5);
        approvata(1001, 8, 2, "Bianchi Spa", 3);
        approvata(1002, 7, 0, "Rossi Srl", 4);
    }
    void approvata(int id, int codice, int sub, const QString& nome, int allievi, int stato = 18) {
        sql(QStringLiteral("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, "
                           "AzGruppoOperatore, AzCodOperatore, AzCompSubCodice, AzCompDenominazione, NumAllievi, "
                           "StatoAvanzamento) VALUES (%1, '2009/1234', '2009', '10.0.0.1', %2, 'A', 417, %3, '%4', "
                           "%5, %6)")
                .arg(id)
                .arg(codice)
                .arg(sub)
                .arg(nome)
                .arg(allievi)
                .arg(stato));
    }
    void dichiarata(int id, int codice, int sub, int quadrimestre, int allievi, const QString& ip = "10.0.0.1") {
        sql(QStringLiteral("INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, "
                           "AzCodice, AzCompSubCodice, NumAllievi) VALUES (%1, '2009', %2, '%3', %4, %5, %6)")
                .arg(id)
                .arg(quadrimestre)
                .arg(ip)
                .arg(codice)
                .arg(sub)
                .arg(allievi));
    }

    kl::ManualClock orologio;
    kl::ScopedClock inUso;
};

TEST_F(CompanyTraineeCountsTest, DeclarationsThatJustMissAreNotReported) {
    dichiarata(1001, 7, 0, 99, 5);              // as many as approved
    dichiarata(1001, 7, 0, 1, 9);               // a periodic declaration
    dichiarata(1001, 8, 0, 99, 9);              // no approved company with that sub-code
    dichiarata(1002, 7, 0, 99, 9, "10.0.0.2");  // nor with that address
    IndividuaDichiarazioniAziendeAnomale();
    EXPECT_FALSE(programFileExists(kFileDPS));
    sql("UPDATE AziendeCorsiDichiarazioni SET NumAllievi = 9 WHERE Quadrimestre = 99 AND AzCodice = 7 AND "
        "IdAttivita = 1001");
    for (const char* caso :
         {"UPDATE Direttiva SET Autocertificato = 'N'", "UPDATE Corsi SET RendicontoTrasmesso = True",
          "UPDATE AziendeCorsi SET StatoAvanzamento = 40"}) {
        sql(caso);
        IndividuaDichiarazioniAziendeAnomale();
        EXPECT_TRUE(dialogs.shown().empty()) << caso;
        sql("UPDATE Direttiva SET Autocertificato = 'S'");
        sql("UPDATE Corsi SET RendicontoTrasmesso = False");
        sql("UPDATE AziendeCorsi SET StatoAvanzamento = 18");
    }
    EXPECT_FALSE(programFileExists(kFileDPS));
}

TEST_F(CompanyTraineeCountsTest, AnomaliesAreShownAndSaved) {
    dichiarata(1002, 7, 0, 99, 6);
    dichiarata(1001, 8, 2, 99, 4);
    dichiarata(1001, 7, 0, 99, 6);
    const QStringList righe{"2009/1234 - 60 - 2009 - 1001 - 2009 - 99 - Rossi Srl - A - 417 - 0 - 5 - 6",
                            "2009/1234 - 60 - 2009 - 1001 - 2009 - 99 - Bianchi Spa - A - 417 - 2 - 3 - 4",
                            "2009/1234 - 60 - 2009 - 1002 - 2009 - 99 - Rossi Srl - A - 417 - 0 - 4 - 6"};
    dialogs
        .expectMessage(
            "A causa di un controllo incompleto è stato possibile inserire nelle dichiarazioni di spesa "
            "un numero di allievi sulle singole aziende  \r\nsuperiore a quello previsto in istruttoria.\r\n"
            "Correggere la situazione laddove possibile.\r\n\r\nL'elenco delle dichiarzioni anomale è il "
            "seguente: \r\n" +
            kIntestazione + "\r\n" + righe.join("\r\n") + "\r\n")
        .withTitle("Verifica Dati Aziende Dichiarazioni di Spesa.")
        .withIcon(kl::Icon::Information);
    dialogs.expectMessage("L'elenco è stato salvato all'interno del file\r\n" + g_PathApp + kFileDPS)
        .withTitle("Salvataggio elenco anomalie DPS")
        .withIcon(kl::Icon::Information);
    IndividuaDichiarazioniAziendeAnomale();
    EXPECT_EQ(programFile(kFileDPS),
              "02/03/2026 14.05.33\r\n\r\n" + kIntestazione + "\r\n" + righe.join("\r\n") + "\r\n\r\n");
}

TEST_F(CompanyTraineeCountsTest, AListThatCannotBeWrittenReachesTheCaller) {
    dichiarata(1001, 7, 0, 99, 6);
    ASSERT_TRUE(QDir(g_PathApp).mkdir(kFileDPS));
    dialogs.expectMessageContaining("A causa di un controllo incompleto");
    EXPECT_ANY_THROW(IndividuaDichiarazioniAziendeAnomale());
}

}  // namespace
