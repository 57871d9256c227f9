#include "Sez1Fixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "support/fixtures/DatabaseListing.h"

namespace {

void resetSez1Globals() {
    g_ModoSezione.clear();
    g_StrutturaProgetto.clear();
    g_Decentrato.clear();
    g_DescrDirettiva.clear();
    g_Valuta.clear();
    g_Autocertificato.clear();
    g_RilevaAssunzioni.clear();
    g_ProgrConvenzione = 0;
    g_Obiettivo.clear();
    g_ConvenzioneRep.clear();
    g_DirettivaMultiop = false;
    g_IdCorsoPadre = -1;
    g_IdCorsoPrincipaleCorrente = -1;
    g_CorsoSelezParte2 = 0;
    g_TipologiaCorso.clear();
    g_Componente = -1;
    g_IndirizzoCorso.clear();
    g_Provenienza.clear();
    g_PrimaAttivazioneAnagrafe = false;
    g_RiapriConsuntivo = false;
    g_RiaperturaAutomatica = false;
    g_SaltaCopiaOre = false;
}

}  // namespace

Sez1Fixture::Sez1Fixture() { resetSez1Globals(); }

Sez1Fixture::~Sez1Fixture() { resetSez1Globals(); }

void Sez1Fixture::buildSez1() {
    build();
    // As the dossier loader leaves them: not yet certified.
    sql(QStringLiteral("UPDATE Corsi SET Certificato = ''"));
    g_ModoSezione = QStringLiteral("CONSUNTIVO");
    g_StrutturaProgetto = QStringLiteral("N");
    g_Decentrato = QStringLiteral("M");
    g_DescrDirettiva = QStringLiteral("Formazione professionale");
    g_Valuta = QStringLiteral("EURO");
    g_Autocertificato = QStringLiteral("S");
    g_RilevaAssunzioni = QStringLiteral("S");
    g_ProgrConvenzione = 1;
    g_Obiettivo = QStringLiteral("03");
    g_ConvenzioneRep = QStringLiteral("004512");
}

kl::test::FixtureRow& Sez1Fixture::addProject(int idAttivita) { return addActivity(idAttivita, QStringLiteral("P")); }

kl::test::FixtureRow& Sez1Fixture::addProjectCourse(int idAttivita, int idProgetto, int progrAccorp) {
    kl::test::FixtureDossier::Activity a;
    a.idAttivita = idAttivita;
    a.tipoAttivita = QStringLiteral("C");
    a.progrAttivita = idAttivita % 100;
    a.progrAccorp = progrAccorp;
    a.idCorsoPrincipale = idProgetto;
    a.denCorso = QStringLiteral("Edizione ") + QString::number(idAttivita);
    return dossier.addActivity(a).local;
}

void Sez1Fixture::projectStructure() {
    sql(QStringLiteral("UPDATE Direttiva SET StrutturaProgetto = 'S'"));
    g_StrutturaProgetto = QStringLiteral("S");
}

QString Sez1Fixture::picture() const { return kl::test::databasePicture(*g_dbKL5500); }
