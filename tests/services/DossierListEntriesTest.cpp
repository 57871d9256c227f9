#include "core/Globals.h"
#include "services/DossierListEntries.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(LeggiListaPraticheTest, EntriesAreReadBackByPosition) {
    const ListaPratiche lista = LeggiListaPratiche(
        "#60#,#2009#,#2009/1234#\r\n"
        "EOF\r\n"
        "\r\n"
        "#5#,#2008#,#2008/77 bis#,#altro#,#campo#\r\n"
        "EOF\r\n");
    ASSERT_EQ(lista.voci, (QStringList{"60 - 2009 - 2009/1234", " 5 - 2008 - 2008/77 bis"}));
    EXPECT_TRUE(lista.righeRifiutate.isEmpty());
    const PraticaDellaVoce una = LeggiVocePratica(lista.voci[1]);
    EXPECT_EQ(una.codDiret, " 5");
    EXPECT_EQ(una.annGest, "2008");
    EXPECT_EQ(una.numPratica, "2008/77 bis");
    const PraticaDellaVoce due = LeggiVocePratica(lista.voci[0]);
    EXPECT_EQ(due.codDiret + "|" + due.annGest + "|" + due.numPratica, "60|2009|2009/1234");
}

TEST(LeggiListaPraticheTest, LinesThatWouldBreakThePositionsAreRefused) {
    const QStringList rifiutate{
        "#160#,#2009#,#2009/1#",  // directive of three characters
        "#60#,#09#,#2009/1#",     // year of two
        "#60#,#20091#,#2009/1#",  // year of five
        "##,#2009#,#2009/1#",     // no directive
        "#60#,#2009#,##",         // no dossier number
        "#60#,#2009#",            // no dossier at all
        "60,2009,2009/1",         // not a record line
        "#60#,#2009#,#2009/1",    // last field not closed
        "#60#,#20#09#,#2009/1#",  // a "#" inside a field
        " #60#,#2009#,#2009/1#",  // a blank in front
    };
    QString risposta = "#60#,#2009#,#2009/0001#\r\n";
    for (const QString& r : rifiutate) risposta += r + "\r\n";
    QString troppi = "#60#,#2009#,#2009/2#";
    for (int i = 0; i < 49; ++i) troppi += ",#x#";
    risposta += troppi + "\r\n";
    const ListaPratiche lista = LeggiListaPratiche(risposta);
    EXPECT_EQ(lista.voci, QStringList{"60 - 2009 - 2009/0001"});
    EXPECT_EQ(lista.righeRifiutate, rifiutate + QStringList{troppi});
}

TEST(LeggiListaPraticheTest, AnEmptyReplyGivesAnEmptyList) {
    for (const char* risposta : {"", "EOF", "\r\n\r\nEOF\r\n\r\n"}) {
        const ListaPratiche lista = LeggiListaPratiche(risposta);
        EXPECT_TRUE(lista.voci.isEmpty()) << risposta;
        EXPECT_TRUE(lista.righeRifiutate.isEmpty()) << risposta;
    }
}

TEST(LeggiListaPraticheTest, RefusedLinesAreShown) {
    ScriptedDialogs dialogs;
    dialogs
        .expectMessage(
            "Le seguenti righe dell'elenco pratiche ricevuto dal server non sono leggibili e non sono "
            "state elencate:\r\n#160#,#2009#,#1#\r\n#6#,#09#,#2#\r\n"
            "Contattare il servizio di assistenza VMT riportando questo messaggio.")
        .withTitle("Elenco pratiche")
        .withIcon(kl::Icon::Exclamation);
    AvvisaRigheListaRifiutate({"#160#,#2009#,#1#", "#6#,#09#,#2#"});
    AvvisaRigheListaRifiutate({});
    dialogs.verify();
}

}  // namespace
