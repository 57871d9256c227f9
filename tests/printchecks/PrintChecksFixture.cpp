#include "PrintChecksFixture.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/ui/RunMode.h"

using Person = kl::test::FixtureDossier::Person;

PrintChecksFixture::~PrintChecksFixture() {
    g_StrutturaProgetto.clear();
    g_RendicontoTrasmesso = false;
    g_ModoEsecuzione.clear();
}

void PrintChecksFixture::buildDossier() {
    dossier.addFinalReportSample();
    dossier.addTrainee(Person{"BNCLGU90B02A479Y", "Bianchi", "Luigi", "M", "A479", "", "A479"},
                       kl::test::fixture::kCorsoAccorpato);
    dossier.addTeacher(Person{"VRDGPP70C03L219K", "Verdi", "Giuseppe", "M", "L219", "", "L219"},
                       kl::test::fixture::kCorsoAccorpato, 80, 45.00, 1);
    build();
    sql("UPDATE Corsi SET CodiceAzione = 1");
    sql("UPDATE AllieviIscrizioni SET Uditore = True, PhaisingOut = 'S', CostoOrario = 5 WHERE CodFiscale = "
        "'BNCLGU90B02A479Y'");
    g_StrutturaProgetto = "N";
}

QString PrintChecksFixture::courseLine(int idAttivita) {
    const QString where = QString(" FROM Corsi WHERE IdAttivita = %1").arg(idAttivita);
    const auto text = [&](const char* field) {
        return CampoInStringa(localValue(QString("SELECT ") + field + where), "str");
    };
    return kACapo + text("ProgrAttivita").trimmed() + " - " + text("AnnoInizio") + " - " +
           text("ProgrAccorp").trimmed() + " - " + text("DenCorso");
}
