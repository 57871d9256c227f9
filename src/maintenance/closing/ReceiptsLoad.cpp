#include "maintenance/closing/ReceiptsLoad.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "maintenance/closing/ClosingFiles.h"
#include "maintenance/closing/ClosingQueries.h"
#include "maintenance/closing/ShareFileFields.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/ValueRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace carico_ricevute {

using namespace colonne_scarico;

namespace {

// The search for the receipt a record stands for, among the receipts of the
// record's own operator: another operator's receipt with the same data is
// never taken over. Every value from the file is bound, the date as a date.
struct Ricerca {
    QString sql;
    kl::Parameters valori;
};
Ricerca ricercaGiustificativo(const Campo& campo, const QString& tabella, qint32 tipo) {
    Ricerca r;
    QString dichiarati = QStringLiteral("[pGrupOpe] Text(255), [pOperatore] Long");
    r.valori = {{QStringLiteral("pGrupOpe"), kl::Variant(campo(giust(u"GrupOpe")))},
                {QStringLiteral("pOperatore"), kl::Variant::fromLong(InteroScaricato(campo(giust(u"Operatore"))))}};
    QString condizione;
    if (tipo == 3) {
        condizione = QStringLiteral(" AND TipoGiustif = 0");
    } else {
        const bool fattura = tipo == 1;
        dichiarati += QStringLiteral(", [pTipo] Long, [pData] DateTime, [pTesto] Text(255), [pRif] Text(255)");
        r.valori.append({QStringLiteral("pTipo"), kl::Variant::fromLong(tipo)});
        r.valori.append({QStringLiteral("pData"), kl::Variant(DataScaricata(campo(giust(u"Data"))))});
        r.valori.append(
            {QStringLiteral("pTesto"), kl::Variant(campo(fattura ? giust(u"NumFattura") : giust(u"Descrizione")))});
        r.valori.append({QStringLiteral("pRif"),
                         kl::Variant(campo(fattura ? giust(u"Riferimento_CodFisc") : giust(u"Riferimento")))});
        condizione = fattura ? QStringLiteral(
                                   " AND TipoGiustif = [pTipo] AND NumFattura = [pTesto] AND Data = [pData] "
                                   "AND Riferimento_CodFisc = [pRif]")
                             : QStringLiteral(
                                   " AND TipoGiustif = [pTipo] AND Descrizione = [pTesto] AND Data = "
                                   "[pData] AND Riferimento = [pRif]");
    }
    r.sql = QStringLiteral("PARAMETERS ") + dichiarati + QStringLiteral("; SELECT * FROM [") + tabella +
            QStringLiteral("] WHERE GrupOpe = [pGrupOpe] AND Operatore = [pOperatore]") + condizione;
    return r;
}

// A column's text of ASCII characters only, read where the recordset keeps
// it (Recordset::asciiField); none for any other value and for a column the
// table lacks, which leggi reads.
std::optional<QByteArrayView> testoAscii(const kl::Recordset& rs, const ColonneGiustificativi& k, Colonna c) {
    const int i = k.indice(c);
    return i >= 0 ? rs.asciiField(i) : std::nullopt;
}

// Whether the field of the receipt being edited already holds exactly what
// it would be given (the same type and value, a text letter for letter).
bool giaScritto(const kl::Recordset& rs, int i, const kl::Variant& valore) {
    if (rs.editMode() != kl::EditMode::InProgress) return false;
    if (i < 0) return false;
    try {
        const kl::Variant nuovo = kl::db::convertForField(valore, rs.fieldType(i));
        if (nuovo.type() == kl::Variant::Type::String) {
            // A text of the row as read compared where it is kept.
            if (const auto ascii = rs.asciiField(i))
                return nuovo.stringValue() == QLatin1StringView(*ascii) &&
                       nuovo.stringValue().size() <= rs.fieldSize(i);
        }
        const kl::Variant attuale = rs.field(i);
        if (nuovo.type() != attuale.type()) return false;
        switch (nuovo.type()) {
        case kl::Variant::Type::String:
            return nuovo.stringValue() == attuale.stringValue() && nuovo.stringValue().size() <= rs.fieldSize(i);
        case kl::Variant::Type::Long: return nuovo.integerValue() == attuale.integerValue();
        default: return false;
        }
    } catch (const kl::AppError&) {
        return false;  // the field's own assignment gives the error
    }
}

// The columns of the receipts' unique key are written only when they
// change: one written again with its own value makes the engine move the
// row's index entry for nothing.
void scriviChiave(kl::Recordset& rs, const ColonneGiustificativi& k, Colonna c, const kl::Variant& valore) {
    if (!giaScritto(rs, k.indice(c), valore)) k.scrivi(rs, c, valore);
}

// `data` is the record's date when it was already read.
void scriviGiustificativo(kl::Recordset& rs, const ColonneGiustificativi& k, const Campo& campo,
                          const OpzioniGiustificativi& opzioni, const std::optional<QDate>& data) {
    scriviChiave(rs, k, cGrupOpe, campo(giust(u"GrupOpe")));
    scriviChiave(rs, k, cOperatore, campo(giust(u"Operatore")));
    k.scrivi(rs, cProgrUT, campo(giust(u"ProgrGiustificativo_UT")));
    k.scrivi(rs, cTipo, campo(giust(u"TipoGiustif")));
    k.scrivi(rs, cNumFattura, campo(giust(u"NumFattura")));
    k.scrivi(rs, cDescrizione, campo(giust(u"Descrizione")));
    k.scrivi(rs, cData, data ? *data : DataScaricata(campo(giust(u"Data"))));
    k.scrivi(rs, cRiferimento, campo(giust(u"Riferimento")));
    k.scrivi(rs, cRifCodFisc, campo(giust(u"Riferimento_CodFisc")));
    if (!campo(giust(u"DataQuietanza")).isEmpty())
        k.scrivi(rs, cDataQuietanza, DataScaricata(campo(giust(u"DataQuietanza"))));
    const auto importo = [&](int n, Colonna euro, Colonna lire) {
        const ImportoLireEuro valore = ImportoEuroScaricato(campo(n));
        k.scrivi(rs, euro, valore.euro);
        k.scrivi(rs, lire, valore.lire);
    };
    importo(giust(u"ImponibileTotEuro"), cImponibileEuro, cImponibile);
    importo(giust(u"IVATotEuro"), cIvaEuro, cIva);
    importo(giust(u"AltriOneriEuro"), cAltriEuro, cAltri);
    importo(giust(u"ImportoTotaleEuro"), cTotaleEuro, cTotale);
    k.scrivi(rs, cCodPag, campo(giust(u"CodPag")));
    k.scrivi(rs, cAltroPag, campo(giust(u"AltroPag")));
    if (opzioni.riferimentoNotaCredito && !campo(giust(u"NumFatturaAcc")).isEmpty()) {
        k.scrivi(rs, cNumFatturaAcc, campo(giust(u"NumFatturaAcc")));
        k.scrivi(rs, cDataFatturaAcc, DataScaricata(campo(giust(u"DataFatturaAcc"))));
        k.scrivi(rs, cCodFiscAcc, campo(giust(u"CodFiscFatturaAcc")));
    }
    k.scrivi(rs, cCosto, campo(giust(u"CostoIndirettoFunzionamento")));
    k.scrivi(rs, cGrupOpeUT, QStringLiteral("X"));
    k.scrivi(rs, cOperatoreUT, kl::Variant::fromLong(99));
    k.scrivi(rs, cParzialeEuro, 0.0);
    k.scrivi(rs, cParziale, 0.0);
    scriviChiave(rs, k, cAnnualita, QStringLiteral("9999"));
}

}  // namespace

CaricamentoGiustificativi::CaricamentoGiustificativi(kl::Database& db, const QString& nomeTabella, const Campo& campo,
                                                     const OpzioniGiustificativi& opzioni)
    : db_(db), tabella_(nomeTabella), campo_(campo), opzioni_(opzioni) {
    prossimo_ = ViduvProgrGiustificativo();
    tutte_ = db_.openRecordset(nomeTabella, kl::RecordsetType::Dynaset);
    colonne_.emplace(*tutte_, kNomiColonne);
    finali_ = puoScrivereFinali();
    for (; !tutte_->eof(); tutte_->moveNext()) {
        registra(tutte_->bookmark(), chiaviRiga(*tutte_));
        if (finali_ && marcataORiferita(*tutte_)) finali_ = false;
        // A receipt the load does not write again keeps its flag: one
        // the statement would change from a text equal to "S" to "S".
        const auto costo = testoAscii(*tutte_, *colonne_, cCosto);
        if ((costo ? costo_.di(*costo) : costo_.di(colonne_->leggi(*tutte_, cCosto))) == CostoS::Incerto)
            costiIncerti_.insert(tutte_->bookmark());
    }
}

void CaricamentoGiustificativi::carica() {
    ControllaCampiGiustificativo(campo_, opzioni_);
    dataRecord_.reset();
    const qint32 tipo = InteroScaricato(campo_(giust(u"TipoGiustif")));
    const bool cerca = !(tipo == 3 && opzioni_.tipo3SempreNuovo);
    if (cerca) {
        const auto trovate = ricevute_.constFind(chiaveRecord(tipo));
        if (trovate != ricevute_.cend() && trovate->size() > 1) return cercaERegistra(tipo, *trovate);
        if (trovate != ricevute_.cend()) {
            tutte_->setBookmark(trovate->front());
            if (senzaNumeroCentrale(*tutte_)) return salva(*tutte_, ModoRiga::Modifica);
        }
    }
    aggiungi();
}

QString CaricamentoGiustificativi::testoChiave(const kl::Variant& v) { return kl::db::textKey(kl::CStr(v)); }

CaricamentoGiustificativi::Chiavi CaricamentoGiustificativi::chiaviRiga(const kl::Recordset& rs) const {
    const ColonneGiustificativi& k = *colonne_;
    Chiavi chiavi;
    // The texts of the row as read are keyed where the recordset keeps
    // them; any other value as its Variant.
    const std::optional<QByteArrayView> grupOpeAscii = testoAscii(rs, k, cGrupOpe);
    const QString* gruppoAscii = grupOpeAscii ? &gruppo_.di(*grupOpeAscii) : nullptr;
    const kl::Variant grupOpe = gruppoAscii ? kl::Variant() : k.leggi(rs, cGrupOpe);
    const kl::Variant operatore = k.leggi(rs, cOperatore);
    const kl::Variant tipo = k.leggi(rs, cTipo);
    if ((!gruppoAscii && grupOpe.isNull()) || operatore.isNull() || tipo.isNull()) return chiavi;
    const QString& gruppo = gruppoAscii ? *gruppoAscii : gruppo_.di(kl::CStr(grupOpe));
    const qint32 numeroOperatore = kl::CLng(operatore);
    const qint32 t = kl::CLng(tipo);
    if (t == 0) chiavi.aggiungi(Chiave().parte(gruppo).numero(numeroOperatore).parte(u"0").testo());
    const kl::Variant data = k.leggi(rs, cData);
    if (data.isNull()) return chiavi;
    const bool fattura = t == 1;
    const Colonna ca = fattura ? cNumFattura : cDescrizione;
    const Colonna cb = fattura ? cRifCodFisc : cRiferimento;
    const std::optional<QByteArrayView> aAscii = testoAscii(rs, k, ca);
    const kl::Variant va = aAscii ? kl::Variant() : k.leggi(rs, ca);
    const std::optional<QByteArrayView> bAscii = testoAscii(rs, k, cb);
    const kl::Variant vb = bAscii ? kl::Variant() : k.leggi(rs, cb);
    if ((!aAscii && va.isNull()) || (!bAscii && vb.isNull())) return chiavi;
    const QString testo = aAscii ? QString() : kl::CStr(va);
    const double seriale = data.dateSerial();
    const QString riferimento = bAscii ? QString() : kl::CStr(vb);
    Chiave chiave;
    chiave.parte(gruppo).numero(numeroOperatore).numero(t);
    if (aAscii)
        chiave.parteChiave(*aAscii);
    else
        chiave.parteChiave(testo);
    chiave.data(seriale);
    if (bAscii)
        chiave.parteChiave(*bAscii);
    else
        chiave.parteChiave(riferimento);
    chiavi.aggiungi(chiave.testo());
    return chiavi;
}

const QString& CaricamentoGiustificativi::chiaveRecord(qint32 tipo) {
    const QString& gruppo = gruppo_.di(campo_(giust(u"GrupOpe")));
    const qint32 operatore = InteroScaricato(campo_(giust(u"Operatore")));
    Chiave chiave;
    chiave.parte(gruppo).numero(operatore);
    if (tipo == 3) {
        chiave.parte(u"0").in(cercata_);
        return cercata_;
    }
    dataRecord_ = DataScaricata(campo_(giust(u"Data")));
    const double data = kl::Variant(*dataRecord_).dateSerial();
    const bool fattura = tipo == 1;
    chiave.numero(tipo)
        .parteChiave(campo_(fattura ? giust(u"NumFattura") : giust(u"Descrizione")))
        .data(data)
        .parteChiave(campo_(fattura ? giust(u"Riferimento_CodFisc") : giust(u"Riferimento")))
        .in(cercata_);
    return cercata_;
}

bool CaricamentoGiustificativi::senzaNumeroCentrale(const kl::Recordset& rs) const {
    const kl::Variant centrale = colonne_->leggi(rs, cProgrUT);
    return opzioni_.ancheConNumeroCentrale || centrale.isNull() || kl::CStr(centrale).isEmpty();
}

void CaricamentoGiustificativi::registra(kl::Bookmark riga, Chiavi chiavi) {
    const auto togli = [&](Righe& righe) { righe.erase(std::find(righe.begin(), righe.end(), riga)); };
    const auto vecchie = chiaviDi_.find(riga);
    if (vecchie == chiaviDi_.end()) {
        for (int i = 0; i < chiavi.quante; ++i) ricevute_[chiavi.testi[size_t(i)]].append(riga);
        chiaviDi_.insert(riga, std::move(chiavi));
        return;
    }
    if (*vecchie == chiavi) {
        // Its keys again: the receipt goes last among those of each.
        for (int i = 0; i < chiavi.quante; ++i) {
            Righe& righe = ricevute_[chiavi.testi[size_t(i)]];
            if (righe.back() == riga) continue;
            togli(righe);
            righe.append(riga);
        }
        return;
    }
    for (int i = 0; i < vecchie->quante; ++i) {
        const auto righe = ricevute_.find(vecchie->testi[size_t(i)]);
        togli(*righe);
        if (righe->isEmpty()) ricevute_.erase(righe);
    }
    for (int i = 0; i < chiavi.quante; ++i) ricevute_[chiavi.testi[size_t(i)]].append(riga);
    *vecchie = std::move(chiavi);
}

void CaricamentoGiustificativi::cercaERegistra(qint32 tipo, const Righe candidate) {
    const Ricerca ricerca = ricercaGiustificativo(campo_, tabella_, tipo);
    auto trovato = db_.openRecordset(ricerca.sql, kl::RecordsetType::Dynaset, 0, ricerca.valori);
    if (trovato->eof()) return aggiungi();
    const QString primo = chiavePrimaria(*trovato);
    for (const kl::Bookmark riga : candidate) {
        tutte_->setBookmark(riga);
        if (chiavePrimaria(*tutte_) != primo) continue;
        if (senzaNumeroCentrale(*tutte_)) return salva(*tutte_, ModoRiga::Modifica);
        return aggiungi();
    }
    // The search finds only receipts of the record's key.
    kl::raiseError(kl::dberr::NoCurrentRecord, opzioni_.procedura);
}

QString CaricamentoGiustificativi::chiavePrimaria(const kl::Recordset& rs) {
    return Chiave()
        .parte(testoChiave(rs.field("GrupOpe")))
        .parte(kl::CStr(rs.field("Operatore")))
        .parte(testoChiave(rs.field("ProgrGiustificativo")))
        .parte(testoChiave(rs.field("AnnualitaCIF")))
        .testo();
}

void CaricamentoGiustificativi::aggiungi() {
    const QString numero = prossimo_;
    salva(*tutte_, ModoRiga::Nuova, numero);
    const double valore = (valoreProssimo_ ? *valoreProssimo_ : kl::Val(numero)) + 1;
    // A whole number short of 10^15 is written with its digits alone, led by
    // zeros to six, as QString::number and RiempiInTesta write it.
    if (valore >= 0 && valore < 1e15 && valore == std::floor(valore)) {
        char cifre[20];
        const char* const fine = std::to_chars(cifre, cifre + sizeof cifre, qint64(valore)).ptr;
        const qsizetype lunghezza = fine - cifre;
        QString testo;
        testo.reserve(std::max<qsizetype>(lunghezza, 6));
        for (qsizetype i = lunghezza; i < 6; ++i) testo += u'0';
        testo += QLatin1StringView(cifre, lunghezza);
        prossimo_ = std::move(testo);
        valoreProssimo_ = valore;
        return;
    }
    prossimo_ = RiempiInTesta(QString::number(valore, 'f', 0), 6, QStringLiteral("0"));
    valoreProssimo_.reset();
}

void CaricamentoGiustificativi::salva(kl::Recordset& rs, ModoRiga modo, const QString& numero) {
    Chiavi chiavi;
    Scritta scritta;
    CostoS costo = CostoS::Diverso;
    SalvaRiga(rs, modo, [&] {
        if (modo == ModoRiga::Nuova) colonne_->scrivi(rs, cProgr, numero);
        scriviGiustificativo(rs, *colonne_, campo_, opzioni_, dataRecord_);
        if (finali_) scritta = scriviFinale(rs);
        chiavi = chiaviRiga(rs);
        costo = costo_.di(colonne_->leggi(rs, cCosto));
    });
    const kl::Bookmark riga = modo == ModoRiga::Nuova ? rs.lastModified() : rs.bookmark();
    registra(riga, std::move(chiavi));
    costiIncerti_.remove(riga);
    if (costo == CostoS::Incerto) costiIncerti_.insert(riga);
    // Only a receipt written: a write that failed left the row as it was.
    if (finali_) scritte_.insert(riga, scritta);
}

}  // namespace carico_ricevute

using carico_ricevute::CaricamentoGiustificativi;
using carico_ricevute::vuoto;

// serves: CalcolaProgrGiustificativo
QString ViduvProgrGiustificativo() {
    auto rs = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT Max(ProgrGiustificativo) FROM ElencoGiustif"));
    const kl::Variant massimo = rs->eof() ? kl::Variant::null() : rs->field(0);
    if (massimo.isNull() || kl::CStr(massimo).isEmpty()) return QStringLiteral("000001");
    return RiempiInTesta(QString::number(qint64(kl::Val(kl::CStr(massimo))) + 1), 6, QStringLiteral("0"));
}

bool CaricaGiustDPS(const QString& nomeFile, const QString& nomeTabella, const CanaleScarico& canale,
                    const OpzioniGiustificativi& opzioni) {
    if (opzioni.marcatiPassati) opzioni.marcatiPassati->dalleRicevute.reset();
    if (opzioni.costiScritti) *opzioni.costiScritti = false;
    std::shared_ptr<const GiustificativiMarcati> marcati;
    bool costiScritti = false;
    bool nessunaDaRicalcolare = false;
    if (opzioni.nessunaDaRicalcolare) *opzioni.nessunaDaRicalcolare = false;
    const bool caricato =
        CaricaFileInTransazione(databaseAperto(g_dbVX7310), canale, opzioni.procedura, ErroreRecord::Riprova,
                                [&](RipetiRecord& ripeti) {
                                    marcati.reset();
                                    CaricamentoGiustificativi caricamento(*g_dbVX7310, nomeTabella, canale.campo,
                                                                          opzioni);
                                    const qint64 righe =
                                        canale.perOgniRecord(nomeFile, [&] { ripeti([&] { caricamento.carica(); }); });
                                    if (righe > 0) {
                                        marcati = caricamento.concludi();
                                        costiScritti = marcati && caricamento.costiScritti();
                                        nessunaDaRicalcolare = marcati && caricamento.nessunaDaRicalcolare();
                                        return EsitoFile::Caricato;
                                    }
                                    vuoto(canale, opzioni.testoFileVuoto);
                                    return EsitoFile::Fallito;
                                });
    // Handed on only when the receipts were kept.
    if (caricato && marcati) opzioni.marcatiPassati->dalleRicevute = std::move(marcati);
    if (caricato && costiScritti && opzioni.costiScritti) *opzioni.costiScritti = true;
    if (caricato && nessunaDaRicalcolare && opzioni.nessunaDaRicalcolare) *opzioni.nessunaDaRicalcolare = true;
    return caricato;
}

bool CaricaGiustDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa) {
    CanaleScarico canale;
    canale.attesa = attesa;
    return CaricaGiustDPS(nomeFile, nomeTabella, canale, OpzioniGiustificativi{});
}
