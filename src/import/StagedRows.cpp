#include "import/StagedRows.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/jetsql/JetSql.h"

#include <QSet>

#include <utility>

namespace {

QString chiave(QStringView colonna) { return colonna.toString().toLower(); }

QString selezioneSpese(const QString& condizione, const QString& ordine) {
    // Rows of one type and merge progressive keep the file's key order.
    return QStringLiteral("SELECT * FROM Qry_Spese_Sostenute_CARICAEST WHERE ") + condizione +
           QStringLiteral(" ORDER BY ") + ordine +
           QStringLiteral("ProgrAccorp, ProgrAttivita, AnnoInizio, AnnGest, AnnoSolare, Quadrimestre");
}

}  // namespace

qsizetype RigaInAppoggio::posizione(QStringView colonna) const {
    if (!nomi_) return -1;
    // The names differ in more than letter case (the reading keeps one of
    // each): a name written as the query gives it is the one.
    const QStringList& nomi = *nomi_;
    for (qsizetype i = 0; i < nomi.size(); ++i)
        if (nomi[i].size() == colonna.size() && QStringView(nomi[i]) == colonna) return i;
    for (qsizetype i = 0; i < nomi.size(); ++i)
        if (nomi[i].size() == colonna.size() && nomi[i].compare(colonna, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

kl::Variant RigaInAppoggio::operator[](QStringView colonna) const {
    const qsizetype i = posizione(colonna);
    return i < 0 ? kl::Variant::null() : valori_[i];
}

void RigaInAppoggio::imposta(QStringView colonna, const kl::Variant& valore) {
    if (const qsizetype i = posizione(colonna); i >= 0) valori_[i] = valore;
}

QString RigaInAppoggio::testo(QStringView colonna) const {
    const kl::Variant valore = (*this)[colonna];
    return valore.isNull() ? QString() : kl::CStr(valore);
}

qint32 RigaInAppoggio::IdAttivita() const { return kl::CLng((*this)[u"IdAttivita"]); }
qint16 RigaInAppoggio::AnnoSolare() const { return kl::CInt((*this)[u"AnnoSolare"]); }
quint8 RigaInAppoggio::Quadrimestre() const { return kl::CByte((*this)[u"Quadrimestre"]); }

bool RigaInAppoggio::accorpato() const {
    const kl::Variant principale = (*this)[u"IdCorsoPrincipale"];
    return testo(u"TipoAttivita") == u"C" && !principale.isNull() && kl::CLng(principale) != IdAttivita();
}

QList<RigaInAppoggio> RigaInAppoggio::leggi(const QString& sql) {
    QList<RigaInAppoggio> righe;
    auto rs = snapshotAperto(g_dbKL5500, sql);
    // The columns by their keys, once for every row: a query of two tables
    // names a column both give "Table.Column", and the checks read the
    // activity's columns by their own name (the first of a name counts).
    QList<int> colonne;
    auto nomi = std::make_shared<QStringList>();
    QSet<QString> chiavi;
    for (int i = 0; i < rs->fieldCount(); ++i) {
        QString nome = rs->fieldName(i);
        const qsizetype punto = nome.lastIndexOf(u'.');
        if (punto >= 0) nome = nome.mid(punto + 1);
        if (chiavi.contains(chiave(nome))) continue;
        chiavi.insert(chiave(nome));
        colonne.append(i);
        nomi->append(nome);
    }
    const std::shared_ptr<const QStringList> condivisi = std::move(nomi);
    for (; !rs->eof(); rs->moveNext()) {
        RigaInAppoggio riga;
        riga.nomi_ = condivisi;
        riga.valori_.reserve(colonne.size());
        for (const int i : colonne) riga.valori_.append(rs->field(i));
        righe.append(std::move(riga));
    }
    return righe;
}

QList<RigaInAppoggio> SpeseInAppoggio() {
    return RigaInAppoggio::leggi(selezioneSpese(QStringLiteral("TipoAttivita <> 'I' OR TipoAttivita IS NULL"),
                                                QStringLiteral("TipoAttivita DESC, "))) +
           RigaInAppoggio::leggi(selezioneSpese(QStringLiteral("TipoAttivita = 'I'"), QString()));
}

QList<RigaInAppoggio> ValoriInAppoggio() {
    return RigaInAppoggio::leggi(QStringLiteral("SELECT * FROM Qry_Val_Att_e_Ore_CARICAEST"));
}

QString CondizioneChiaveScritta(const RigaInAppoggio& riga) {
    return QStringLiteral("ProgrAttivita = ") + sqlTesto(riga.testo(u"ProgrAttivita")) +
           QStringLiteral(" AND AnnoInizio = ") + sqlTesto(riga.testo(u"AnnoInizio")) +
           QStringLiteral(" AND ProgrAccorp = ") + sqlNumero(kl::CDbl(riga[u"ProgrAccorp"])) +
           QStringLiteral(" AND AnnGest = ") + sqlTesto(riga.testo(u"AnnGest")) + QStringLiteral(" AND AnnoSolare = ") +
           sqlNumero(kl::CDbl(riga[u"AnnoSolare"])) + QStringLiteral(" AND Quadrimestre = ") +
           sqlNumero(kl::CDbl(riga[u"Quadrimestre"]));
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

QString ChiaveDelPeriodo(const RigaInAppoggio& riga) {
    QString chiave;
    for (const char16_t* colonna : {u"ProgrAttivita", u"AnnoInizio", u"AnnGest"})
        chiave += kl::jet::textEqualityKey(riga.testo(colonna)) + u'\x1f';
    for (const char16_t* colonna : {u"ProgrAccorp", u"AnnoSolare", u"Quadrimestre"})
        chiave += QString::number(kl::CDbl(riga[colonna]), 'g', 17) + u'\x1f';
    return chiave;
}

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

void RegistraCodiceSpesa(const RigaInAppoggio& riga, qint16 codice) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    const kl::Parameters valori = ValoriChiave(riga);
    const QString imposta = ImpostaCodice(codice) + QStringLiteral(" WHERE ") + CondizioneChiave();
    db.execute(kParametriChiave + QStringLiteral("; UPDATE Spese_Sostenute_CARICAEST") + imposta, kl::FailOnError,
               valori);
    db.execute(kParametriChiave + QStringLiteral("; UPDATE Val_Att_e_Ore_CARICAEST") + imposta, kl::FailOnError,
               valori);
}

QString TestoRigaInAppoggio(const RigaInAppoggio& riga, const QStringList& colonne) {
    QStringList valori;
    for (const QString& colonna : colonne) valori << riga.testo(colonna);
    return QLatin1Char('#') + valori.join(QStringLiteral("#,#")) + QLatin1Char('#');
}
