#include "maintenance/closing/LocalLoaders.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "maintenance/closing/ClosingFiles.h"
#include "maintenance/closing/RecordWriting.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

#include <QSet>

namespace {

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
                       AttesaScarico* attesa) {
    return CaricaFileInTransazione(databaseAperto(g_dbKL5500), attesa, ErroreRecord::Riprova,
                                   [&](RipetiRecord& ripeti) {
                                       auto spese = tabella(tabellaSpese);
                                       auto sede = tabella(tabellaSede);
                                       const AttivitaPresenti presenti;
                                       return esitoRighe(PerOgniRecordScarico(nomeFile, [&] {
                                           ripeti([&] {
                                               if (presenti.manca(InteroScaricato(CampoScarico(2)))) return;
                                               SalvaRiga(*spese, ModoRiga::Nuova, [&] {
                                                   spese->setField("IdAttivita", CampoScarico(2));
                                                   spese->setField("Allievi_Maschi", CampoScarico(11));
                                                   spese->setField("Allievi_Femmine", CampoScarico(12));
                                                   spese->setField("Euro", EuroScaricato(CampoScarico(13)));
                                                   spese->setField("Importo", LireDaEuroScaricato(CampoScarico(13)));
                                                   spese->setField("AnnoSolare", CampoScarico(23));
                                                   spese->setField("Quadrimestre", 99);
                                               });
                                               SalvaRiga(*sede, ModoRiga::Nuova, [&] {
                                                   sede->setField("IdAttivita", CampoScarico(2));
                                                   sede->setField("CodComSedeGiust", CampoScarico(16));
                                                   sede->setField("CAPSedeGiust", CampoScarico(17));
                                                   sede->setField("IndirSedeGiust", CampoScarico(18));
                                                   sede->setField("TelSedeGiust", CampoScarico(19) + CampoScarico(20));
                                                   sede->setField("AnnoSolare", CampoScarico(23));
                                                   sede->setField("Quadrimestre", 99);
                                               });
                                           });
                                       }));
                                   });
}

bool CaricaAziendaDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa) {
    return CaricaFileInTransazione(databaseAperto(g_dbKL5500), attesa, ErroreRecord::RiprovaSenzaAvviso,
                                   [&](RipetiRecord& ripeti) {
                                       auto rs = tabella(nomeTabella);
                                       return esitoRighe(PerOgniRecordScarico(nomeFile, [&] {
                                           QString allievi =
                                               CampoScarico(8).isEmpty() ? QStringLiteral("0") : CampoScarico(8);
                                           ripeti(
                                               [&] {
                                                   SalvaRiga(*rs, ModoRiga::Nuova, [&] {
                                                       rs->setField("IdAttivita", CampoScarico(2));
                                                       rs->setField("AnnoSolare", CampoScarico(3));
                                                       rs->setField("AzIpAddress", CampoScarico(5));
                                                       rs->setField("AzCodice", CampoScarico(6));
                                                       rs->setField("AzCompSubCodice", CampoScarico(7));
                                                       rs->setField("NumAllievi", allievi);
                                                       const auto importo = [&](int campo, const char* colonna) {
                                                           if (!CampoScarico(campo).isEmpty())
                                                               rs->setField(QLatin1String(colonna),
                                                                            EuroScaricato(CampoScarico(campo)));
                                                       };
                                                       importo(9, "ContribPubblico");
                                                       importo(10, "ContribPrivato");
                                                       importo(11, "CostoTotale");
                                                       rs->setField("Quadrimestre", 99);
                                                   });
                                               },
                                               [&] { allievi = QStringLiteral("0"); });
                                       }));
                                   });
}

bool CaricaSpesaDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa) {
    return CaricaFileInTransazione(databaseAperto(g_dbKL5500), attesa, ErroreRecord::Riprova,
                                   [&](RipetiRecord& ripeti) {
                                       auto rs = tabella(nomeTabella);
                                       const AttivitaPresenti presenti;
                                       return esitoRighe(PerOgniRecordScarico(nomeFile, [&] {
                                           ripeti([&] {
                                               if (presenti.manca(InteroScaricato(CampoScarico(2)))) return;
                                               SalvaRiga(*rs, ModoRiga::Nuova, [&] {
                                                   rs->setField("IdAttivita", CampoScarico(2));
                                                   rs->setField("Cod_Gruppo", CampoScarico(4));
                                                   rs->setField("Cod_Spesa", CampoScarico(5));
                                                   rs->setField("Ore", NumeroComeLetto(CampoScarico(6)));
                                                   rs->setField("Val_Att", NumeroComeLetto(CampoScarico(7)));
                                                   rs->setField("AnnoSolare", CampoScarico(12));
                                                   rs->setField("Quadrimestre", 99);
                                               });
                                           });
                                       }));
                                   });
}
