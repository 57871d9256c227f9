#include "maintenance/closing/ReceiptLoaders.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "maintenance/closing/ClosingFiles.h"
#include "maintenance/closing/CollectiveCifReceipt.h"
#include "maintenance/closing/MarkedReceipts.h"
#include "maintenance/closing/NewShareRows.h"
#include "maintenance/closing/ReceiptTableColumns.h"
#include "maintenance/closing/RecordWriting.h"
#include "maintenance/closing/ShareFileFields.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

#include <QSet>

#include <memory>
#include <optional>
#include <utility>

namespace {

using namespace colonne_scarico;
using namespace carico_ricevute;

// An annuality of no year ("", "0", "00", "0000") is written "0000".
QString annualitaScritta(const QString& anno) { return kl::Val(anno) == 0 ? QStringLiteral("0000") : anno; }

bool esisteCollettivo(const QString& anno) {
    return !snapshotAperto(g_dbVX7310, QStringLiteral("SELECT ProgrGiustificativo FROM ElencoGiustif WHERE "
                                                      "ProgrGiustificativo = '000000' AND AnnualitaCIF = ") +
                                           sqlTesto(anno))
                ->eof();
}

// The activity of a share read as a number: a whole number, or 13 told
// with the file, line and field it stands in, since the number alone leaves
// the operator nothing to look for.
qint32 attivitaDellaQuota(const QString& testo, const QString& nomeFile, qint64 riga, int campo) {
    try {
        return InteroScaricato(testo);
    } catch (const kl::AppError& e) {
        kl::AppError conPosizione(e.number(),
                                  e.description() + QStringLiteral(" (file %1, riga %2, campo %3 IDAttivita \"%4\")")
                                                        .arg(nomeFile)
                                                        .arg(riga)
                                                        .arg(campo)
                                                        .arg(testo),
                                  e.source());
        throw conPosizione;
    }
}

// The activities that another dossier holds in the receipts database.
QSet<qint32> attivitaAltrePratiche() {
    QSet<qint32> altre;
    auto rs = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica <> ") +
                                             sqlTesto(g_NumPratica) + QStringLiteral(" OR NumPratica Is Null"));
    for (; !rs->eof(); rs->moveNext()) altre.insert(kl::CLng(rs->field(0)));
    return altre;
}

// How the shares of one file name their activity. A share is stored on the
// activity its field reads as a whole number and on no other: a text that
// the column would turn into some number (a point or comma of thousands,
// an exponent) fails the file. Where another dossier's activity is refused,
// that refusal comes first, before the share's receipt is looked for, since
// its advice (download the dossier first) mends a missing receipt too; an
// activity that is no whole number is told once the receipt is known.
class AttivitaDelleQuote {
public:
    AttivitaDelleQuote(const OpzioniQuoteParte& opzioni, const QString& nomeFile, int campo)
        : opzioni_(opzioni),
          altre_(opzioni.rifiutaAttivita ? attivitaAltrePratiche() : QSet<qint32>()),
          nomeFile_(nomeFile),
          campo_(campo) {}

    // True when the share names another dossier's activity, handed to the
    // options' refusal, which tells why.
    bool rifiutata(const QString& testo) const {
        if (!opzioni_.rifiutaAttivita) return false;
        const std::optional<qint32> attivita = InteroScaricatoSeIntero(testo);
        if (!attivita || !altre_.contains(*attivita)) return false;
        opzioni_.rifiutaAttivita(*attivita);
        return true;
    }
    // The activity the share is stored on, read from line `riga`.
    qint32 leggi(const QString& testo, qint64 riga) const { return attivitaDellaQuota(testo, nomeFile_, riga, campo_); }

private:
    const OpzioniQuoteParte& opzioni_;
    QSet<qint32> altre_;
    QString nomeFile_;
    int campo_;
};

enum class EsitoQuota { Aggiunta, Saltata, Rifiutata };

// The collective receipts a quote shares' load finds or adds: the years
// whose collective receipt is known to be there (the load removes none),
// and whether one it added carries the download's mark, so that the marked
// receipts read before it are no longer all of them.
struct Collettivi {
    QSet<QString> anni;
    bool marcatoAggiunto = false;
};

bool collettivoMarcato(const QString& anno) {
    return !snapshotAperto(g_dbVX7310, QStringLiteral("SELECT ProgrGiustificativo FROM ElencoGiustif WHERE "
                                                      "ProgrGiustificativo = '000000' AND AnnualitaCIF = ") +
                                           sqlTesto(anno) + QStringLiteral(" AND ") + GiustificativiMarcati::kMarcati)
                ->eof();
}

// One quote share, from line `riga` of its file. Nothing is written for a
// share refused or skipped, nor before its activity is read.
// An annuality as the shares write it (annualitaScritta), kept for the
// next share of the same one.
class AnnualitaScritte {
public:
    const QString& di(const QString& anno) {
        if (!noto_ || anno != letta_) {
            letta_ = anno;
            scritta_ = annualitaScritta(anno);
            noto_ = true;
        }
        return scritta_;
    }

private:
    bool noto_ = false;
    QString letta_;
    QString scritta_;
};

using RigheQuota = RigheNuove<qColonne>;

EsitoQuota caricaQuotaParte(RigheQuota& righe, AnnualitaScritte& annualita, const GiustificativiMarcati& marcati,
                            Collettivi& collettivi, const Campo& campo, const CampiQuote& c,
                            const OpzioniQuoteParte& opzioni, const AttivitaDelleQuote& attivita, qint64 riga) {
    const auto valore = [&](int n) -> const QString& { return campo(n); };
    if (attivita.rifiutata(valore(c.attivita))) return EsitoQuota::Rifiutata;
    ControllaCampiQuotaParte(campo, c, opzioni, marcati);
    const bool collettiva = valore(c.progr) == QLatin1String("000000");
    QString numero;
    QString anno;
    if (collettiva) {
        numero = valore(c.progr);
        // The annuality as the share is stored with it, so that the
        // collective receipt looked for, or created, is the share's.
        anno = annualitaScritta(valore(c.annualita));
    } else {
        const GiustificativoMarcato marcato = marcati.di(valore(c.progr));
        if (marcato.numero.isEmpty()) {
            if (opzioni.ricevutaMancanteFallisce)
                ricevutaNonCaricata(valore(c.progr), QStringLiteral("quota parte"), opzioni.procedura);
            return EsitoQuota::Saltata;
        }
        numero = marcato.numero;
        anno = marcato.annualita;
    }
    const qint32 idAttivita = attivita.leggi(valore(c.attivita), riga);
    if (collettiva && !collettivi.anni.contains(anno)) {
        // The receipt just found missing is added without being looked
        // for again; only a row that may carry the mark is asked about it.
        if (!esisteCollettivo(anno)) {
            if (AggiungiGiust000000(anno) && collettivoMarcato(anno)) collettivi.marcatoAggiunto = true;
        }
        collettivi.anni.insert(anno);
    }
    const QString& annoScritto = annualita.di(anno);
    righe.aggiungi([&] {
        righe.scrivi(qGrupOpe, valore(c.grupOpe));
        righe.scrivi(qOperatore, valore(c.operatore));
        righe.scrivi(qProgr, numero);
        righe.scrivi(qAttivita, kl::Variant::fromLong(idAttivita));
        righe.scrivi(qVoce, valore(c.voce));
        righe.scrivi(qSottoVoce, valore(c.sottoVoce));
        righe.scrivi(qPerc, 0.0);
        const ImportoLireEuro quota = ImportoEuroScaricato(valore(c.quota));
        righe.scrivi(qQuotaParte, quota.lire);
        righe.scrivi(qQuotaEuro, quota.euro);
        righe.scrivi(qRiconosciuto, quota.euro);
        righe.scrivi(qTx, false);
        righe.scrivi(qAnnualita, annoScritto);
        righe.scrivi(qConsuntivo, QStringLiteral("N"));
        righe.scrivi(qRevisore, QStringLiteral("N"));
    });
    return EsitoQuota::Aggiunta;
}
}  // namespace

bool CaricaQuoteParteDPS(const QString& nomeFile, const QString& nomeTabella, const CanaleScarico& canale,
                         const OpzioniQuoteParte& opzioni) {
    const ErroreRecord politica = opzioni.ricevutaMancanteFallisce ? ErroreRecord::Riprova : ErroreRecord::Salta;
    // Marks read before this load are not handed on past it; those the
    // receipts load left are taken once.
    std::shared_ptr<const GiustificativiMarcati> dalleRicevute;
    if (opzioni.marcatiPassati) {
        opzioni.marcatiPassati->letti.reset();
        dalleRicevute = std::exchange(opzioni.marcatiPassati->dalleRicevute, nullptr);
    }
    std::shared_ptr<const GiustificativiMarcati> letti;
    Collettivi collettivi;
    const std::optional<CanaleScarico> anticipato =
        canaleAnticipato(opzioni.anticipati, canale, nomeFile, opzioni.tracciato);
    const CanaleScarico& lettura = anticipato ? *anticipato : canale;
    const bool caricato =
        CaricaFileInTransazione(databaseAperto(g_dbVX7310), canale, opzioni.procedura, politica,
                                [&](RipetiRecord& ripeti) {
                                    RigheQuota righe(databaseAperto(g_dbVX7310), nomeTabella, kNomiQuota);
                                    AnnualitaScritte annualita;
                                    letti =
                                        dalleRicevute ? dalleRicevute : std::make_shared<const GiustificativiMarcati>();
                                    const GiustificativiMarcati& marcati = *letti;
                                    const CampiQuote campi(opzioni.tracciato);
                                    const AttivitaDelleQuote attivita(opzioni, nomeFile, campi.attivita);
                                    bool rifiutato = false;
                                    qint64 aggiunte = 0;
                                    qint64 riga = 0;
                                    lettura.perOgniRecord(nomeFile, [&] {
                                        ++riga;
                                        ripeti([&] {
                                            if (rifiutato) return;
                                            switch (caricaQuotaParte(righe, annualita, marcati, collettivi,
                                                                     lettura.campo, campi, opzioni, attivita, riga)) {
                                            case EsitoQuota::Aggiunta: ++aggiunte; break;
                                            case EsitoQuota::Rifiutata: rifiutato = true; break;
                                            case EsitoQuota::Saltata: break;
                                            }
                                        });
                                    });
                                    if (rifiutato) return EsitoFile::Fallito;
                                    if (aggiunte > 0) return EsitoFile::Caricato;
                                    vuoto(canale, opzioni.testoFileVuoto);
                                    return EsitoFile::Fallito;
                                });
    // The load kept its rows and changed no receipt's mark: the marks read
    // at its start are still those of the table.
    if (caricato && opzioni.marcatiPassati && !collettivi.marcatoAggiunto) opzioni.marcatiPassati->letti = letti;
    return caricato;
}

bool CaricaQuoteParteDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa) {
    CanaleScarico canale;
    canale.attesa = attesa;
    return CaricaQuoteParteDPS(nomeFile, nomeTabella, canale, OpzioniQuoteParte{});
}
