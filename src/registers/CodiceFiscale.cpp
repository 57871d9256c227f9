#include "registers/CodiceFiscale.h"

#include "core/KeyFilters.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "registers/NominativoNormalizzato.h"

#include <array>

namespace {

bool vocale(QChar c) { return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U'; }

// The month's letter for the texts "01" to "12"; any other text as it is.
QString letteraMese(const QString& mese) {
    static constexpr std::array<char16_t, 12> lettere = {u'A', u'B', u'C', u'D', u'E', u'H',
                                                         u'L', u'M', u'P', u'R', u'S', u'T'};
    const auto cifra = [](QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1; };
    if (mese.size() == 2 && cifra(mese[0]) >= 0 && cifra(mese[1]) >= 0) {
        const int m = cifra(mese[0]) * 10 + cifra(mese[1]);
        if (m >= 1 && m <= 12) return QString(QChar(lettere[size_t(m - 1)]));
    }
    return mese;
}

// The place code (CodiceConversione) of the row keyed `codice` in `tabella`,
// or nothing: a municipality's or a foreign state's.
QString codiceConversione(kl::Database& db, const QString& tabella, const QString& codice) {
    auto rs = db.openRecordset(tabella, kl::RecordsetType::Table);
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->seek(QStringLiteral("="), {kl::Variant(codice)});
    QString luogo;
    if (!rs->noMatch()) {
        const kl::Variant valore = rs->field(u"CodiceConversione");
        if (!valore.isNull()) luogo = kl::CStr(valore);
    }
    rs->close();
    return luogo;
}

// Values of the characters in odd positions (1, 3, ... 15) of the check.
int valoreDispari(QChar c) {
    static const std::array<int, 10> cifre = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    static const std::array<int, 26> lettere = {1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                                20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
    if (c >= u'0' && c <= u'9') return cifre[c.unicode() - u'0'];
    if (c >= u'A' && c <= u'Z') return lettere[c.unicode() - u'A'];
    return 0;
}

int valorePari(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'A' && c <= u'Z') return c.unicode() - u'A';
    return 0;
}

}  // namespace

QString CostruzioneCodFiscale::CalcolaCodFiscale(kl::Database& db, const QString& cognome, const QString& nome,
                                                 const QString& codComune, const QString& codStato,
                                                 const QString& giorno, const QString& mese, const QString& anno,
                                                 const QString& sesso) {
    const auto cerca = [&db](const QString& tabella, const QString& codice) {
        return codiceConversione(db, tabella, codice);
    };
    return CalcolaCodFiscale(cerca, cognome, nome, codComune, codStato, giorno, mese, anno, sesso);
}

QString CostruzioneCodFiscale::CalcolaCodFiscale(const CercaLuogo& cerca, const QString& cognome, const QString& nome,
                                                 const QString& codComune, const QString& codStato,
                                                 const QString& giorno, const QString& mese, const QString& anno,
                                                 const QString& sesso) {
    SeparaConsonantiVocali(NormalizzaNominativo(cognome));
    CalcolaParteCognome();
    SeparaConsonantiVocali(NormalizzaNominativo(nome));
    CalcolaParteNome();
    CalcolaParteData(giorno, mese, anno, sesso);
    CalcolaParteLuogo(cerca, codComune, codStato);
    CalcolaCarattereControllo();
    return codice_;
}

void CostruzioneCodFiscale::SeparaConsonantiVocali(const QString& normalizzato) {
    consonanti_.clear();
    vocali_.clear();
    for (const QChar c : normalizzato) (vocale(c) ? vocali_ : consonanti_).append(c);
}

void CostruzioneCodFiscale::completa(QString consonanti, int lunghezza) {
    for (const QString& lettere : {consonanti, vocali_})
        for (const QChar c : lettere) {
            if (codice_.size() >= lunghezza) return;
            codice_.append(c);
        }
    while (codice_.size() < lunghezza) codice_.append(QLatin1Char('X'));
}

void CostruzioneCodFiscale::CalcolaParteCognome() {
    codice_.clear();
    completa(consonanti_, 3);
}

void CostruzioneCodFiscale::CalcolaParteNome() {
    if (consonanti_.size() > 3) consonanti_ = QString(consonanti_[0]) + consonanti_[2] + consonanti_[3];
    completa(consonanti_, 6);
}

void CostruzioneCodFiscale::CalcolaParteData(const QString& giorno, const QString& mese, const QString& anno,
                                             const QString& sesso) {
    codice_ += anno.mid(2, 2);
    codice_ += letteraMese(mese);
    codice_ += sesso == QLatin1String("F") ? QString::number(kl::CInt(kl::Variant(giorno)) + 40) : giorno;
}

void CostruzioneCodFiscale::CalcolaParteLuogo(const CercaLuogo& cerca, const QString& codComune,
                                              const QString& codStato) {
    if (!codComune.isEmpty())
        codice_ += cerca(QStringLiteral("Comuni"), codComune);
    else if (!codStato.isEmpty())
        codice_ += cerca(QStringLiteral("StatiEsteri"), codStato);
}

void CostruzioneCodFiscale::CalcolaCarattereControllo() {
    if (codice_.size() != 15) return;
    int somma = 0;
    for (int i = 0; i < 15; ++i) somma += i % 2 == 0 ? valoreDispari(codice_[i]) : valorePari(codice_[i]);
    codice_.append(QChar(char16_t(u'A' + somma % 26)));
}

QString AggiornaCodFiscaleCalcolato(CostruzioneCodFiscale& costruzione, kl::Database& db, const DatiCodFiscale& dati) {
    const bool completi = !dati.cognome.isEmpty() && !dati.nome.isEmpty() && (dati.maschile || dati.femminile) &&
                          dati.giorno.size() >= 2 && dati.mese.size() >= 2 && dati.anno.size() >= 4 &&
                          (!dati.codComune.isEmpty() || !dati.codStato.isEmpty());
    if (!completi) return {};
    const QString codice =
        costruzione.CalcolaCodFiscale(db, dati.cognome, dati.nome, dati.codComune, dati.codStato, dati.giorno,
                                      dati.mese, dati.anno, dati.maschile ? QStringLiteral("M") : QStringLiteral("F"));
    return codice.size() == 16 ? codice : QString();
}

int EscludiCifre(int codice) { return codice >= 48 && codice <= 57 ? 0 : codice; }

int FiltraCarattereNominativo(int codice) { return EscludiCifre(FiltraCarattereDescrittivo(codice)); }
