// The project-code list of a dossier and its printout.

#include "../startup/StartupFixture.h"

#include "checklists/CupCodeList.h"
#include "core/Globals.h"
#include "platform/db/Database.h"

#include "platform/base/AppError.h"

#include <QDir>
#include <QFile>

namespace {

class CupCodeListTest : public StartupFixture {
protected:
    void SetUp() override {
        build();
        // 1001 has its code and operation; 1002 neither; 1003 a logical key
        // longer than 20 characters and an operation without a row.
        g_dbKL5500->execute("UPDATE Corsi SET CodiceCUP = 'J12F09000000001', IdOperazione = 77 WHERE IdAttivita = 1001",
                            kl::FailOnError);
        g_dbKL5500->execute("UPDATE Corsi SET ProgrAttivita = '12345678901', IdOperazione = 78 WHERE IdAttivita = 1003",
                            kl::FailOnError);
        g_dbKL5500->execute(
            "INSERT INTO OperazioneNumCheckList (IdOperazione, Periodo, NumCheckList, AssePor4, "
            "IdConvenzione, Denominazione, PeriodoAttuazIni, PeriodoAttuazFine, ImportoApprovato) "
            "VALUES (77, 'R', 5, 'A', 9, 'Formazione ristorazione', 'a', 'b', 1)",
            kl::FailOnError);
    }
};

TEST_F(CupCodeListTest, TheEntriesKeepTheirSeparatorsAndAlignTheKeys) {
    QStringList lista, stampa;
    for (const RigaCodiceCup& r : RigheCodiciCup("2009/1234")) {
        lista << VoceListaCup(r);
        stampa << VoceStampaCup(r);
    }
    lista.sort();
    EXPECT_EQ(lista, (QStringList{
                         "   1001 - C - [        1-2009-0-2009 ] [           D.3.1 ] - J12F09000000001  -  (77 - "
                         "Formazione ristorazione)",
                         "   1002 - C - [        1-2009-1-2009 ] [           D.3.1 ] -   -  ( - )",
                         "   1003 - I - [ 12345678901-2009-0-2009 ] [           D.3.1 ] -   -  (78 - )",
                     }));
    EXPECT_TRUE(stampa.contains("   1002 - C - [        1-2009-1-2009 ] [           D.3.1 ] -   -  (  -  ) \r\n\r\n"));
    // Another dossier's number, a quote in it included, finds nothing.
    EXPECT_TRUE(RigheCodiciCup("2009/1234' OR 'a'='a").isEmpty());
}

TEST_F(CupCodeListTest, ThePrintoutIsWrittenWholeUnderTheDossierNumberWithDashes) {
    g_DenominazioneOperatore = "Ente San Giorgio";
    const QString percorso = PercorsoStampaCodiciCup("2009/1234");
    EXPECT_EQ(percorso, folder.path() + "/CodiciCupPratica2009-1234.txt");
    const QString voce = QString::fromUtf8("   1001 - C - [ x ] [ y ] - CUPè  -  ( 77 - N ) \r\n\r\n");
    ScriviStampaCodiciCup(percorso, TestoStampaCodiciCup("2009/1234", "60", "2009", voce));
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\r\n\r\n"
                                         "C.U.P. Codice Unico di Progetto\r\n"
                                         "\r\n\r\n"
                                         "Operatore:\r\n"
                                         "A-417 Ente San Giorgio\r\n"
                                         "\r\n\r\n"
                                         "Numero Pratica:\r\n"
                                         "2009/1234\r\n"
                                         "\r\n\r\n"
                                         "Direttiva:\r\n"
                                         "60-2009\r\n"
                                         "\r\n\r\n"
                                         "\r\n\r\n"
                                         "  Attivit\xE0-Tipo [      Chiave logica   ] [     Azione      ] -   "
                                         "CodiceCUP      -  (IdOperazione - den.Operazione)\r\n"
                                         "\r\n\r\n"
                                         "   1001 - C - [ x ] [ y ] - CUP\xE8  -  ( 77 - N ) \r\n\r\n\r\n"));
    file.close();
    // A file that cannot be written leaves the earlier printout whole.
    const QString cartella = folder.path() + "/CodiciCupPratica2009-9999.txt";
    QDir().mkpath(cartella);
    EXPECT_THROW(ScriviStampaCodiciCup(cartella, "x"), kl::AppError);
    EXPECT_FALSE(folder.exists("CodiciCupPratica2009-9999.txt.tmp"));
}

}  // namespace
