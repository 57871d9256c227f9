#include "maintenance/closing/ReadAheadRecords.h"

#include "maintenance/closing/MarkedReceipts.h"

#include "ClosingFixture.h"
#include "core/ProgramFolder.h"
#include "core/RecordLayout.h"
#include "platform/base/AppError.h"

#include <QFile>

namespace {

constexpr auto kTracciato = kl::layout::tracciato<5>({{2, u"A"}, {3, u"B"}, {5, u"C"}});
constexpr auto kAltro = kl::layout::tracciato<5>({{2, u"A"}, {3, u"B"}});

// What a load meets reading through a channel: per line, the fields its
// layout reads (a Null text written "<null>"), and the count returned.
struct Letto {
    QStringList righe;
    qint64 conteggio = -1;
    bool operator==(const Letto&) const = default;
};
Letto leggiCon(const CanaleScarico& canale, const QString& nomeFile) {
    Letto letto;
    letto.conteggio = canale.perOgniRecord(nomeFile, [&] {
        QStringList campi;
        for (const int n : {2, 3, 5}) campi << (canale.campo(n).isNull() ? "<null>" : "[" + canale.campo(n) + "]");
        letto.righe << campi.join(',');
    });
    return letto;
}

class ReadAheadRecordsTest : public ClosingFixture {};

TEST_F(ReadAheadRecordsTest, TheLoadMeetsTheRecordsAsReadAheadOnceAndOnlyForItsFileAndLayout) {
    const QStringList righe = {recordScarico({{1, "x"}, {2, "uno"}, {3, ""}, {4, "y"}, {5, "12.50"}}),
                               "  " + recordScarico({{2, "due"}, {3, "b"}}) + " ",
                               recordScarico({{2, ""}, {3, "tre"}, {5, "c"}, {9, "z"}})};
    writeFile("F.txt", righe);
    const Letto atteso = leggiCon(CanaleScarico{}, "F.txt");
    ASSERT_EQ(atteso.righe, QStringList({"[uno],[],[12.50]", "[due],[b],<null>", "[],[tre],[c]"}));

    struct Caso {
        const char* nome;
        QString file;
        std::span<const char16_t* const> tracciato;
        bool preso;
    };
    const Caso casi[] = {
        {"its file and layout", "F.txt", kTracciato, true},
        {"another file", "G.txt", kTracciato, false},
        {"another layout", "F.txt", kAltro, false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        writeFile("F.txt", righe);
        RecordAnticipati anticipati;
        int chiamate = 0;
        ASSERT_TRUE(anticipati.leggi(CanaleScarico{}, "F.txt", kTracciato, [&] { ++chiamate; }));
        EXPECT_EQ(chiamate, 3);
        // The file changed, or gone, after the reading ahead.
        writeFile("F.txt", {recordScarico({{2, "altro"}})});
        const std::optional<CanaleScarico> canale = anticipati.prendi(CanaleScarico{}, caso.file, caso.tracciato);
        ASSERT_EQ(canale.has_value(), caso.preso);
        if (!caso.preso) continue;
        EXPECT_EQ(leggiCon(*canale, "F.txt"), atteso);
        // A field the layout does not read was not kept.
        canale->perOgniRecord("F.txt", [&] {
            for (const int n : {1, 4, 6, 0}) EXPECT_THROW(canale->campo(n), kl::AppError) << n;
        });
        // Handed on once.
        EXPECT_FALSE(anticipati.prendi(CanaleScarico{}, "F.txt", kTracciato).has_value());
    }
}

TEST_F(ReadAheadRecordsTest, AFileNotReadWholeKeepsNothing) {
    struct Caso {
        const char* nome;
        QStringList righe;  // none: no file
        bool recordFallisce;
    };
    const Caso casi[] = {
        {"a missing file", {}, false},
        {"a line not closed", {recordScarico({{2, "uno"}}), "#due#,#tre"}, false},
        {"the reader's own record fails", {recordScarico({{2, "uno"}})}, true},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QFile::remove(kl::inProgramFolder("F.txt"));
        if (!caso.righe.isEmpty()) writeFile("F.txt", caso.righe);
        RecordAnticipati anticipati;
        EXPECT_FALSE(anticipati.leggi(CanaleScarico{}, "F.txt", kTracciato, [&] {
            if (caso.recordFallisce) kl::raiseError(kl::err::TypeMismatch);
        }));
        EXPECT_FALSE(anticipati.prendi(CanaleScarico{}, "F.txt", kTracciato).has_value());
    }
}

// The central numbers read ahead are keyed as the share loads fold them.
TEST(CentralNumberFoldTest, FoldsAsQtCaseFolding) {
    for (const QString& testo :
         {QString(), QString(""), QString("c100"), QString("C100"), QString("Ab-Z@[`{"), QString::fromUtf8("CÀ1"),
          QString::fromUtf8("STRAßE"), QString::fromUtf8("\u0130x"), QString("\u007f\u0080A")}) {
        SCOPED_TRACE(testo.toStdString());
        EXPECT_EQ(carico_ricevute::piegaCentrale(testo), testo.toCaseFolded());
    }
}

}  // namespace
