#include "services/ClientCompanyLoader.h"

#include "core/BlankTrim.h"
#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ReplyFieldRefusal.h"
#include "core/SqlLiterals.h"
#include "core/ValueConversions.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "services/ClientCompanyVariation.h"
#include "services/LoaderRun.h"
#include "services/LoaderWindow.h"

namespace {

constexpr int kStadi[] = {18, 40, 60};

double decimale(const QString& campo, const OpzioniAziendeCorsi& opzioni) {
    if (opzioni.decimaliConPunto) return caricamento::numeroConPunto(campo);
    if (campo.isEmpty()) kl::raiseError(kl::err::TypeMismatch, QStringLiteral("AggAziendeCorsi"));
    return kl::CDbl(kl::Variant(PuntoInVirgola(kl::Variant(campo))));
}

}  // namespace

namespace {

// The kinds of the fields of a line, by their columns.
enum class Tipo { Chiave, Testo, Importo };

struct Colonna {
    Tipo tipo;
    int dimensione;  // a text's column size
};

// Fields 1 to 10.
constexpr Colonna kIdentita[] = {{Tipo::Chiave, 0}, {Tipo::Testo, 20},  {Tipo::Chiave, 0}, {Tipo::Testo, 1},
                                 {Tipo::Chiave, 0}, {Tipo::Testo, 250}, {Tipo::Chiave, 0}, {Tipo::Testo, 250},
                                 {Tipo::Testo, 16}, {Tipo::Testo, 5}};

}  // namespace

QList<ValoreColonna> ValoriAziendaProvvisoria(std::span<const QString> c, const OpzioniAziendeCorsi& opzioni) {
    const auto& t = kTracciatoAziendeCorsi;
    const auto campo = [&](int i, const QString& testo) {
        return CampoDiRisposta{opzioni.servizio, QString::fromUtf16(t[i]) + QStringLiteral(" di ") + opzioni.file,
                               testo};
    };
    const auto intero = [&](int i, int tipo, const QString& testo) {
        return ValoreDiRisposta(caricamento::conteggioPerColonna(testo, tipo), campo(i, testo));
    };
    const auto testo = [&](int i, int dimensione) {
        return kl::Variant(ValoreDiRisposta(TestoDiRisposta(c[i], dimensione), campo(i, c[i])));
    };
    // An approved amount: never negative, in the forms of the region's files.
    // A file read with a point for decimals takes no comma either.
    const auto importo = [&](int i) {
        const double valore = ValoreDiRisposta(ImportoDiRisposta(c[i]), campo(i, c[i])).valore;
        return kl::Variant(opzioni.decimaliConPunto ? decimale(c[i], opzioni) : valore);
    };
    // A number the column takes as Null when the field is empty.
    const auto interoONullo = [&](int i, int tipo) {
        return c[i].isEmpty() ? kl::Variant::null() : intero(i, tipo, c[i]);
    };
    QList<ValoreColonna> v;
    for (int i = 0; i < 10; ++i) {
        const Colonna& colonna = kIdentita[i];
        v.append(
            {t[i], colonna.tipo == Tipo::Chiave ? intero(i, kl::dbType::Long, c[i]) : testo(i, colonna.dimensione)});
    }
    v.append({t[10], importo(10)});
    v.append({t[11], c[11].isEmpty() && opzioni.privatoVuotoZero ? kl::Variant(0.0) : importo(11)});
    v.append({t[12], importo(12)});
    v.append({t[13], testo(13, 2)});
    if (!CampoInStringa(kl::Variant(c[14]), QStringLiteral("str")).isEmpty())
        v.append({t[14], intero(14, kl::dbType::Long, c[14].trimmed())});
    v.append({t[15], interoONullo(15, kl::dbType::Long)});
    v.append({t[16], testo(16, 1)});
    if (!CampoInStringa(kl::Variant(c[17]), QStringLiteral("str")).isEmpty())
        v.append({t[17], intero(17, kl::dbType::Integer, c[17])});
    v.append({t[18], c[18].isEmpty()
                         ? kl::Variant::null()
                         : kl::Variant::fromInteger(ValoreDiRisposta(PercentualeDiRisposta(c[18]), campo(18, c[18])))});
    v.append({t[19], intero(19, kl::dbType::Integer, c[19])});
    v.append({t[20], testo(20, 1)});
    v.append({t[21], testo(21, 20)});
    v.append({t[22], testo(22, 4)});
    // The coefficient: a decimal the column keeps as received (its decimals
    // may be more than an amount's four); empty is 0.
    const SeparatoreDecimale separatore =
        opzioni.decimaliConPunto ? SeparatoreDecimale::Punto : SeparatoreDecimale::PuntoOVirgola;
    v.append({t[23], kl::Variant(c[23].isEmpty()
                                     ? 0.0
                                     : ValoreDiRisposta(DecimaleDiRisposta(c[23], separatore), campo(23, c[23])))});
    return v;
}

void ScriviAziendaProvvisoria(kl::Recordset& rs, const QList<ValoreColonna>& valori) {
    rs.addNew();
    for (const ValoreColonna& v : valori) rs.setField(v.colonna, v.valore);
    rs.update();
}

void ScriviAziendaProvvisoria(kl::Recordset& rs, std::span<const QString> c, const OpzioniAziendeCorsi& opzioni) {
    ScriviAziendaProvvisoria(rs, ValoriAziendaProvvisoria(c, opzioni));
}

namespace {

// The columns every stage row takes from the work row on an insertion.
const char16_t* const kColonneComuni[] = {u"IdAttivita",        u"AzIpAddress",         u"AzCodice",
                                          u"AzGruppoOperatore", u"AzCodOperatore",      u"AzDenominazione",
                                          u"AzCompSubCodice",   u"AzCompDenominazione", u"AzCodFiscale",
                                          u"Dimensioni",        u"CodSettoreComparto",  u"NumDipendenti",
                                          u"Destinatario",      u"CodQuartiere",        u"PercMinPrivato",
                                          u"MenoDi15Dip",       u"CofRedditoAllievi",   u"AltroCof",
                                          u"AnnGest",           u"NumPratica",          u"CoeffQuotaPri"};
const char16_t* const kImportiApprovati[] = {u"ContribPubblico", u"ContribPrivato", u"CostoTotale"};
// The columns an update overwrites on all three stage rows.
const char16_t* const kColonneAggiornate[] = {u"AzGruppoOperatore",   u"AzCodOperatore", u"AzDenominazione",
                                              u"AzCompDenominazione", u"AzCodFiscale",   u"Dimensioni",
                                              u"ContribPubblico",     u"ContribPrivato", u"CostoTotale",
                                              u"CodSettoreComparto",  u"NumDipendenti",  u"Destinatario",
                                              u"CodQuartiere",        u"PercMinPrivato", u"MenoDi15Dip",
                                              u"CoeffQuotaPri"};

// Adds the three stage rows of the work row's company. The approved amounts
// go on stage 18 only; NumAllievi too, the other stages getting Null or, when
// `allieviNulli` is false, the column's default.
void inserisciStadi(kl::Recordset& aziende, kl::Recordset& provvi, bool allieviNulli) {
    for (const int stadio : kStadi) {
        aziende.addNew();
        for (const char16_t* colonna : kColonneComuni) aziende.setField(colonna, provvi.field(colonna));
        for (const char16_t* colonna : kImportiApprovati)
            aziende.setField(colonna, stadio == 18 ? provvi.field(colonna) : kl::Variant::null());
        if (stadio == 18)
            aziende.setField(u"NumAllievi", provvi.field(u"NumAllievi"));
        else if (allieviNulli)
            aziende.setField(u"NumAllievi", kl::Variant::null());
        aziende.setField(u"StatoAvanzamento", kl::Variant(stadio));
        aziende.update();
    }
}

const char16_t* const kCofinanziamenti[] = {u"CofRedditoAllievi", u"AltroCof"};

void aggiornaTutto(kl::Database& db, const QString& annGest, const QString& numPratica,
                   const OpzioniAziendeCorsi& opzioni) {
    CreaInstantaneaAziende(annGest, numPratica);
    {
        auto istantanea = db.openRecordset(QStringLiteral("TempAziendeCorsi"), kl::RecordsetType::Snapshot);
        for (; !istantanea->eof(); istantanea->moveNext()) {
            const QString chiave = CriterioChiaveAzienda(*istantanea);
            auto presente = db.openRecordset(QStringLiteral("SELECT * FROM AziendeCorsi_Provvi WHERE ") + chiave,
                                             kl::RecordsetType::Snapshot);
            if (!presente->eof()) continue;
            db.execute(QStringLiteral("DELETE * FROM AziendeCorsi WHERE ") + chiave, kl::FailOnError);
            db.execute(QStringLiteral("DELETE * FROM ConsuntiviAzienda WHERE ") + chiave, kl::FailOnError);
            db.execute(QStringLiteral("UPDATE Corsi SET CommittentiGestiti = 'N' WHERE IdAttivita = ") +
                           sqlNumero(kl::CDbl(istantanea->field(u"IdAttivita"))),
                       kl::FailOnError);
        }
    }
    EliminaInstantaneaAziende();

    auto provvi = db.openRecordset(QStringLiteral("AziendeCorsi_Provvi"), kl::RecordsetType::Snapshot);
    for (; !provvi->eof(); provvi->moveNext()) {
        const QString chiave = CriterioChiaveAzienda(*provvi);
        auto esistente =
            db.openRecordset(QStringLiteral("SELECT * FROM AziendeCorsi WHERE ") + chiave, kl::RecordsetType::Snapshot);
        if (esistente->eof()) {
            auto aziende = db.openRecordset(QStringLiteral("AziendeCorsi"), kl::RecordsetType::Dynaset);
            inserisciStadi(*aziende, *provvi, false);
            continue;
        }
        for (const int stadio : kStadi) {
            auto riga = db.openRecordset(QStringLiteral("SELECT * FROM AziendeCorsi WHERE ") + chiave +
                                             QStringLiteral(" AND StatoAvanzamento = ") + QString::number(stadio),
                                         kl::RecordsetType::Dynaset);
            if (riga->eof()) kl::raiseDbError(kl::dberr::NoCurrentRecord);
            riga->edit();
            for (const char16_t* colonna : kColonneAggiornate) riga->setField(colonna, provvi->field(colonna));
            if (opzioni.svuotaCofinanziamenti)
                for (const char16_t* colonna : kCofinanziamenti) riga->setField(colonna, provvi->field(colonna));
            if (stadio == 18 || opzioni.allieviSuTuttiGliStadi)
                riga->setField(u"NumAllievi", provvi->field(u"NumAllievi"));
            riga->update();
        }
    }
}

bool confermaAggiornamento(const QString& ultimaRiga) {
    return kl::MsgBox(righeMessaggio({QStringLiteral("La situazione delle aziende committenti è variata."),
                                      QStringLiteral("Proseguendo nell'aggiornamento i dati delle aziende verranno "
                                                     "sovrascritti"),
                                      ultimaRiga}),
                      kl::vbYesNo, QStringLiteral("Aggiornamento Aziende Committenti")) == kl::Answer::Yes;
}

}  // namespace

void ApplicaAziendeProvvisorie(const QString& annGest, const QString& numPratica, const OpzioniAziendeCorsi& opzioni) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    auto trasmesso = db.openRecordset(QStringLiteral("SELECT RendicontoTrasmesso FROM Corsi WHERE IdAttivita IN "
                                                     "(SELECT IdAttivita FROM AziendeCorsi_Provvi)"),
                                      kl::RecordsetType::Snapshot);
    if (trasmesso->eof()) kl::raiseDbError(kl::dberr::NoCurrentRecord);
    if (kl::CBool(trasmesso->field(u"RendicontoTrasmesso"))) {
        kl::MsgBox(QStringLiteral("Per la pratica scaricata è già stato trasmesso il rendiconto."));
        return;
    }

    const qint64 nelFile =
        kl::CLng(db.openRecordset(QStringLiteral("SELECT count(*) as NumAziendeAppoggio FROM AziendeCorsi_Provvi"),
                                  kl::RecordsetType::Snapshot)
                     ->field(u"NumAziendeAppoggio"));
    auto locali = db.openRecordset(QStringLiteral("SELECT * FROM AziendeCorsi WHERE StatoAvanzamento = 18 AND "
                                                  "AnnGest = ") +
                                       sqlTesto(annGest) + QStringLiteral(" AND NumPratica = ") + sqlTesto(numPratica) +
                                       QStringLiteral(" AND IdAttivita IN (SELECT IdAttivita FROM "
                                                      "AziendeCorsi_Provvi)"),
                                   kl::RecordsetType::Snapshot);
    qint64 nelDatabase = 0;
    for (; !locali->eof(); locali->moveNext()) ++nelDatabase;

    if (nelDatabase == 0) {
        auto aziende = db.openRecordset(QStringLiteral("AziendeCorsi"), kl::RecordsetType::Dynaset);
        auto provvi = db.openRecordset(QStringLiteral("AziendeCorsi_Provvi"), kl::RecordsetType::Snapshot);
        for (; !provvi->eof(); provvi->moveNext()) inserisciStadi(*aziende, *provvi, true);
        return;
    }
    if (nelDatabase == nelFile) {
        const bool nuove = EsistonoAziendeNuove();
        const bool mancanti = EsistonoAziendeNonPiuPresenti(annGest, numPratica);
        if ((nuove || mancanti) &&
            !confermaAggiornamento(QStringLiteral("e gli eventuali dati inseriti nella gestione committenti "
                                                  "dovranno essere riconfermati. Proseguire con "
                                                  "l'aggiornamento?")))
            return;
    } else if (!confermaAggiornamento(
                   QStringLiteral("e dovranno essere ricompilati. Proseguire con l'aggiornamento?"))) {
        return;
    }
    aggiornaTutto(db, annGest, numPratica, opzioni);
}

bool AggAziendeCorsi(FinestraCaricamento& finestra, const QString& percorso, const QString&) {
    return caricamento::esegui(finestra, QStringLiteral("AggAziendeCorsi"), caricamento::RitentaInDebug::No, [&] {
        kl::Database& db = databaseAperto(g_dbKL5500);
        db.execute(QStringLiteral("DELETE * FROM AziendeCorsi_Provvi"), kl::FailOnError);
        const QStringList linee = caricamento::righe(percorso);
        const OpzioniAziendeCorsi opzioni;
        qint64 conta = 0;
        QString annGest;
        QString numPratica;
        QString praticaDelFile;
        {
            auto provvi = db.openRecordset(QStringLiteral("AziendeCorsi_Provvi"), kl::RecordsetType::Dynaset);
            for (const QString& linea : linee) {
                ScomponiRecordScarico(finestra, senzaSpaziAgliEstremi(linea));
                const QList<ValoreColonna> valori = ValoriAziendaProvvisoria(finestra.CampiScarico, opzioni);
                // The file holds one dossier, its first line's: a company
                // of another is not taken for it.
                const QString& pratica = finestra.CampiScarico[21];
                if (conta == 0) praticaDelFile = senzaSpaziAgliEstremi(pratica);
                ValoreDiRisposta(ChiaveDiRisposta(pratica, {praticaDelFile}),
                                 CampoDiRisposta{opzioni.servizio, QStringLiteral("NumPratica di ") + opzioni.file,
                                                 pratica});
                ScriviAziendaProvvisoria(*provvi, valori);
                annGest = finestra.CampiScarico[22];
                numPratica = pratica;
                ++conta;
            }
        }
        if (conta > 0) ApplicaAziendeProvvisorie(annGest, numPratica, opzioni);
        return true;
    });
}
