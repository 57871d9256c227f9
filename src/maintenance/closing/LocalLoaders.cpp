#include "maintenance/closing/LocalLoaders.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "maintenance/closing/ClosingFiles.h"
#include "maintenance/closing/NewShareRows.h"
#include "maintenance/closing/RecordWriting.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

#include <QSet>

#include <array>

namespace {

namespace t = chiusura::tracciato;

EsitoFile esitoRighe(qint64 righe) { return righe > 0 ? EsitoFile::Caricato : EsitoFile::Vuoto; }

// The columns each loader writes. Its rows are added as a dynaset on the
// table adds them, without the copy of the table's rows a dynaset keeps
// beside (carico_ricevute::RigheNuove): a loader reads none of them back.
namespace colonne_locali {

enum Spese { eIdAttivita, eMaschi, eFemmine, eEuro, eImporto, eAnno, eQuadrimestre };
constexpr std::array<const char*, 7> kSpese = {"IdAttivita", "Allievi_Maschi", "Allievi_Femmine", "Euro",
                                               "Importo",    "AnnoSolare",     "Quadrimestre"};
enum Sede { gIdAttivita, gComune, gCap, gIndirizzo, gTelefono, gAnno, gQuadrimestre };
constexpr std::array<const char*, 7> kSede = {"IdAttivita",   "CodComSedeGiust", "CAPSedeGiust", "IndirSedeGiust",
                                              "TelSedeGiust", "AnnoSolare",      "Quadrimestre"};
enum Azienda {
    aIdAttivita,
    aAnno,
    aIpAddress,
    aCodice,
    aSubCodice,
    aAllievi,
    aPubblico,
    aPrivato,
    aCosto,
    aQuadrimestre
};
constexpr std::array<const char*, 10> kAzienda = {"IdAttivita",      "AnnoSolare",  "AzIpAddress",     "AzCodice",
                                                  "AzCompSubCodice", "NumAllievi",  "ContribPubblico", "ContribPrivato",
                                                  "CostoTotale",     "Quadrimestre"};
enum Spesa { vIdAttivita, vGruppo, vSpesa, vOre, vValAtt, vAnno, vQuadrimestre };
constexpr std::array<const char*, 7> kSpesa = {"IdAttivita", "Cod_Gruppo", "Cod_Spesa",   "Ore",
                                               "Val_Att",    "AnnoSolare", "Quadrimestre"};

}  // namespace colonne_locali

template <size_t N>
using Righe = carico_ricevute::RigheNuove<N>;

// The activities of Corsi, read once for a file rather than looked up per
// line: a load adds no activity.
class AttivitaPresenti {
public:
    AttivitaPresenti() {
        auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT IdAttivita FROM Corsi"));
        for (; !rs->eof(); rs->moveNext())
            if (!rs->field(0).isNull()) id_.insert(kl::CLng(rs->field(0)));
    }
    bool manca(qint32 IdAttivita) const { return !id_.contains(IdAttivita); }

private:
    QSet<qint32> id_;
};

// The client company's row of the line in hand, with `allievi` as its
// number of pupils; an amount left empty in the file is not set.
void aggiungiAzienda(Righe<10>& righe, const QString& allievi) {
    using namespace colonne_locali;
    righe.aggiungi([&] {
        righe.scrivi(aIdAttivita, CampoScarico(kl::layout::campoDi(t::kAzienda, u"IdAttivita")));
        righe.scrivi(aAnno, CampoScarico(kl::layout::campoDi(t::kAzienda, u"AnnoSolare")));
        righe.scrivi(aIpAddress, CampoScarico(kl::layout::campoDi(t::kAzienda, u"AzIpAddress")));
        righe.scrivi(aCodice, CampoScarico(kl::layout::campoDi(t::kAzienda, u"AzCodice")));
        righe.scrivi(aSubCodice, CampoScarico(kl::layout::campoDi(t::kAzienda, u"AzCompSubCodice")));
        righe.scrivi(aAllievi, allievi);
        const auto importo = [&](int campo, Azienda colonna) {
            if (!CampoScarico(campo).isEmpty()) righe.scrivi(colonna, EuroScaricato(CampoScarico(campo)));
        };
        importo(kl::layout::campoDi(t::kAzienda, u"ContribPubblico"), aPubblico);
        importo(kl::layout::campoDi(t::kAzienda, u"ContribPrivato"), aPrivato);
        importo(kl::layout::campoDi(t::kAzienda, u"CostoTotale"), aCosto);
        righe.scrivi(aQuadrimestre, 99);
    });
}

}  // namespace

bool AttivitaNonPresente(qint32 IdAttivita) {
    return snapshotAperto(g_dbKL5500, QStringLiteral("SELECT IdAttivita FROM Corsi WHERE IdAttivita = ") +
                                          QString::number(IdAttivita))
        ->eof();
}

bool CaricaAttivitaDPS(const QString& nomeFile, const QString& tabellaSpese, const QString& tabellaSede,
                       const CanaleScarico& canale) {
    return CaricaFileInTransazione(
        databaseAperto(g_dbKL5500), canale, QStringLiteral("CaricaAttivitaDPS"), ErroreRecord::Riprova,
        [&](RipetiRecord& ripeti) {
            Righe<7> spese(databaseAperto(g_dbKL5500), tabellaSpese, colonne_locali::kSpese);
            Righe<7> sede(databaseAperto(g_dbKL5500), tabellaSede, colonne_locali::kSede);
            const AttivitaPresenti presenti;
            return esitoRighe(PerOgniRecordScarico(nomeFile, [&] {
                ripeti([&] {
                    if (presenti.manca(InteroScaricato(CampoScarico(kl::layout::campoDi(t::kAttivita, u"IdAttivita")))))
                        return;
                    spese.aggiungi([&] {
                        spese.scrivi(colonne_locali::eIdAttivita,
                                     CampoScarico(kl::layout::campoDi(t::kAttivita, u"IdAttivita")));
                        spese.scrivi(colonne_locali::eMaschi,
                                     CampoScarico(kl::layout::campoDi(t::kAttivita, u"Allievi_Maschi")));
                        spese.scrivi(colonne_locali::eFemmine,
                                     CampoScarico(kl::layout::campoDi(t::kAttivita, u"Allievi_Femmine")));
                        const ImportoLireEuro importo =
                            ImportoEuroScaricato(CampoScarico(kl::layout::campoDi(t::kAttivita, u"Euro")));
                        spese.scrivi(colonne_locali::eEuro, importo.euro);
                        spese.scrivi(colonne_locali::eImporto, importo.lire);
                        spese.scrivi(colonne_locali::eAnno,
                                     CampoScarico(kl::layout::campoDi(t::kAttivita, u"AnnoSolare")));
                        spese.scrivi(colonne_locali::eQuadrimestre, 99);
                    });
                    sede.aggiungi([&] {
                        sede.scrivi(colonne_locali::gIdAttivita,
                                    CampoScarico(kl::layout::campoDi(t::kAttivita, u"IdAttivita")));
                        sede.scrivi(colonne_locali::gComune,
                                    CampoScarico(kl::layout::campoDi(t::kAttivita, u"CodComSedeGiust")));
                        sede.scrivi(colonne_locali::gCap,
                                    CampoScarico(kl::layout::campoDi(t::kAttivita, u"CAPSedeGiust")));
                        sede.scrivi(colonne_locali::gIndirizzo,
                                    CampoScarico(kl::layout::campoDi(t::kAttivita, u"IndirSedeGiust")));
                        sede.scrivi(colonne_locali::gTelefono,
                                    CampoScarico(kl::layout::campoDi(t::kAttivita, u"PrefSedeGiust")) +
                                        CampoScarico(kl::layout::campoDi(t::kAttivita, u"TelSedeGiust")));
                        sede.scrivi(colonne_locali::gAnno,
                                    CampoScarico(kl::layout::campoDi(t::kAttivita, u"AnnoSolare")));
                        sede.scrivi(colonne_locali::gQuadrimestre, 99);
                    });
                });
            }));
        });
}

bool CaricaAziendaDPS(const QString& nomeFile, const QString& nomeTabella, const CanaleScarico& canale) {
    return CaricaFileInTransazione(databaseAperto(g_dbKL5500), canale, QStringLiteral("CaricaAziendaDPS"),
                                   ErroreRecord::RiprovaSenzaAvviso, [&](RipetiRecord& ripeti) {
                                       Righe<10> righe(databaseAperto(g_dbKL5500), nomeTabella,
                                                       colonne_locali::kAzienda);
                                       return esitoRighe(PerOgniRecordScarico(nomeFile, [&] {
                                           QString allievi =
                                               CampoScarico(kl::layout::campoDi(t::kAzienda, u"NumAllievi")).isEmpty()
                                                   ? QStringLiteral("0")
                                                   : CampoScarico(kl::layout::campoDi(t::kAzienda, u"NumAllievi"));
                                           ripeti([&] { aggiungiAzienda(righe, allievi); },
                                                  [&] { allievi = QStringLiteral("0"); });
                                       }));
                                   });
}

bool CaricaSpesaDPS(const QString& nomeFile, const QString& nomeTabella, const CanaleScarico& canale) {
    return CaricaFileInTransazione(databaseAperto(g_dbKL5500), canale, QStringLiteral("CaricaSpesaDPS"),
                                   ErroreRecord::Riprova, [&](RipetiRecord& ripeti) {
                                       Righe<7> righe(databaseAperto(g_dbKL5500), nomeTabella, colonne_locali::kSpesa);
                                       const AttivitaPresenti presenti;
                                       return esitoRighe(PerOgniRecordScarico(nomeFile, [&] {
                                           ripeti([&] {
                                               if (presenti.manca(InteroScaricato(
                                                       CampoScarico(kl::layout::campoDi(t::kSpesa, u"IdAttivita")))))
                                                   return;
                                               righe.aggiungi([&] {
                                                   righe.scrivi(colonne_locali::vIdAttivita,
                                                                CampoScarico(
                                                                    kl::layout::campoDi(t::kSpesa, u"IdAttivita")));
                                                   righe.scrivi(colonne_locali::vGruppo,
                                                                CampoScarico(
                                                                    kl::layout::campoDi(t::kSpesa, u"Cod_Gruppo")));
                                                   righe.scrivi(colonne_locali::vSpesa,
                                                                CampoScarico(
                                                                    kl::layout::campoDi(t::kSpesa, u"Cod_Spesa")));
                                                   righe.scrivi(colonne_locali::vOre,
                                                                NumeroComeLetto(CampoScarico(
                                                                    kl::layout::campoDi(t::kSpesa, u"Ore"))));
                                                   righe.scrivi(colonne_locali::vValAtt,
                                                                NumeroComeLetto(CampoScarico(
                                                                    kl::layout::campoDi(t::kSpesa, u"Val_Att"))));
                                                   righe.scrivi(colonne_locali::vAnno,
                                                                CampoScarico(
                                                                    kl::layout::campoDi(t::kSpesa, u"AnnoSolare")));
                                                   righe.scrivi(colonne_locali::vQuadrimestre, 99);
                                               });
                                           });
                                       }));
                                   });
}

namespace {

CanaleScarico conPannello(AttesaScarico* attesa) {
    CanaleScarico canale;
    canale.attesa = attesa;
    return canale;
}

}  // namespace

bool CaricaAttivitaDPS(const QString& nomeFile, const QString& tabellaSpese, const QString& tabellaSede,
                       AttesaScarico* attesa) {
    return CaricaAttivitaDPS(nomeFile, tabellaSpese, tabellaSede, conPannello(attesa));
}

bool CaricaAziendaDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa) {
    return CaricaAziendaDPS(nomeFile, nomeTabella, conPannello(attesa));
}

bool CaricaSpesaDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa) {
    return CaricaSpesaDPS(nomeFile, nomeTabella, conPannello(attesa));
}
