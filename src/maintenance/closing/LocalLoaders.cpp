#include "maintenance/closing/LocalLoaders.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "maintenance/closing/ClosingFiles.h"
#include "maintenance/closing/RecordWriting.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

#include <QSet>

namespace {

namespace t = chiusura::tracciato;

EsitoFile esitoRighe(qint64 righe) { return righe > 0 ? EsitoFile::Caricato : EsitoFile::Vuoto; }

std::unique_ptr<kl::Recordset> tabella(const QString& nome) {
    return databaseAperto(g_dbKL5500).openRecordset(nome, kl::RecordsetType::Dynaset);
}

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
            auto spese = tabella(tabellaSpese);
            auto sede = tabella(tabellaSede);
            const AttivitaPresenti presenti;
            return esitoRighe(PerOgniRecordScarico(nomeFile, [&] {
                ripeti([&] {
                    if (presenti.manca(InteroScaricato(CampoScarico(kl::layout::campoDi(t::kAttivita, u"IdAttivita")))))
                        return;
                    SalvaRiga(*spese, ModoRiga::Nuova, [&] {
                        spese->setField("IdAttivita", CampoScarico(kl::layout::campoDi(t::kAttivita, u"IdAttivita")));
                        spese->setField("Allievi_Maschi",
                                        CampoScarico(kl::layout::campoDi(t::kAttivita, u"Allievi_Maschi")));
                        spese->setField("Allievi_Femmine",
                                        CampoScarico(kl::layout::campoDi(t::kAttivita, u"Allievi_Femmine")));
                        const ImportoLireEuro importo =
                            ImportoEuroScaricato(CampoScarico(kl::layout::campoDi(t::kAttivita, u"Euro")));
                        spese->setField("Euro", importo.euro);
                        spese->setField("Importo", importo.lire);
                        spese->setField("AnnoSolare", CampoScarico(kl::layout::campoDi(t::kAttivita, u"AnnoSolare")));
                        spese->setField("Quadrimestre", 99);
                    });
                    SalvaRiga(*sede, ModoRiga::Nuova, [&] {
                        sede->setField("IdAttivita", CampoScarico(kl::layout::campoDi(t::kAttivita, u"IdAttivita")));
                        sede->setField("CodComSedeGiust",
                                       CampoScarico(kl::layout::campoDi(t::kAttivita, u"CodComSedeGiust")));
                        sede->setField("CAPSedeGiust",
                                       CampoScarico(kl::layout::campoDi(t::kAttivita, u"CAPSedeGiust")));
                        sede->setField("IndirSedeGiust",
                                       CampoScarico(kl::layout::campoDi(t::kAttivita, u"IndirSedeGiust")));
                        sede->setField("TelSedeGiust",
                                       CampoScarico(kl::layout::campoDi(t::kAttivita, u"PrefSedeGiust")) +
                                           CampoScarico(kl::layout::campoDi(t::kAttivita, u"TelSedeGiust")));
                        sede->setField("AnnoSolare", CampoScarico(kl::layout::campoDi(t::kAttivita, u"AnnoSolare")));
                        sede->setField("Quadrimestre", 99);
                    });
                });
            }));
        });
}

bool CaricaAziendaDPS(const QString& nomeFile, const QString& nomeTabella, const CanaleScarico& canale) {
    return CaricaFileInTransazione(
        databaseAperto(g_dbKL5500), canale, QStringLiteral("CaricaAziendaDPS"), ErroreRecord::RiprovaSenzaAvviso,
        [&](RipetiRecord& ripeti) {
            auto rs = tabella(nomeTabella);
            return esitoRighe(PerOgniRecordScarico(nomeFile, [&] {
                QString allievi = CampoScarico(kl::layout::campoDi(t::kAzienda, u"NumAllievi")).isEmpty()
                                      ? QStringLiteral("0")
                                      : CampoScarico(kl::layout::campoDi(t::kAzienda, u"NumAllievi"));
                ripeti(
                    [&] {
                        SalvaRiga(*rs, ModoRiga::Nuova, [&] {
                            rs->setField("IdAttivita", CampoScarico(kl::layout::campoDi(t::kAzienda, u"IdAttivita")));
                            rs->setField("AnnoSolare", CampoScarico(kl::layout::campoDi(t::kAzienda, u"AnnoSolare")));
                            rs->setField("AzIpAddress", CampoScarico(kl::layout::campoDi(t::kAzienda, u"AzIpAddress")));
                            rs->setField("AzCodice", CampoScarico(kl::layout::campoDi(t::kAzienda, u"AzCodice")));
                            rs->setField("AzCompSubCodice",
                                         CampoScarico(kl::layout::campoDi(t::kAzienda, u"AzCompSubCodice")));
                            rs->setField("NumAllievi", allievi);
                            const auto importo = [&](int campo, const char* colonna) {
                                if (!CampoScarico(campo).isEmpty())
                                    rs->setField(QLatin1String(colonna), EuroScaricato(CampoScarico(campo)));
                            };
                            importo(kl::layout::campoDi(t::kAzienda, u"ContribPubblico"), "ContribPubblico");
                            importo(kl::layout::campoDi(t::kAzienda, u"ContribPrivato"), "ContribPrivato");
                            importo(kl::layout::campoDi(t::kAzienda, u"CostoTotale"), "CostoTotale");
                            rs->setField("Quadrimestre", 99);
                        });
                    },
                    [&] { allievi = QStringLiteral("0"); });
            }));
        });
}

bool CaricaSpesaDPS(const QString& nomeFile, const QString& nomeTabella, const CanaleScarico& canale) {
    return CaricaFileInTransazione(databaseAperto(g_dbKL5500), canale, QStringLiteral("CaricaSpesaDPS"),
                                   ErroreRecord::Riprova, [&](RipetiRecord& ripeti) {
                                       auto rs = tabella(nomeTabella);
                                       const AttivitaPresenti presenti;
                                       return esitoRighe(PerOgniRecordScarico(nomeFile, [&] {
                                           ripeti([&] {
                                               if (presenti.manca(InteroScaricato(
                                                       CampoScarico(kl::layout::campoDi(t::kSpesa, u"IdAttivita")))))
                                                   return;
                                               SalvaRiga(*rs, ModoRiga::Nuova, [&] {
                                                   rs->setField("IdAttivita",
                                                                CampoScarico(
                                                                    kl::layout::campoDi(t::kSpesa, u"IdAttivita")));
                                                   rs->setField("Cod_Gruppo",
                                                                CampoScarico(
                                                                    kl::layout::campoDi(t::kSpesa, u"Cod_Gruppo")));
                                                   rs->setField("Cod_Spesa",
                                                                CampoScarico(
                                                                    kl::layout::campoDi(t::kSpesa, u"Cod_Spesa")));
                                                   rs->setField("Ore", NumeroComeLetto(CampoScarico(
                                                                           kl::layout::campoDi(t::kSpesa, u"Ore"))));
                                                   rs->setField("Val_Att",
                                                                NumeroComeLetto(CampoScarico(
                                                                    kl::layout::campoDi(t::kSpesa, u"Val_Att"))));
                                                   rs->setField("AnnoSolare",
                                                                CampoScarico(
                                                                    kl::layout::campoDi(t::kSpesa, u"AnnoSolare")));
                                                   rs->setField("Quadrimestre", 99);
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
