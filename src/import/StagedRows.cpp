#include "import/StagedRows.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/jetsql/JetSql.h"

#include <QHash>
#include <QSet>

#include <optional>
#include <vector>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include <utility>

namespace {

QString chiave(QStringView colonna) { return colonna.toString().toLower(); }

// Two values of one kind written alike (the same text, the same number, or
// both Null): whatever is derived from the one is derived from the other.
bool scrittoUguale(const kl::Variant& a, const kl::Variant& b) {
    if (a.type() != b.type()) return false;
    if (a.isString()) return a.stringValue() == b.stringValue();
    return a.isNull() || (a.isNumber() && a.numberValue() == b.numberValue());
}

QString selezioneSpese(const QString& condizione, const QString& ordine) {
    // Rows of one type and merge progressive keep the file's key order.
    return QStringLiteral("SELECT * FROM Qry_Spese_Sostenute_CARICAEST WHERE ") + condizione +
           QStringLiteral(" ORDER BY ") + ordine +
           QStringLiteral("ProgrAccorp, ProgrAttivita, AnnoInizio, AnnGest, AnnoSolare, Quadrimestre");
}

}  // namespace

qsizetype RigaInAppoggio::posizione(QStringView colonna) const {
    if (!colonne_) return -1;
    const QStringList& nomi = colonne_->nomi;
    // The names are one of each, letter case aside: a column of the name is
    // the one.
    auto& trovata = colonne_->trovate[(reinterpret_cast<quintptr>(colonna.data()) >> 1) % colonne_->trovate.size()];
    if (trovata.first == colonna.data()) {
        const QString& nome = nomi[trovata.second];
        if (nome.size() == colonna.size() &&
            (std::memcmp(nome.constData(), colonna.data(), size_t(colonna.size()) * sizeof(QChar)) == 0 ||
             nome.compare(colonna, Qt::CaseInsensitive) == 0))
            return trovata.second;
    }
    const qsizetype i = cerca(nomi, colonna);
    if (i >= 0) trovata = {colonna.data(), i};
    return i;
}

qsizetype RigaInAppoggio::cerca(const QStringList& nomi, QStringView colonna) {
    // A name written as the query gives it is the one.
    for (qsizetype i = 0; i < nomi.size(); ++i)
        if (nomi[i].size() == colonna.size() && QStringView(nomi[i]) == colonna) return i;
    for (qsizetype i = 0; i < nomi.size(); ++i)
        if (nomi[i].size() == colonna.size() && nomi[i].compare(colonna, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

const kl::Variant& RigaInAppoggio::nullo() {
    static const kl::Variant valore = kl::Variant::null();
    return valore;
}

const kl::Variant& RigaInAppoggio::operator[](QStringView colonna) const { return valoreIn(posizione(colonna)); }

void RigaInAppoggio::imposta(QStringView colonna, const kl::Variant& valore) {
    if (const qsizetype i = posizione(colonna); i >= 0) valori_[i] = valore;
}

QString RigaInAppoggio::testo(QStringView colonna) const {
    const kl::Variant& valore = (*this)[colonna];
    return valore.isNull() ? QString() : kl::CStr(valore);
}

std::shared_ptr<const RigaInAppoggio::Colonne> RigaInAppoggio::colonneDi(QStringList nomi) {
    auto colonne = std::make_shared<Colonne>();
    colonne->nomi = std::move(nomi);
    colonne->periodo = {cerca(colonne->nomi, u"IdAttivita"), cerca(colonne->nomi, u"AnnoSolare"),
                        cerca(colonne->nomi, u"Quadrimestre")};
    return colonne;
}

qint32 RigaInAppoggio::IdAttivita() const { return kl::CLng(colonne_ ? valoreIn(colonne_->periodo[0]) : nullo()); }
qint16 RigaInAppoggio::AnnoSolare() const { return kl::CInt(colonne_ ? valoreIn(colonne_->periodo[1]) : nullo()); }
quint8 RigaInAppoggio::Quadrimestre() const { return kl::CByte(colonne_ ? valoreIn(colonne_->periodo[2]) : nullo()); }

bool RigaInAppoggio::accorpato() const {
    const kl::Variant principale = (*this)[u"IdCorsoPrincipale"];
    return testo(u"TipoAttivita") == u"C" && !principale.isNull() && kl::CLng(principale) != IdAttivita();
}

QList<RigaInAppoggio> RigaInAppoggio::leggi(const QString& sql, qsizetype colonneInPiu) {
    QList<RigaInAppoggio> righe;
    auto rs = snapshotAperto(g_dbKL5500, sql);
    // The columns by their keys, once for every row: a query of two tables
    // names a column both give "Table.Column", and the checks read the
    // activity's columns by their own name (the first of a name counts).
    QList<int> colonne;
    QStringList nomi;
    QSet<QString> chiavi;
    for (int i = 0; i < rs->fieldCount(); ++i) {
        QString nome = rs->fieldName(i);
        const qsizetype punto = nome.lastIndexOf(u'.');
        if (punto >= 0) nome = nome.mid(punto + 1);
        if (chiavi.contains(chiave(nome))) continue;
        chiavi.insert(chiave(nome));
        colonne.append(i);
        nomi.append(nome);
    }
    const std::shared_ptr<const Colonne> condivisi = colonneDi(std::move(nomi));
    for (; !rs->eof(); rs->moveNext()) {
        RigaInAppoggio riga;
        riga.colonne_ = condivisi;
        riga.valori_.reserve(colonne.size() + colonneInPiu);
        for (const int i : colonne) riga.valori_.append(rs->field(i));
        righe.append(std::move(riga));
    }
    return righe;
}

void RigaInAppoggio::aggiungiColonne(QList<RigaInAppoggio>& righe, const QStringList& nomi,
                                     const std::vector<QList<kl::Variant>>& valori) {
    if (righe.isEmpty()) return;
    QStringList tutti = righe.front().colonne_->nomi;
    QList<qsizetype> nuove;
    for (qsizetype i = 0; i < nomi.size(); ++i) {
        if (cerca(tutti, nomi[i]) >= 0) continue;
        tutti.append(nomi[i]);
        nuove.append(i);
    }
    const std::shared_ptr<const Colonne> condivisi = colonneDi(std::move(tutti));
    for (qsizetype r = 0; r < righe.size(); ++r) {
        RigaInAppoggio& riga = righe[r];
        riga.colonne_ = condivisi;
        for (const qsizetype i : nuove) riga.valori_.append(valori[size_t(r)][i]);
    }
}

namespace {

// The activity of Corsi each row's key names (its first four columns),
// found as the stored queries' join finds it, without running the join
// again for every row: the texts compared by their equality keys, the
// numbers as numbers, a Null matching nothing. Nothing when a key holds a
// value of another kind, or two activities share one key (the join then
// gives the row twice): the stored query answers then.
std::optional<std::vector<QList<kl::Variant>>> attivitaDelleRighe(const QList<RigaInAppoggio>& righe,
                                                                  const QStringList& colonne) {
    const auto chiave = [](const kl::Variant& progr, const kl::Variant& anno, const kl::Variant& accorp,
                           const kl::Variant& gestione, QString& chiave) {
        if (progr.isNull() || anno.isNull() || accorp.isNull() || gestione.isNull()) return true;
        if (!progr.isString() || !anno.isString() || !gestione.isString()) return false;
        switch (accorp.type()) {
        case kl::Variant::Type::Byte:
        case kl::Variant::Type::Integer:
        case kl::Variant::Type::Long:
        case kl::Variant::Type::Double: break;
        default: return false;
        }
        const double numero = accorp.numberValue();
        const auto bits = std::bit_cast<std::array<char16_t, 4>>(numero == 0 ? 0.0 : numero);
        chiave = kl::jet::textEqualityKey(progr.stringValue()) + u'\x1f' +
                 kl::jet::textEqualityKey(anno.stringValue()) + u'\x1f' +
                 kl::jet::textEqualityKey(gestione.stringValue()) + u'\x1f';
        chiave += QStringView(bits.data(), qsizetype(bits.size()));
        return true;
    };
    QString sql = QStringLiteral("SELECT ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest");
    for (const QString& colonna : colonne) sql += QStringLiteral(", ") + colonna;
    QHash<QString, QList<kl::Variant>> attivita;
    for (auto rs = snapshotAperto(g_dbKL5500, sql + QStringLiteral(" FROM Corsi")); !rs->eof(); rs->moveNext()) {
        QString k;
        if (!chiave(rs->field(0), rs->field(1), rs->field(2), rs->field(3), k)) return std::nullopt;
        if (k.isNull()) continue;
        if (attivita.contains(k)) return std::nullopt;
        QList<kl::Variant> valori;
        for (int i = 0; i < colonne.size(); ++i) valori.append(rs->field(4 + i));
        attivita.insert(k, valori);
    }
    QList<kl::Variant> nessuna;
    for (int i = 0; i < colonne.size(); ++i) nessuna.append(kl::Variant::null());
    std::vector<QList<kl::Variant>> trovate;
    trovate.reserve(size_t(righe.size()));
    // The rows of one period and activity follow one another: a key written
    // as the row before's (the same kinds, texts and numbers) finds the same.
    // The rows are not changed meanwhile: the values are those they hold.
    std::array<const kl::Variant*, 4> prima{};
    for (const RigaInAppoggio& riga : righe) {
        const std::array<const kl::Variant*, 4> valori{&riga[u"ProgrAttivita"], &riga[u"AnnoInizio"],
                                                       &riga[u"ProgrAccorp"], &riga[u"AnnGest"]};
        if (!trovate.empty() &&
            std::equal(valori.cbegin(), valori.cend(), prima.cbegin(),
                       [](const kl::Variant* a, const kl::Variant* b) { return scrittoUguale(*a, *b); })) {
            trovate.push_back(trovate.back());
            continue;
        }
        QString k;
        if (!chiave(*valori[0], *valori[1], *valori[2], *valori[3], k)) return std::nullopt;
        const auto trovata = k.isNull() ? attivita.cend() : attivita.constFind(k);
        trovate.push_back(trovata == attivita.cend() ? nessuna : *trovata);
        prima = valori;
    }
    return trovate;
}

}  // namespace

namespace {

// The staged expense rows as SpeseInAppoggio's two selections give them,
// from one reading of the table in the order of the staging key's columns,
// each with its activity: the rows whose activity is no handicap
// intervention then put in the order of their TipoAttivita, descending
// (Null last), those of one type keeping their order. Nothing when two rows
// come with the same values in the columns that order them (the order the
// selections give them is then their own) or their activity cannot be
// found that way.
std::optional<QList<RigaInAppoggio>> speseConLeAttivita() {
    const QStringList colonne{QStringLiteral("IdAttivita"),        QStringLiteral("CodDiret"),
                              QStringLiteral("NumPratica"),        QStringLiteral("TipoAttivita"),
                              QStringLiteral("IdCorsoPrincipale"), QStringLiteral("IdCorsoPadre")};
    QList<RigaInAppoggio> righe = RigaInAppoggio::
        leggi(QStringLiteral("SELECT * FROM Spese_Sostenute_CARICAEST ORDER BY ProgrAccorp, ProgrAttivita, AnnoInizio, "
                             "AnnGest, AnnoSolare, Quadrimestre"),
              colonne.size());
    QSet<QString> chiavi;
    for (const RigaInAppoggio& riga : std::as_const(righe)) {
        for (const char16_t* colonna : {u"ProgrAttivita", u"AnnoInizio", u"AnnGest"})
            if (!riga[colonna].isString()) return std::nullopt;
        for (const char16_t* colonna : {u"ProgrAccorp", u"AnnoSolare", u"Quadrimestre"})
            if (!riga[colonna].isNumber()) return std::nullopt;
        const QString chiave = ChiaveDelPeriodo(riga);
        if (chiavi.contains(chiave)) return std::nullopt;
        chiavi.insert(chiave);
    }
    const auto attivita = attivitaDelleRighe(righe, colonne);
    if (!attivita) return std::nullopt;
    RigaInAppoggio::aggiungiColonne(righe, colonne, *attivita);
    // The rows by their TipoAttivita as the comparison of texts finds them
    // equal (Null apart), in the reading's order; the types then in their
    // order, descending.
    const QString intervento = kl::jet::textEqualityKey(QStringLiteral("I"));
    QList<RigaInAppoggio> interventi;
    QList<RigaInAppoggio> senzaTipo;
    QHash<QString, QList<RigaInAppoggio>> perTipo;
    QList<QString> tipi;
    for (RigaInAppoggio& riga : righe) {
        const kl::Variant tipo = riga[u"TipoAttivita"];
        if (tipo.isNull()) {
            senzaTipo.append(std::move(riga));
            continue;
        }
        if (!tipo.isString()) return std::nullopt;
        const QString chiave = kl::jet::textEqualityKey(tipo.stringValue());
        if (chiave == intervento) {
            interventi.append(std::move(riga));
            continue;
        }
        QList<RigaInAppoggio>& stesse = perTipo[chiave];
        if (stesse.isEmpty()) tipi.append(tipo.stringValue());
        stesse.append(std::move(riga));
    }
    std::sort(tipi.begin(), tipi.end(),
              [](const QString& a, const QString& b) { return kl::jet::compareText(a, b) > 0; });
    QList<RigaInAppoggio> lette;
    lette.reserve(righe.size());
    for (const QString& tipo : std::as_const(tipi)) lette += perTipo.value(kl::jet::textEqualityKey(tipo));
    return lette + senzaTipo + interventi;
}

}  // namespace

QList<RigaInAppoggio> SpeseInAppoggio() {
    if (auto righe = speseConLeAttivita()) return std::move(*righe);
    return RigaInAppoggio::leggi(selezioneSpese(QStringLiteral("TipoAttivita <> 'I' OR TipoAttivita IS NULL"),
                                                QStringLiteral("TipoAttivita DESC, "))) +
           RigaInAppoggio::leggi(selezioneSpese(QStringLiteral("TipoAttivita = 'I'"), QString()));
}

QList<RigaInAppoggio> ValoriInAppoggio() {
    // The stored query is the table's rows in its order, each with the
    // columns of its activity.
    const QStringList colonne{QStringLiteral("IdAttivita"), QStringLiteral("TipoAttivita"),
                              QStringLiteral("IdCorsoPrincipale")};
    QList<RigaInAppoggio> righe =
        RigaInAppoggio::leggi(QStringLiteral("SELECT * FROM Val_Att_e_Ore_CARICAEST"), colonne.size());
    if (const auto attivita = attivitaDelleRighe(righe, colonne)) {
        RigaInAppoggio::aggiungiColonne(righe, colonne, *attivita);
        return righe;
    }
    return RigaInAppoggio::leggi(QStringLiteral("SELECT * FROM Qry_Val_Att_e_Ore_CARICAEST"));
}

QString CondizioneChiave() {
    return QStringLiteral(
        "ProgrAttivita = [pProgrAttivita] AND AnnoInizio = [pAnnoInizio] AND ProgrAccorp = [pProgrAccorp] AND "
        "AnnGest = [pAnnGest] AND AnnoSolare = [pAnnoSolare] AND Quadrimestre = [pQuadrimestre]");
}

kl::Parameters ValoriChiave(const RigaInAppoggio& riga) {
    return {{QStringLiteral("pProgrAttivita"), kl::Variant(riga.testo(u"ProgrAttivita"))},
            {QStringLiteral("pAnnoInizio"), kl::Variant(riga.testo(u"AnnoInizio"))},
            {QStringLiteral("pProgrAccorp"), kl::Variant(kl::CDbl(riga[u"ProgrAccorp"]))},
            {QStringLiteral("pAnnGest"), kl::Variant(riga.testo(u"AnnGest"))},
            {QStringLiteral("pAnnoSolare"), kl::Variant(kl::CDbl(riga[u"AnnoSolare"]))},
            {QStringLiteral("pQuadrimestre"), kl::Variant(kl::CDbl(riga[u"Quadrimestre"]))}};
}

namespace {

// The key of the row: its three texts by their equality keys, each ended by
// a unit separator, then its numbers by their bits, four characters each,
// so that two numbers the comparison finds equal give the same text (0 and
// -0 alike). Written once into storage of its size.
QString chiaveDellaRiga(const RigaInAppoggio& riga, bool periodo) {
    const std::array<QString, 3> testi{kl::jet::textEqualityKey(riga.testo(u"ProgrAttivita")),
                                       kl::jet::textEqualityKey(riga.testo(u"AnnoInizio")),
                                       kl::jet::textEqualityKey(riga.testo(u"AnnGest"))};
    std::array<double, 3> numeri{kl::CDbl(riga[u"ProgrAccorp"]), 0, 0};
    const size_t quanti = periodo ? 3 : 1;
    if (periodo) {
        numeri[1] = kl::CDbl(riga[u"AnnoSolare"]);
        numeri[2] = kl::CDbl(riga[u"Quadrimestre"]);
    }
    qsizetype lunghezza = qsizetype(testi.size() + 4 * quanti);
    for (const QString& testo : testi) lunghezza += testo.size();
    QString chiave(lunghezza, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(chiave.data());
    for (const QString& testo : testi) {
        std::memcpy(d, testo.constData(), size_t(testo.size()) * sizeof(char16_t));
        d += testo.size();
        *d++ = u'\x1f';
    }
    for (size_t i = 0; i < quanti; ++i) {
        const double numero = numeri[i] == 0 ? 0.0 : numeri[i];
        std::memcpy(d, &numero, sizeof numero);
        d += 4;
    }
    static_assert(kCaratteriDelPeriodo == 2 * 4);
    return chiave;
}

}  // namespace

QString ChiaveDellAttivita(const RigaInAppoggio& riga) { return chiaveDellaRiga(riga, false); }

QString ChiaveDelPeriodo(const RigaInAppoggio& riga) { return chiaveDellaRiga(riga, true); }

QString CondizioneChiaveValore() {
    return CondizioneChiave() + QStringLiteral(" AND Cod_Gruppo = [pCodGruppo] AND Cod_Spesa = [pCodSpesa]");
}

kl::Parameters ValoriChiaveValore(const RigaInAppoggio& riga) {
    kl::Parameters valori = ValoriChiave(riga);
    valori.append({QStringLiteral("pCodGruppo"), kl::Variant(kl::CDbl(riga[u"Cod_Gruppo"]))});
    valori.append({QStringLiteral("pCodSpesa"), kl::Variant(kl::CDbl(riga[u"Cod_Spesa"]))});
    return valori;
}

QString CondizionePeriodo() {
    return QStringLiteral(
        "IdAttivita = [pIdAttivita] AND AnnoSolare = [pAnnoSolare] AND Quadrimestre = "
        "[pQuadrimestre]");
}

kl::Parameters ValoriPeriodo(const RigaInAppoggio& riga) {
    return {{QStringLiteral("pIdAttivita"), kl::Variant(double(riga.IdAttivita()))},
            {QStringLiteral("pAnnoSolare"), kl::Variant(double(riga.AnnoSolare()))},
            {QStringLiteral("pQuadrimestre"), kl::Variant(double(riga.Quadrimestre()))}};
}

QString ImpostaCodice(qint16 codice) { return QStringLiteral(" SET CodiceErrore = ") + QString::number(codice); }

namespace {

// The code and amounts written to the staged expense rows the condition
// finds (its parameters `parametri`, their values `valori`); the number of
// rows written.
int registraCodice(QString parametri, const QString& condizione, kl::Parameters valori, qint16 codice,
                   std::optional<double> euro) {
    QString imposta = ImpostaCodice(codice);
    if (euro) {
        parametri += QStringLiteral(", [pEuro] Double, [pImporto] Double");
        imposta += QStringLiteral(", Euro = [pEuro], Importo = [pImporto]");
        valori.append({QStringLiteral("pEuro"), kl::Variant(*euro)});
        valori.append({QStringLiteral("pImporto"), kl::Variant(*euro * kLirePerEuro)});
    }
    kl::Database& db = databaseAperto(g_dbKL5500);
    db.execute(parametri + QStringLiteral("; UPDATE Spese_Sostenute_CARICAEST") + imposta + QStringLiteral(" WHERE ") +
                   condizione,
               kl::FailOnError, valori);
    return db.recordsAffected();
}

}  // namespace

void RegistraCodiceSpesa(const RigaInAppoggio& riga, qint16 codice, std::optional<double> euro) {
    registraCodice(kParametriChiave, CondizioneChiave(), ValoriChiave(riga), codice, euro);
}

int RegistraCodiceSpeseNonControllate(const RigaInAppoggio& riga, qint16 codice, std::optional<double> euro) {
    kl::Parameters valori = ValoriChiave(riga);
    valori.resize(4);
    return registraCodice(QStringLiteral("PARAMETERS [pProgrAttivita] Text(255), [pAnnoInizio] Text(255), "
                                         "[pProgrAccorp] Double, [pAnnGest] Text(255)"),
                          QStringLiteral("ProgrAttivita = [pProgrAttivita] AND AnnoInizio = [pAnnoInizio] AND "
                                         "ProgrAccorp = [pProgrAccorp] AND AnnGest = [pAnnGest] AND CodiceErrore IS "
                                         "NULL"),
                          std::move(valori), codice, euro);
}

QList<RigaInAppoggio> ValoriDopoLeSpese(std::optional<QList<RigaInAppoggio>> letti,
                                        const QList<RigaInAppoggio>& spese) {
    QList<RigaInAppoggio> valori = letti ? std::move(*letti) : ValoriInAppoggio();
    if (spese.isEmpty()) return valori;
    // A row whose code was not written (its checks stopped) gives none.
    QHash<QString, kl::Variant> codici;
    for (const RigaInAppoggio& spesa : spese) {
        const kl::Variant codice = spesa[u"CodiceErrore"];
        if (!codice.isNull()) codici.insert(ChiaveDelPeriodo(spesa), codice);
    }
    // The values of one period follow one another: a value whose key is
    // written as the one before's (the same kinds, texts and numbers) has
    // the same key.
    std::array<kl::Variant, 6> prima;
    QString chiave;
    for (RigaInAppoggio& valore : valori) {
        // Compared as the row holds them, copied only for a new key (the
        // row changes below).
        const std::array<const kl::Variant*, 6> chiavi{&valore[u"ProgrAttivita"], &valore[u"AnnoInizio"],
                                                       &valore[u"ProgrAccorp"],   &valore[u"AnnGest"],
                                                       &valore[u"AnnoSolare"],    &valore[u"Quadrimestre"]};
        if (chiave.isNull() ||
            !std::equal(chiavi.cbegin(), chiavi.cend(), prima.cbegin(),
                        [](const kl::Variant* a, const kl::Variant& b) { return scrittoUguale(*a, b); })) {
            chiave = ChiaveDelPeriodo(valore);
            for (size_t k = 0; k < chiavi.size(); ++k) prima[k] = *chiavi[k];
        }
        if (const auto codice = codici.constFind(chiave); codice != codici.cend())
            valore.imposta(u"CodiceErrore", *codice);
    }
    return valori;
}

QString TestoRigaInAppoggio(const RigaInAppoggio& riga, const QStringList& colonne) {
    QStringList valori;
    for (const QString& colonna : colonne) valori << riga.testo(colonna);
    return QLatin1Char('#') + valori.join(QStringLiteral("#,#")) + QLatin1Char('#');
}
