#include "../core/DossierFixture.h"

#include "consuntivo/Sez1ActivityKind.h"
#include "core/Globals.h"
#include "platform/base/EndProgram.h"

namespace {

using kl::Variant;

class Sez1ActivityKindTest : public DossierFixture {};

// The kind by activity type, merge number and directive structure; a type
// other than "I" and "C" keeps the selector's kind whatever the structure.
TEST_F(Sez1ActivityKindTest, KindByTypeMergeAndStructure) {
    const struct {
        Variant tipo, accorpamento;
        const char* struttura;
        const char* atteso;
    } casi[] = {
        {Variant("I"), Variant(3), "X", "INTERVENTO HANDICAP"},
        {Variant("C"), Variant(0), "X", "CORSO PRINCIPALE"},
        {Variant("C"), Variant(2), "S", "CORSO DI PROGETTO"},
        {Variant("C"), Variant(2), "N", "CORSO ACCORPATO"},
        {Variant("C"), Variant::null(), "S", "CORSO DI PROGETTO"},
        {Variant("C"), Variant::null(), "N", "CORSO ACCORPATO"},
        {Variant("P"), Variant(0), "X", "SCELTA DEL SELETTORE"},
        {Variant::null(), Variant(0), "S", "SCELTA DEL SELETTORE"},
        {Variant("c"), Variant(0), "S", "SCELTA DEL SELETTORE"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.atteso);
        g_StrutturaProgetto = QString::fromLatin1(c.struttura);
        EXPECT_EQ(TipologiaCorsoSez1(c.tipo, c.accorpamento, QStringLiteral("SCELTA DEL SELETTORE")),
                  QString::fromLatin1(c.atteso));
    }
}

// A merged or project course under a structure the program does not know
// ends the program after the message.
TEST_F(Sez1ActivityKindTest, UnknownStructureEndsTheProgram) {
    g_StrutturaProgetto = QStringLiteral("X");
    dialogs
        .expectMessage(
            "Tipo di struttura della direttiva non gestito. Contattare il V.M.T. riportando questo messaggio.")
        .withTitle("KL5500");
    EXPECT_THROW(TipologiaCorsoSez1(Variant("C"), Variant(1), QString()), kl::ProgramEnded);
}

}  // namespace
