#include "DpsFixture.h"

#include "core/Globals.h"
#include "transmission/DeclarationFile.h"
#include "transmission/FinalReportFile.h"
#include "transmission/TransmissionGlobals.h"

namespace {

using namespace kl::test::fixture;

// The dossier of the sample program folder, as its directive sets the
// working context (no project structure, not self-certified).
class SampleDossierFilesTest : public DpsFixture {
protected:
    void SetUp() override {
        dossier = kl::test::FixtureDossier::sample();
        apri();
        g_StrutturaProgetto = QStringLiteral("N");
        g_Autocertificato = QStringLiteral("N");
    }
    ~SampleDossierFilesTest() override {
        g_StrutturaProgetto.clear();
        g_Autocertificato.clear();
        g_NomeFileR1.clear();
        g_FileDPS.clear();
    }
    bool completo(const QString& nome) const { return fileBytes(nome).endsWith("\r\n#Z#,#EOF#\r\n"); }
};

TEST_F(SampleDossierFilesTest, BothTransmissionFilesAreWrittenWhole) {
    const QString dps = CreaFileDPS(2009, 1, kNumPratica);
    ASSERT_FALSE(dps.isEmpty());
    EXPECT_TRUE(completo(dps));
    for (const auto& [stato, modo] : {std::pair<quint8, QString>{40, QStringLiteral("senza qqpp")},
                                      std::pair<quint8, QString>{60, QStringLiteral("con qqpp")}}) {
        ASSERT_TRUE(CreaFileR1(stato, modo)) << int(stato);
        EXPECT_EQ(g_FileDPS, g_NomeFileR1);
        EXPECT_TRUE(completo(g_NomeFileR1)) << qPrintable(g_NomeFileR1);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
