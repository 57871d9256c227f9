#include "R1Fixture.h"

#include "core/Globals.h"
#include "platform/base/Windows1252.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"

using namespace kl::test::fixture;

const QString R1Fixture::kChiave = QStringLiteral("#A#,#417#,#2009#,#2009/1234#");

R1Fixture::~R1Fixture() {
    g_Autocertificato.clear();
    g_StrutturaProgetto.clear();
    g_ProvPratica.clear();
    g_DecurtazioneAllievi = false;
    g_NumProtAtto.clear();
    g_DataProtAtto.clear();
    g_ProgrConvenzione = 0;
    g_Obiettivo.clear();
    g_NomeFileR1.clear();
    g_FileDPS.clear();
}

void R1Fixture::apriR1() {
    apri();
    g_NumInstall = QStringLiteral("0042");
    g_ProvPratica = QStringLiteral("TO");
    g_Autocertificato = QStringLiteral("S");
    g_StrutturaProgetto = QStringLiteral("S");
    g_TipoAttRendiconto = QStringLiteral("( 'C', 'I' )");
    g_NumProtAtto = QStringLiteral("004512");
    g_DataProtAtto = QStringLiteral("20/01/2009");
    g_ProgrConvenzione = 1;
    g_Obiettivo = QStringLiteral("03");
}

QStringList R1Fixture::scritte(const std::function<void()>& scrittore) {
    const QString nome = QStringLiteral("R1TEST.txt");
    {
        FileTrasmissioneAperto file(g_PathApp + nome);
        scrittore();
        file.chiudi();
    }
    QStringList righe = kl::windows1252::decode(fileBytes(nome)).split(QStringLiteral("\r\n"));
    if (!righe.isEmpty() && righe.back().isEmpty()) righe.removeLast();
    return righe;
}

QStringList R1Fixture::conInizio(const QStringList& righe, const QString& inizio) {
    QStringList scelte;
    for (const QString& riga : righe)
        if (riga.startsWith(inizio)) scelte << riga;
    return scelte;
}

kl::test::FixtureRow& R1Fixture::corsoDelMacrocorso(int id, int idMacrocorso) {
    return addActivity(id, QStringLiteral("C")).set("IdMacrocorso", idMacrocorso);
}

kl::test::FixtureRow& R1Fixture::macrocorso(int id, int idProgetto) {
    return addActivity(id, QStringLiteral("M")).set("IdCorsoPrincipale", idProgetto);
}

kl::test::FixtureRow& R1Fixture::progetto(int id) { return addActivity(id, QStringLiteral("P")); }
