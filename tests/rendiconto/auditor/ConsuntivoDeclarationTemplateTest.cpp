// The consuntivo self-declaration filled into its document template.

#include "rendiconto/auditor/ConsuntivoDeclarationTemplate.h"

#include "AuditorServiceFixture.h"

#include "rendiconto/auditor/ConsuntivoDeclarationData.h"

#include "core/Globals.h"
#include "core/ProgramVersion.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/print/TemplateDocument.h"
#include "platform/ui/RunMode.h"

#include <QFile>
#include <QTextDocument>

namespace {

const QString kModello = QStringLiteral(KL_CONSUNTIVO_TEMPLATE);

QByteArray byteDi(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ConsuntivoDeclarationTemplate : public AuditorServiceFixture {
protected:
    ConsuntivoDeclarationTemplate() : stampante(device) {
        impostaVersioneProgramma({3, 12, 4});
        QFile::copy(kModello, program.folder() + "/ModelloR1-Consuntivo.dat");
    }
    ~ConsuntivoDeclarationTemplate() override {
        resetVersioneProgramma();
        g_ModoEsecuzione.clear();
    }

    std::shared_ptr<kl::RecordingPrintDevice> device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter stampante;
};

// Every one of the 39 tags stands once in the template, and the print
// leaves none of them: each has its value of the record.
TEST_F(ConsuntivoDeclarationTemplate, EveryTagOfTheTemplateIsFilled) {
    const DatiDichiarazioneConsuntivo dati = RaccogliDatiDichiarazioneConsuntivo("Bozza").value();
    const QList<TagDichiarazione> tag = TagDichiarazioneConsuntivo(dati);
    ASSERT_EQ(tag.size(), 39);
    EXPECT_EQ(tag.first().tag, "<tagTipoStampa>");
    EXPECT_EQ(tag[16].tag + "=" + tag[16].valore, "<tag118>=Spese generali");
    EXPECT_EQ(tag[19].tag, "<tag1rdt>");
    EXPECT_EQ(tag[28].tag + "=" + tag[28].valore, "<tagTot18>=62.900,00");
    EXPECT_EQ(tag[37].tag + "=" + tag[37].valore, "<tagData>=");
    EXPECT_EQ(tag.last().tag + "=" + tag.last().valore, "<tagVersione>=(Ver.3.12.4)");
    const QString modello = kl::TemplateDocument::open(kModello).body().toPlainText();
    for (const TagDichiarazione& t : tag) EXPECT_EQ(modello.count(t.tag), 1) << t.tag.toStdString();

    const QByteArray prima = byteDi(program.folder() + "/ModelloR1-Consuntivo.dat");
    dialogs.expectMessage("Processo di stampa completato.");
    StampaDichiarazioneConsuntivoWord("Bozza");
    dialogs.verify();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    const QString stampato = device->textStrings().join(u'\n');
    EXPECT_FALSE(stampato.contains("<tag")) << stampato.toStdString();
    for (const char* valore : {"Bozza", "A417", "Corso Alfieri 3 - 14100 - ASTI", "Direttiva 60-2009",
                               "Pratica 2009/1234", "Totale 46.800,00", "(Ver.3.12.4)"})
        EXPECT_TRUE(stampato.contains(valore)) << valore;
    EXPECT_EQ(byteDi(program.folder() + "/ModelloR1-Consuntivo.dat"), prima) << "the template never changes";
}

// In the run mode "DEBUG" the filled document is saved, not printed.
TEST_F(ConsuntivoDeclarationTemplate, InDebugTheDocumentIsSavedInstead) {
    g_ModoEsecuzione = "DEBUG";
    dialogs.expectMessage("Processo di stampa completato.");
    StampaDichiarazioneConsuntivoWord("Definitivo");
    dialogs.verify();
    EXPECT_TRUE(device->endedJobs().empty());
    const QString salvato = kl::TemplateDocument::open(program.folder() + "/Prova.doc").body().toPlainText();
    EXPECT_TRUE(salvato.contains("Definitivo"));
    EXPECT_FALSE(salvato.contains("<tag"));
}

TEST_F(ConsuntivoDeclarationTemplate, AMissingTemplatePrintsNothing) {
    QFile::remove(program.folder() + "/ModelloR1-Consuntivo.dat");
    EXPECT_EQ(errorNumberOf([] { StampaDichiarazioneConsuntivoWord("Bozza"); }), 53);
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_TRUE(device->discardedJobs().empty());
}

// One tag at a time: the next occurrence only, an absent tag left alone,
// an empty value removing the tag, the tag's own formatting kept and bold
// added when asked.
TEST(Compila, ReplacesTheNextTagKeepingItsFormatting) {
    kl::TemplateDocument documento = kl::TemplateDocument::open(kModello);
    Compila(documento, "Definitivo", "<tagTipoStampa>", "Arial", 10, 0, 0);
    Compila(documento, "x", "<tagAssente>", "Arial", 10, 0, 0);
    Compila(documento, "", "<tagData>", "Arial", 10, 0, 0);
    Compila(documento, "A417", "<tagCodOper>", "Arial", 10, 1, 1);
    Compila(documento, "Ente", "<tagAttuatore>", "Arial", 10, 0, 0);
    const QString testo = documento.body().toPlainText();
    EXPECT_TRUE(testo.contains("Definitivo"));
    EXPECT_FALSE(testo.contains("<tagData>"));
    EXPECT_TRUE(testo.contains("Luogo e data ...."));
    // The print kind is bold in the template, and stays so.
    const QTextCharFormat tipo = documento.body().find("Definitivo").charFormat();
    EXPECT_EQ(tipo.fontWeight(), QFont::Bold);
    EXPECT_EQ(documento.body().find("A417").charFormat().fontWeight(), QFont::Bold);
    EXPECT_NE(documento.body().find("Ente").charFormat().fontWeight(), QFont::Bold);
    // A tag twice: the first occurrence from the insertion point only.
    Compila(documento, "uno", "Finanziamento", "Arial", 10, 0, 0);
    EXPECT_EQ(documento.body().toPlainText().count("Finanziamento"), 1);
}

}  // namespace
