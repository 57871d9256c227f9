// The download of an operation's check items and their loading.

#include "CheckListServiceFixture.h"

#include "checklists/CheckItems.h"
#include "core/Globals.h"
#include "core/ReplyFieldRefusal.h"
#include "services/BothDatabasesPicture.h"
#include "platform/db/Database.h"

namespace {

using kl::test::ContainerFile;
using kl::test::ScriptedReply;

const QString kVoci = QStringLiteral("SCARICO_ITEM_CHECK_LIST");

// An item line: creation date, kind, item code, position, description,
// index (code, id, description), indicator (code, id, description),
// blocking flag, place, three fields not read.
QByteArray voce(const QByteArray& data, const QByteArray& item, const QByteArray& posizione = "1",
                const QByteArray& descrizione = "Verifica del registro") {
    return "#" + data + "#,#CRE#,#" + item + "#,#" + posizione + "#,#" + descrizione +
           "#,#C#,#1#,##,#C1#,#2#,#Indicatore#,#S#,#L#,#x#,#77#,#999#";
}

class CheckItemsTest : public CheckListServiceFixture {
protected:
    void SetUp() override {
        g_dbKL5500->execute(
            "INSERT INTO OperazioneNumCheckList (IdOperazione, Periodo, NumCheckList, AssePor4, "
            "IdConvenzione, Denominazione, PeriodoAttuazIni, PeriodoAttuazFine, ImportoApprovato) "
            "VALUES (77, 'R', 555, 'A', 9, 'Operazione', 'a', 'b', 1)",
            kl::FailOnError);
    }
    void fileVoci(const QList<QByteArray>& righe, QList<ContainerFile> altri = {}) {
        altri.prepend(ContainerFile{"ListaCheck.txt", righe});
        risposta(kVoci, ScriptedReply::container(altri));
    }
    QStringList voci() {
        return rows(
            "SELECT IdOperazione, Periodo, NumCheckList, DataCreazione, CodTipoCheckList, CodItem, "
            "NumSequenzaItem, DescControllo, CodIndice, IdIndice, DescIndice, CodIndicatore, IdIndicatore, "
            "DescIndicatore, FlagBloccante, FlagLuogoControllo, Id_Convenzione, FlagStampata, "
            "SchedaCompleta, VoceCompleta, Esito, DataStampa FROM OperazioneCheckList ORDER BY CodItem");
    }
};

TEST_F(CheckItemsTest, TheItemsOfAnOperationAreLoadedWithTheirCreationDates) {
    fileVoci({voce("03/02/2010", "11", "2"), voce("28/12/2009", "10") + "  "}, {{"Altro.txt", {"#1#"}}});
    lista.numero = 0;
    EXPECT_TRUE(ScaricaVociListaOperazione(lista, 77));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(corpo(kVoci),
              "v_pratica=2009/1234&v_tipolista=CRE&v_direttiva=60&v_annogest=2009&v_luogo=L&v_idOperaz=77");
    EXPECT_EQ(voci(), (QStringList{
                          "77|R|555|28/12/2009|CRE|10|1|Verifica del registro|C|1||C1|2|Indicatore|S|L|0|N|N|N||<null>",
                          "77|R|555|03/02/2010|CRE|11|2|Verifica del registro|C|1||C1|2|Indicatore|S|L|0|N|N|N||<null>",
                      }));
    EXPECT_EQ(lista.numero, 555);
    EXPECT_TRUE(folder.exists("CAR/77ListaCheck.CAR"));
    EXPECT_FALSE(folder.exists("ListaCheck.txt"));
    EXPECT_FALSE(folder.exists("tmpFiles.tx1"));
    EXPECT_TRUE(folder.exists("Altro.txt"));
    EXPECT_EQ(lista.eventi, (QStringList{"disabilita", "Richiesta inoltrata. Attendere...", "mostra", "abilita",
                                         "Aggiornamento check list...", "mostra", "nascondi"}));
}

TEST_F(CheckItemsTest, TheDirectivesOfTheCprListsAskForThemOnThePlace) {
    g_CodDiret = 32;
    g_AnnGest = "2010";
    fileVoci({voce("01/01/2010", "1")});
    EXPECT_TRUE(ScaricaVociListaOperazione(lista, 78));
    EXPECT_EQ(corpo(kVoci),
              "v_pratica=2009/1234&v_tipolista=CPR&v_direttiva=32&v_annogest=2010&v_luogo=T&v_idOperaz=78");
    // An operation without a number row: number 0.
    EXPECT_EQ(lista.numero, 0);
    EXPECT_EQ(rows("SELECT IdOperazione, NumCheckList FROM OperazioneCheckList"), QStringList{"78|0"});
}

TEST_F(CheckItemsTest, ALineThatFailsLeavesNoItemOfTheFile) {
    struct Caso {
        const char* nome;
        QByteArray terza;
        // The field a reader refuses, named in the error the caller tells;
        // empty for a failure of another kind.
        QString campo;
    };
    const Caso casi[] = {
        {"item code twice", voce("01/01/2010", "1"), ""},
        {"position 256", voce("01/01/2010", "3", "256"), "NumSequenzaItem"},
        {"empty position", voce("01/01/2010", "3", ""), "NumSequenzaItem"},
        {"empty description", voce("01/01/2010", "3", "1", ""), "DescControllo"},
        {"date in another order", voce("2010-01-01", "3"), "DataCreazione"},
        {"day that does not exist", voce("31/02/2010", "3"), "DataCreazione"},
        {"item code beyond 16 bits", voce("01/01/2010", "40000"), "CodItem"},
        {"record not closed", "#01/01/2010#,#CRE#,#3", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        fileVoci({voce("01/01/2010", "1"), voce("01/01/2010", "2"), c.terza});
        lista.numero = 9;
        QString rifiuto;
        try {
            EXPECT_FALSE(ScaricaVociListaOperazione(lista, 77));
        } catch (const ErroreCampoDiRisposta& e) {
            rifiuto = e.description();
        }
        if (c.campo.isEmpty())
            EXPECT_TRUE(rifiuto.isEmpty()) << rifiuto.toStdString();
        else
            EXPECT_TRUE(rifiuto.startsWith("Il campo " + c.campo + " del servizio SCARICO_ITEM_CHECK_LIST riporta"))
                << rifiuto.toStdString();
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_TRUE(voci().isEmpty());
        EXPECT_EQ(lista.numero, 0);
        EXPECT_TRUE(folder.exists("CAR/77ListaCheck.BAD"));
        EXPECT_FALSE(folder.exists("ListaCheck.txt"));
        EXPECT_EQ(lista.eventi.last(), "nascondi");
    }
    // Loaded at last, the same operation's file ends as ".CAR".
    fileVoci({voce("01/01/2010", "1")});
    EXPECT_TRUE(ScaricaVociListaOperazione(lista, 77));
    EXPECT_EQ(voci().size(), 1);
    EXPECT_TRUE(folder.exists("CAR/77ListaCheck.CAR"));
}

// Each field of an item line in a form its reader refuses: nothing stored
// in either database, the file kept as ".BAD", and the error the caller
// tells names the service and the field; numbers whole and never negative
// within their columns, the date a real dd/mm/yyyy of years 100-9999,
// texts within their columns.
TEST_F(CheckItemsTest, AFieldItsReaderRefusesStoresNothingAndIsNamed) {
    struct Caso {
        int campo;
        QString nome;
        QByteArray testo;
    };
    const QByteArray lungo(10000, '4');
    const QByteArray
        nul("1\0"
            "2",
            3);
    QList<Caso> casi;
    const QList<QByteArray> interi{"", "-5", "abc", "1e3", "1.5", "1,5", "1234567890123456789", lungo, nul};
    for (const auto& [campo, nome] :
         QList<std::pair<int, QString>>{{3, "CodItem"}, {4, "NumSequenzaItem"}, {7, "IdIndice"}, {10, "IdIndicatore"}})
        for (const QByteArray& t : interi) casi << Caso{campo, nome, t};
    casi << Caso{3, "CodItem", "32768"} << Caso{7, "IdIndice", "256"} << Caso{10, "IdIndicatore", "256"};
    for (const QByteArray& t :
         QList<QByteArray>{"", "31/12/09", "31/02/2010", "31/12/0009", "31-12-2010", "31/12/2010 10:00", lungo, nul})
        casi << Caso{1, "DataCreazione", t};
    for (const auto& [campo, nome, massimo] : QList<std::tuple<int, QString, int>>{{2, "CodTipoCheckList", 3},
                                                                                   {6, "CodIndice", 2},
                                                                                   {9, "CodIndicatore", 4},
                                                                                   {12, "FlagBloccante", 1},
                                                                                   {13, "FlagLuogoControllo", 1}})
        casi << Caso{campo, nome, ""} << Caso{campo, nome, QByteArray(massimo + 1, 'A')}
             << Caso{campo, nome, QByteArray("A\0", 2)};
    casi << Caso{8, "DescIndice", QByteArray(101, 'A')} << Caso{11, "DescIndicatore", QByteArray(101, 'A')}
         << Caso{5, "DescControllo", QByteArray("Verifica\0", 9)};
    const QString prima = immagineDueDatabase();
    for (const Caso& c : casi) {
        SCOPED_TRACE((c.nome + " " + QString::fromLatin1(c.testo.left(40))).toStdString());
        QList<QByteArray> campi = voce("01/01/2010", "3").mid(1).chopped(1).split('#');
        // The line's fields are the even entries between the "#,#" marks.
        QList<QByteArray> valori;
        for (qsizetype i = 0; i < campi.size(); i += 2) valori << campi[i];
        valori[c.campo - 1] = c.testo;
        QByteArray riga = "#";
        for (qsizetype i = 0; i < valori.size(); ++i) riga += (i ? "#,#" : "") + valori[i];
        riga += "#";
        fileVoci({voce("01/01/2010", "1"), riga});
        lista.numero = 9;
        QString rifiuto;
        try {
            ScaricaVociListaOperazione(lista, 77);
        } catch (const ErroreCampoDiRisposta& e) {
            rifiuto = e.description();
        }
        EXPECT_TRUE(rifiuto.startsWith("Il campo " + c.nome + " del servizio SCARICO_ITEM_CHECK_LIST riporta"))
            << rifiuto.left(200).toStdString();
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(immagineDueDatabase(), prima);
        EXPECT_EQ(lista.numero, 0);
        EXPECT_TRUE(folder.exists("CAR/77ListaCheck.BAD"));
    }
    // The bounds and forms a sound file holds are taken as they are.
    QByteArray bordi = voce("1/2/2010", "32767", "255");
    fileVoci({bordi});
    ASSERT_TRUE(ScaricaVociListaOperazione(lista, 77));
    EXPECT_EQ(rows("SELECT DataCreazione, CodItem, NumSequenzaItem FROM OperazioneCheckList"),
              QStringList{"01/02/2010|32767|255"});
}

TEST_F(CheckItemsTest, AReplyWithoutItemsLoadsNothing) {
    // A container without the item file: nothing moved.
    risposta(kVoci, ScriptedReply::container({{"Altro.txt", {"#1#"}}}));
    lista.numero = 9;
    EXPECT_FALSE(ScaricaVociListaOperazione(lista, 77));
    EXPECT_EQ(lista.numero, 0);
    EXPECT_FALSE(folder.exists("CAR"));
    EXPECT_TRUE(folder.exists("Altro.txt"));

    // An empty item file: refused, kept as ".BAD", the panel left shown.
    fileVoci({});
    lista.numero = 9;
    lista.eventi.clear();
    EXPECT_FALSE(ScaricaVociListaOperazione(lista, 77));
    EXPECT_EQ(lista.numero, 0);
    EXPECT_TRUE(folder.exists("CAR/77ListaCheck.BAD"));
    EXPECT_EQ(lista.eventi.last(), "mostra");
    EXPECT_TRUE(dialogs.shown().empty());

    // A refused reply: the protocol's message, the window's number kept.
    risposta(kVoci, ScriptedReply::refusal("operazione sconosciuta"));
    dialogs.expectMessageContaining("ERRORE: operazione sconosciuta");
    lista.numero = 9;
    EXPECT_FALSE(ScaricaVociListaOperazione(lista, 77));
    dialogs.verify();
    EXPECT_EQ(lista.numero, 9);
    EXPECT_TRUE(voci().isEmpty());
}

}  // namespace
