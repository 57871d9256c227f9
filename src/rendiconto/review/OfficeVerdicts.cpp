#include "rendiconto/review/OfficeVerdicts.h"

#include "rendiconto/review/OfficeVerdictsFileLayout.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/RecordLines.h"
#include "core/ValueConversions.h"
#include "platform/base/AppError.h"
#include "platform/base/ItalianLocale.h"
#include "platform/base/TextFile.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/db/ValueRules.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

#include <QHash>

#include <array>
#include <bit>
#include <memory>
#include <optional>
#include <vector>

namespace office_verdicts {

namespace t = rendiconto::tracciato;

const QString kFile = QString::fromUtf16(t::kFileGiustificativiControllati);
constexpr int kErroreFile = 3;  // the file's own fault, not the database's

[[noreturn]] void rifiuta(int riga, const QString& motivo) {
    throw kl::AppError(kErroreFile,
                       QStringLiteral("Il file ") + kFile + QStringLiteral(" non è valido: riga ") +
                           QString::number(riga) + QStringLiteral(", ") + motivo +
                           QStringLiteral(". Nessun giustificativo è stato aggiornato."),
                       QStringLiteral("ApplicaGiustificativiControllati"));
}

// The operator's receipts: the condition every lookup starts with, so that
// a verdict never reaches another operator's receipt of the same data.
const QString kDelOperatore = QStringLiteral("GrupOpe = [pGrupOpe] AND Operatore = [pOperatore]");
const QString kParametriOperatore = QStringLiteral("[pGrupOpe] Text(255), [pOperatore] Long");

kl::Parameters parametriOperatore() {
    return {{QStringLiteral("pGrupOpe"), kl::Variant(g_GrupOpe)},
            {QStringLiteral("pOperatore"), kl::Variant(static_cast<int>(g_Operatore))}};
}

kl::Variant dataOppureNull(const GiustificativoControllato& g) {
    return g.data.isValid() ? kl::Variant(g.data) : kl::Variant::null();
}

// The columns of the rule of a line's type, in the order the rule names
// them after Data; empty for a type without a rule ("1"/"4": NumFattura
// and Riferimento_CodFisc, "2": Descrizione and Riferimento_CodFisc, "3":
// Descrizione and Riferimento).
enum class Regola { Nessuna, Fattura, DescrizioneCodFisc, DescrizioneRiferimento };

Regola regolaDelTipo(const QString& tipo) {
    if (tipo == QLatin1String("1") || tipo == QLatin1String("4")) return Regola::Fattura;
    if (tipo == QLatin1String("2")) return Regola::DescrizioneCodFisc;
    if (tipo == QLatin1String("3")) return Regola::DescrizioneRiferimento;
    return Regola::Nessuna;
}

// A rule's look-up key: the date's stored number and the two texts as the
// database compares them (the engine's letter-case-blind equality); none
// when a value is Null, which no condition "=" matches.
std::optional<QString> chiaveRegola(const kl::Variant& data, const kl::Variant& primo, const kl::Variant& secondo) {
    if (!data.isDate() || primo.isNull() || secondo.isNull()) return std::nullopt;
    // The date's number by its bits: equal exactly when the numbers are.
    return QString::number(std::bit_cast<quint64>(data.numberValue()), 16) + u'\x1f' +
           kl::db::textKey(primo.stringValue()) + u'\x1f' + kl::db::textKey(secondo.stringValue());
}

std::unique_ptr<kl::Recordset> perProgressivo(kl::Database& db, const QString& progr, kl::RecordsetType tipo) {
    kl::Parameters valori = parametriOperatore();
    valori.append({QStringLiteral("pProgr"), kl::Variant(progr)});
    return db.openRecordset(QStringLiteral("PARAMETERS ") + kParametriOperatore +
                                QStringLiteral(", [pProgr] Text(255); SELECT * FROM ElencoGiustif WHERE ") +
                                kDelOperatore + QStringLiteral(" AND ProgrGiustificativo = [pProgr]"),
                            tipo, 0, valori);
}

bool concorda(const kl::Variant& colonna, const QString& campo, bool taglia = false) {
    if (colonna.isNull()) return true;
    const QString testo = VarianteInStringa(colonna);
    return (taglia ? testo.trimmed() : testo) == campo;
}

bool concordaData(const kl::Variant& colonna, const QString& campo) {
    if (colonna.isNull()) return true;
    return colonna.isDate() && colonna.toDateTime().date().toString(kl::italian::shortDatePattern()) == campo;
}

// The columns of a receipt that a line is matched on.
struct Ricevuta {
    kl::Variant progr, tipo, numFattura, descrizione, data, riferimento, codFisc;
    static Ricevuta di(const kl::Recordset& rs) {
        return {rs.field(u"ProgrGiustificativo"), rs.field(u"TipoGiustif"), rs.field(u"NumFattura"),
                rs.field(u"Descrizione"),         rs.field(u"Data"),        rs.field(u"Riferimento"),
                rs.field(u"Riferimento_CodFisc")};
    }
};

// Whether the receipt agrees with the line in every column the line gives.
bool concordaRicevuta(const Ricevuta& r, const GiustificativoControllato& g) {
    return concorda(r.tipo, g.tipo, true) && concorda(r.numFattura, g.numFattura) &&
           concorda(r.descrizione, g.descrizione) && concordaData(r.data, g.dataTesto) &&
           concorda(r.riferimento, g.riferimento) && concorda(r.codFisc, g.codFisc);
}

// The operator's receipts read once, in the order a search of them finds
// them (their key's), with the first of them under each progressive and
// under each key of each type's rule: a line is then found by one look-up,
// not by a search of every receipt, and the receipt it reaches is the one
// the search would find first. One dynaset over the receipts serves every
// write.
class RicevuteOperatore {
public:
    explicit RicevuteOperatore(kl::Database& db)
        : rs_(db.openRecordset(QStringLiteral("PARAMETERS ") + kParametriOperatore +
                                   QStringLiteral("; SELECT * FROM ElencoGiustif WHERE ") + kDelOperatore +
                                   QStringLiteral(" ORDER BY ProgrGiustificativo, AnnualitaCif"),
                               kl::RecordsetType::Dynaset, 0, parametriOperatore())) {
        for (; !rs_->eof(); rs_->moveNext()) {
            const Ricevuta r = Ricevuta::di(*rs_);
            const int posizione = int(ricevute_.size());
            ricevute_.push_back({r, rs_->bookmark()});
            if (!r.progr.isNull()) primaSotto(perProgr_, kl::db::textKey(r.progr.stringValue()), posizione);
        }
    }

    // The receipt the line reaches, made current for writing: by its
    // progressive when that receipt agrees with it, else by the rule of its
    // type; false when none.
    bool trova(const GiustificativoControllato& g) {
        int posizione = -1;
        if (const int p = perProgr_.value(kl::db::textKey(g.progr), -1);
            p >= 0 && concordaRicevuta(ricevute_[size_t(p)].ricevuta, g)) {
            posizione = p;
        } else if (const Regola regola = regolaDelTipo(g.tipo); regola != Regola::Nessuna) {
            const kl::Variant data = dataOppureNull(g);
            const QString primo = regola == Regola::Fattura ? g.numFattura : g.descrizione;
            const QString secondo = regola == Regola::DescrizioneRiferimento ? g.riferimento : g.codFisc;
            if (const auto chiave = chiaveRegola(data, kl::Variant(primo), kl::Variant(secondo))) {
                posizione = indiceDi(regola).value(*chiave, -1);
            }
        }
        if (posizione < 0) return false;
        rs_->setBookmark(ricevute_[size_t(posizione)].segno);
        return true;
    }
    kl::Recordset& corrente() { return *rs_; }

private:
    // The receipts under the keys of a rule, made when a line first needs
    // it (a file found by progressive needs none).
    const QHash<QString, int>& indiceDi(Regola regola) {
        std::optional<QHash<QString, int>>& indice = perRegola_[size_t(regola)];
        if (indice) return *indice;
        indice.emplace();
        for (size_t posizione = 0; posizione < ricevute_.size(); ++posizione) {
            const Ricevuta& r = ricevute_[posizione].ricevuta;
            const kl::Variant& primo = regola == Regola::Fattura ? r.numFattura : r.descrizione;
            const kl::Variant& secondo = regola == Regola::DescrizioneRiferimento ? r.riferimento : r.codFisc;
            if (const auto chiave = chiaveRegola(r.data, primo, secondo)) primaSotto(*indice, *chiave, int(posizione));
        }
        return *indice;
    }
    static void primaSotto(QHash<QString, int>& indice, const QString& chiave, int posizione) {
        if (!indice.contains(chiave)) indice.insert(chiave, posizione);
    }

    struct Letta {
        Ricevuta ricevuta;
        kl::Bookmark segno;
    };
    std::unique_ptr<kl::Recordset> rs_;
    std::vector<Letta> ricevute_;
    QHash<QString, int> perProgr_;
    std::array<std::optional<QHash<QString, int>>, 4> perRegola_;
};

void aggiungiSegnaposto(kl::Database& db, const QString& tabella, const GiustificativoControllato& g) {
    const auto rs = db.openRecordset(tabella, kl::RecordsetType::Dynaset);
    const bool fattura = g.tipo == QLatin1String("1") || g.tipo == QLatin1String("4");
    rs->addNew();
    rs->setField(u"GrupOpe", kl::Variant(g_GrupOpe));
    rs->setField(u"Operatore", kl::Variant(static_cast<int>(g_Operatore)));
    rs->setField(u"ProgrGiustificativo", kl::Variant(ProssimoProgrGiustificativo()));
    rs->setField(u"TipoGiustif", kl::Variant::fromByte(static_cast<quint8>(g.tipo.toInt())));
    rs->setField(u"Descrizione", kl::Variant(g.descrizione));
    rs->setField(u"NumFattura", fattura ? kl::Variant(g.numFattura) : kl::Variant::null());
    rs->setField(u"Data", dataOppureNull(g));
    rs->setField(u"Riferimento_CodFisc", kl::Variant(g.codFisc));
    rs->setField(u"Riferimento", kl::Variant(g.riferimento));
    rs->setField(u"DataQuietanza", dataOppureNull(g));
    rs->setField(u"ImponibileTot", kl::Variant(1936270.0));
    rs->setField(u"ImportoTotale", kl::Variant(1936270.0));
    rs->setField(u"ImponibileTotEuro", kl::Variant(1000.0));
    rs->setField(u"ImportoTotaleEuro", kl::Variant(1000.0));
    for (const char16_t* zero :
         {u"IVATot", u"IVATotEuro", u"AltriOneri", u"AltriOneriEuro", u"ImportoParziale", u"ImportoParzialeEuro"})
        rs->setField(zero, kl::Variant(0.0));
    rs->setField(u"CodPag", kl::Variant(QStringLiteral("1")));
    for (const char16_t* vuoto : {u"AltroPag", u"PartnerCodFiscale", u"PartnerDenom"})
        rs->setField(vuoto, kl::Variant(QString()));
    rs->setField(u"CostoIndirettoFunzionamento", kl::Variant(QStringLiteral("N")));
    rs->setField(u"DocumentoVidimato", kl::Variant(false));
    rs->setField(u"AnnualitaCif", kl::Variant(QStringLiteral("9999")));
    rs->update();
}

bool tipoConRegola(const QString& tipo) { return regolaDelTipo(tipo) != Regola::Nessuna; }

// The whole file in one transaction; the number of receipts that became
// not admissible.
int applica(const QList<GiustificativoControllato>& righe, const QString& tabella) {
    kl::Database& db = databaseAperto(g_dbVX7310);
    kl::Transaction transazione(db);
    int contatore = 0;
    std::optional<RicevuteOperatore> ricevute;
    for (const GiustificativoControllato& g : righe) {
        // A placeholder added below is a receipt of the operator too: the
        // receipts are read again before the next line.
        if (!ricevute) ricevute.emplace(db);
        if (!ricevute->trova(g)) {
            // An unknown type has no rule: nothing is written for it, not
            // even the placeholder, whose type column takes only a number.
            if (kl::rawCommandLine() == QLatin1String("DEBUG") && tipoConRegola(g.tipo)) {
                aggiungiSegnaposto(db, tabella, g);
                ricevute.reset();
            }
            continue;
        }
        kl::Recordset& rs = ricevute->corrente();
        const kl::Variant prima = rs.field(u"Ammissibile");
        if (!prima.isNull() && VarianteInStringa(prima) != g.verdetto) ++contatore;
        rs.edit();
        rs.setField(u"Ammissibile", kl::Variant(g.verdetto));
        rs.setField(u"AmmissibileNote", kl::Variant(g.nota));
        rs.setField(u"Verificato", kl::Variant(QStringLiteral("S")));
        rs.update();
    }
    transazione.commit();
    return contatore;
}

}  // namespace office_verdicts

using namespace office_verdicts;

QList<GiustificativoControllato> LeggiGiustificativiControllati(const QString& testo) {
    QList<GiustificativoControllato> righe;
    const QStringList linee = kl::textfile::splitLines(testo);
    std::array<QString, 51> campi;
    // The dates of a file repeat: each text is read as a date once.
    QHash<QString, QDate> date;
    const QString formaData = kl::italian::shortDatePattern();
    for (int i = 0; i < linee.size(); ++i) {
        const QString& linea = linee[i];
        if (linea.trimmed().isEmpty()) continue;
        if (!linea.startsWith(u'#')) rifiuta(i + 1, QStringLiteral("il record non inizia con il carattere '#'"));
        try {
            ScomponiRecordIn(campi, linea, {}, QStringLiteral("LeggiGiustificativiControllati"));
        } catch (const kl::AppError& e) {
            rifiuta(i + 1, e.number() == kl::err::SubscriptOutOfRange
                               ? QStringLiteral("il record ha più di 51 campi")
                               : QStringLiteral("un campo non è chiuso dal carattere '#'"));
        }
        GiustificativoControllato g;
        g.progr = campi[t::campoGiustificativo(u"ProgrGiustificativo")];
        g.tipo = campi[t::campoGiustificativo(u"TipoGiustif")];
        g.numFattura = campi[t::campoGiustificativo(u"NumFattura")];
        g.descrizione = campi[t::campoGiustificativo(u"Descrizione")];
        g.dataTesto = campi[t::campoGiustificativo(u"Data")];
        g.riferimento = campi[t::campoGiustificativo(u"Riferimento")];
        g.codFisc = campi[t::campoGiustificativo(u"Riferimento_CodFisc")];
        const QString& verdetto = campi[t::campoGiustificativo(u"Ammissibile")];
        g.verdetto =
            verdetto == QStringView(t::kVerdettoNonAmmissibile) ? QString::fromUtf16(t::kNonAmmissibile) : verdetto;
        g.nota = campi[t::campoGiustificativo(u"AmmissibileNote")];
        if (!g.dataTesto.isEmpty()) {
            const auto letta = date.constFind(g.dataTesto);
            g.data =
                letta != date.cend() ? *letta : *date.insert(g.dataTesto, QDate::fromString(g.dataTesto, formaData));
            if (!g.data.isValid())
                rifiuta(i + 1,
                        QStringLiteral("la data \"") + g.dataTesto + QStringLiteral("\" non è nella forma gg/mm/aaaa"));
        }
        righe << g;
    }
    return righe;
}

bool VerificaGiustificativoProgr(const GiustificativoControllato& riga) {
    const auto rs = perProgressivo(databaseAperto(g_dbVX7310), riga.progr, kl::RecordsetType::Snapshot);
    if (rs->eof()) return false;
    return concordaRicevuta(Ricevuta::di(*rs), riga);
}

QString ProssimoProgrGiustificativo() {
    const auto rs = databaseAperto(g_dbVX7310)
                        .openRecordset(QStringLiteral("SELECT Max(ProgrGiustificativo) AS Ultimo FROM ElencoGiustif"),
                                       kl::RecordsetType::Snapshot);
    const qint64 ultimo = VarianteInStringa(rs->field(u"Ultimo")).toLongLong();
    return RiempiInTesta(QString::number(ultimo + 1), 6, QStringLiteral("0"));
}

int ApplicaGiustificativiControllati(const QString& nomeFile, const QString& tabella) {
    int contatore = 0;
    try {
        const QList<GiustificativoControllato> righe =
            LeggiGiustificativiControllati(kl::textfile::readAll(kl::inProgramFolder(nomeFile)));
        contatore = applica(righe, tabella);
        databaseAperto(g_dbKL5500)
            .execute(QStringLiteral("PARAMETERS [pNumPratica] Text(255); UPDATE Rendiconti SET "
                                    "ScaricoAmmissibili = 'S' WHERE NumPratica = [pNumPratica]"),
                     kl::FailOnError, {{QStringLiteral("pNumPratica"), kl::Variant(g_NumPratica)}});
    } catch (const kl::AppError& e) {
        kl::MsgBox(e.description(), kl::vbOKOnly);
        return -1;
    }
    if (contatore > 0)
        kl::MsgBox(QStringLiteral("L'aggiornamento dei dati è avvenuto con successo il numero di giustificativi non "
                                  "ammissibili è aumentato di ") +
                       QString::number(contatore) + QStringLiteral("\r\n") +
                       QStringLiteral(
                           "E' possibile utilizzare la funzione di estrazione su .xls per prenderne visione."),
                   kl::vbInformation, QStringLiteral("Aggiornamento dati"));
    else
        kl::MsgBox(QStringLiteral("L'aggiornamento dei dati è avvenuto con successo. Non sono stati individuati "
                                  "giustificativi non ammissibili."),
                   kl::vbInformation, QStringLiteral("Aggiornamento dati"));
    return contatore;
}
