#include "import/StagedRows.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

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

kl::Variant RigaInAppoggio::operator[](QStringView colonna) const {
    for (const auto& [nome, valore] : colonne_)
        if (nome.size() == colonna.size() && nome.compare(colonna, Qt::CaseInsensitive) == 0) return valore;
    return kl::Variant::null();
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
    QList<std::pair<int, QString>> colonne;
    QSet<QString> nomi;
    for (int i = 0; i < rs->fieldCount(); ++i) {
        QString nome = rs->fieldName(i);
        const qsizetype punto = nome.lastIndexOf(u'.');
        if (punto >= 0) nome = nome.mid(punto + 1);
        if (nomi.contains(chiave(nome))) continue;
        nomi.insert(chiave(nome));
        colonne.append({i, nome});
    }
    for (; !rs->eof(); rs->moveNext()) {
        RigaInAppoggio riga;
        riga.colonne_.reserve(colonne.size());
        for (const auto& [i, nome] : colonne) riga.colonne_.append({nome, rs->field(i)});
        righe.append(riga);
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

void RegistraCodiceSpesa(const RigaInAppoggio& riga, qint16 codice) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Parameters valori = ValoriChiave(riga);
    valori.append({QStringLiteral("pCodiceErrore"), kl::Variant(double(codice))});
    const QString imposta = QStringLiteral(" SET CodiceErrore = [pCodiceErrore] WHERE ") + CondizioneChiave();
    db.execute(kParametriChiave + kParametroCodice + QStringLiteral("; UPDATE Spese_Sostenute_CARICAEST") + imposta,
               kl::FailOnError, valori);
    db.execute(kParametriChiave + kParametroCodice + QStringLiteral("; UPDATE Val_Att_e_Ore_CARICAEST") + imposta,
               kl::FailOnError, valori);
}

QString TestoRigaInAppoggio(const RigaInAppoggio& riga, const QStringList& colonne) {
    QStringList valori;
    for (const QString& colonna : colonne) valori << riga.testo(colonna);
    return QLatin1Char('#') + valori.join(QStringLiteral("#,#")) + QLatin1Char('#');
}
